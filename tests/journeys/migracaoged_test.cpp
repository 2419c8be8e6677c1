// Older documents brought into the store through the program as apps/lavrix
// assembles it: "Utilidades" › "G Migrar Disys para o GED" runs the folder
// migration on two folders whose old document paths name files, and the
// store then holds them; "D Migração de documentos - GED" › "1 Arquivos do
// banco de dados" writes its result file in the folder its dialog asks for,
// and "2 Arquivos de um diretório" brings two loose files of a directory
// into folders, one of them for a folder that does not exist.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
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

    // The database's paths, the result in a folder of its own.
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true); // the store's wait window
    QDir().mkpath(dir.filePath("resultado"));
    const auto leResultado = [](const QString& pasta) {
        QFile f(pasta + QStringLiteral("/Lavrix_Resultado_importacao.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts) : QStringList();
    };
    modals.on(QStringLiteral("TfrmMigraGed"), [this, &dir](QWidget* m) {
        auto* rotulo = m->findChild<QLabel*>(QStringLiteral("lblCaminho"));
        ASSERT_TRUE(rotulo);
        EXPECT_EQ(rotulo->text(), QStringLiteral("caminho do arquivo de resultados"));
        EXPECT_FALSE(m->findChild<QComboBox*>(QStringLiteral("cbxTipodoc"))->isVisible());
        m->findChild<QLineEdit*>(QStringLiteral("edtDiretorio"))->setText(dir.filePath("resultado"));
        m->findChild<QCheckBox*>(QStringLiteral("Ckmove"))->setChecked(false);
        EXPECT_TRUE(click(m, "btnOk"));
    });
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    runCommand(QStringLiteral("N1Arquivosdobancodedados1"));
    EXPECT_EQ(modals.seen(QStringLiteral("TfrmMigraGed")), 1);
    EXPECT_EQ(prompts.texts().value(0), QStringLiteral("Tem certeza que deseja migrar os documentos relativos a pastas, "
                                                       "movimentações processuais e contratos?\rEsta operação é irreversível."));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Migracao terminada. verifique no diretorio escolhido o arquivo "
                                                     "Lavrix_Resultado_importacao.txt para o resultado"));
    const QStringList doBanco = leResultado(dir.filePath("resultado"));
    ASSERT_EQ(doBanco.size(), 2) << doBanco.join(u'|').toStdString();
    EXPECT_TRUE(doBanco[0].startsWith(caminhos[0] + QStringLiteral("  "))) << doBanco[0].toStdString();

    // Two loose files of a directory; the second names no folder.
    const QString soltos = dir.filePath("soltos");
    QDir().mkpath(soltos);
    const QString daPasta = soltos + QStringLiteral("/[00042-000002]-procuracao do autor.pdf");
    const QString semPasta = soltos + QStringLiteral("/[00077-000001]-substabelecimento.pdf");
    for (const QString& c : {daPasta, semPasta}) {
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pdf");
    }
    modals.on(QStringLiteral("TfrmMigraGed"), [this, &soltos](QWidget* m) {
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Migração de documentos"));
        m->findChild<QLineEdit*>(QStringLiteral("edtDiretorio"))->setText(soltos);
        auto* tipo = m->findChild<QComboBox*>(QStringLiteral("cbxTipodoc"));
        ASSERT_TRUE(tipo && tipo->isVisible());
        tipo->setCurrentIndex(tipo->findText(QStringLiteral("Pastas")));
        auto* desc = m->findChild<QCheckBox*>(QStringLiteral("Ckmigradesc"));
        EXPECT_FALSE(desc->isChecked());
        desc->setChecked(true);
        EXPECT_TRUE(m->findChild<QCheckBox*>(QStringLiteral("Ckmove"))->isChecked());
        EXPECT_TRUE(click(m, "btnOk"));
    });
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    runCommand(QStringLiteral("N2Arquivosdeumdiretrio1"));
    EXPECT_EQ(modals.seen(QStringLiteral("TfrmMigraGed")), 2);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(u',').toStdString();
    const QStringList linhas = leResultado(soltos);
    ASSERT_EQ(linhas.size(), 2) << linhas.join(u'|').toStdString();
    EXPECT_TRUE(linhas[0].startsWith(daPasta + QStringLiteral("  ------ Importado com sucesso. @ "))) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].startsWith(semPasta + QStringLiteral("  XXXXXX ERRO Pasta nao encontrada no sistema. @ ")))
        << linhas[1].toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Tabela_OR = 'Pastas' AND Codigo_OR = '00042-000002' "
                          "AND Descricao = '[00042-000002]-procuracao do autor' AND Nome = '[00042-000002]-procuracao do autor.pdf'")
                  .toInt(),
              1);
    // The stored file left the directory; the one without a folder stayed.
    EXPECT_FALSE(QFileInfo::exists(daPasta));
    EXPECT_TRUE(QFileInfo::exists(semPasta));
}

LAVRIX_INSTANTIATE_DB_TEST(MigracaoGedJornada);

} // namespace
} // namespace lavrix::test
