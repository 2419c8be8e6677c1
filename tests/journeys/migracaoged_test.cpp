// Older documents brought into the store through the program as apps/lavrix
// assembles it: "Utilidades" › "G Migrar Disys para o GED" runs the folder
// migration on two folders whose old document paths name files, and the
// store then holds them; the two items of "D Migração de documentos - GED"
// answer not available while their directory dialog is not built.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

class MigracaoGedJornada : public Journey {};

TEST_P(MigracaoGedJornada, FolderDocumentsMigratedFromTheMenu)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = 'GED', GED_PathVault = :v, GED_PathWorkPlace = :t",
              {{"v", dir.filePath("cofre")}, {"t", dir.filePath("trabalho")}});
    core::datamGer().RefreshSistema();
    QDir().mkpath(dir.filePath("antigos"));
    QStringList caminhos;
    for (const char* nome : {"inicial.pdf", "contestacao.doc"}) {
        QFile f(dir.filePath(QStringLiteral("antigos/") + nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(nome);
        caminhos << f.fileName();
    }
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Documento) VALUES "
              "('00042-000001', '00042', '000001', '00042', 'Ação de despejo', :a), "
              "('00042-000002', '00042', '000002', '00042', 'Ação de cobrança', :b)",
              {{"a", caminhos[0]}, {"b", caminhos[1]}});

    bool viu = false;
    modals.on(QStringLiteral("TFrm_Dyses"), [this, &viu, &caminhos](QWidget* m) {
        viu = true;
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Integração Disys"));
        prompts.clear();
        EXPECT_TRUE(click(m, "btnPastas"));
        EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Processo finalizado.")}));
        auto* log = m->findChild<QListWidget*>(QStringLiteral("lstArquivos"));
        ASSERT_TRUE(log);
        QStringList linhas;
        for (int i = 0; i < log->count(); ++i) linhas << log->item(i)->text();
        EXPECT_EQ(linhas, QStringList({"00042-000001 :: " + caminhos[0], "Migrado", "00042-000002 :: " + caminhos[1], "Migrado"}));
        static_cast<QDialog*>(m)->reject();
    });
    runCommand(QStringLiteral("FMigrarDysesparaoGED1"));
    EXPECT_TRUE(viu);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Tabela_OR = 'Pastas' AND Descricao = '*** Documento migrado ***' "
                          "AND Arq_Versao = 1 AND Codigo_OR IN ('00042-000001', '00042-000002')")
                  .toInt(),
              2);
    // The old paths stay on the folders.
    EXPECT_EQ(db().scalar("SELECT Documento FROM Rirod_Pastas WHERE Codigo_Comp = '00042-000001'").toString(), caminhos[0]);

    for (const char* item : {"N1Arquivosdobancodedados1", "N2Arquivosdeumdiretrio1"}) {
        prompts.clear();
        runCommand(QString::fromLatin1(item));
        EXPECT_EQ(prompts.texts(), QStringList({notAvailable()})) << item;
    }
}

LAVRIX_INSTANTIATE_DB_TEST(MigracaoGedJornada);

} // namespace
} // namespace lavrix::test
