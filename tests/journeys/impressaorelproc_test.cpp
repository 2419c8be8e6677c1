// The case-folder report's printing through the program as apps/lavrix
// assembles it: from the menu "&5 Pastas/Processos" the user previews the
// dossier of the folders with their movements, then their listing, in the
// report runner.
#include "jornada.h"

#include "reports/screens/trel_proc.h"
#include "ui_common/reports/relatorios.h"

namespace lavrix::test {
namespace {

class FolderReportPrint : public Journey {};

TEST_P(FolderReportPrint, TheDossierAndTheListingArePreviewed)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C1')");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, OutraParte, ValorCausa, Moeda) VALUES "
              "('C1-900', 'C1', '900', 'C1', 'Ação de despejo', 'Inquilino Silva', 1500, 'R$'), "
              "('C1-901', 'C1', '901', 'C1', 'Cobrança', 'Devedor Souza', 500, 'R$')");
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao) VALUES "
              "('C1-900', '2026-03-02 00:00:00', 'AUD', 'Audiência de conciliação designada')");
    QStringList vistos;
    QList<report::Document> docs;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& titulo) {
        vistos << titulo;
        docs << r.prepare();
    });
    modals.on(QStringLiteral("TRel_Proc"), [&](QWidget* m) {
        EXPECT_TRUE(click(m, QStringLiteral("detalhes_1"))); // "Relatório"
        EXPECT_TRUE(click(m, QStringLiteral("Preview")));
        EXPECT_TRUE(click(m, QStringLiteral("detalhes_0"))); // "Listagem"
        EXPECT_TRUE(click(m, QStringLiteral("Preview")));
        static_cast<reports::TRel_Proc*>(m)->reject();
    });
    runCommand(QStringLiteral("N5PastasProjetos1"));
    ui_common::setExibeRelatorio(nullptr);
    EXPECT_EQ(modals.seen(QStringLiteral("TRel_Proc")), 1);
    ASSERT_EQ(vistos, (QStringList{QStringLiteral("RELATÓRIO DE PASTAS E PROCESSOS"), QStringLiteral("RELATÓRIO DE PASTAS E PROCESSOS")}));
    ASSERT_EQ(docs.size(), 2);
    // The dossier: one folder per page, with its movement.
    ASSERT_EQ(docs[0].pages.size(), 2u);
    const QString p1 = docs[0].pages[0].lines().join('\n');
    EXPECT_TRUE(p1.contains(QStringLiteral("Dados da Pasta/Processo"))) << p1.toStdString();
    EXPECT_TRUE(p1.contains(QStringLiteral("Inquilino Silva")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Audiência de conciliação designada")));
    EXPECT_TRUE(p1.contains(QStringLiteral("R$ 1.500,00")));
    // The listing: both folders, and the summary on its own page.
    const QString lista = docs[1].lines().join('\n');
    EXPECT_EQ(docs[1].orientation, QPageLayout::Landscape);
    EXPECT_TRUE(lista.contains(QStringLiteral("C1-901"))) << lista.toStdString();
    EXPECT_TRUE(docs[1].pages.back().lines().join('\n').contains(QStringLiteral("Total de Ocorr.: 2")));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char('|')).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(FolderReportPrint);

} // namespace
} // namespace lavrix::test
