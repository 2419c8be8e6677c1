// The case-folder report's fourth model at three installations, through the
// program as apps/lavrix assembles it: from the menu "&5 Pastas/Processos"
// the user chooses "Relatório", "Modelo 4" and previews Zeph's movement
// report, Velden's process report and Orvane's listing over the Tarvon
// tables kept in the same database.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "reports/screens/trel_proc.h"
#include "support/tarvonfixture.h"
#include "ui_common/reports/relatorios.h"

#include <QComboBox>

namespace lavrix::test {
namespace {

// The same menu choice is repeated under three installation names, and the text of each resulting
// document is checked. A callback receives the reports and stores them in run order, so index 0 is
// Zeph, 1 is Velden and 2 is Orvane. Both the installation name and the callback are set outside
// the fixture and outlive a test unless they are reset.
class FolderReportFourthModel : public Journey {
protected:
    // Runs even when an ASSERT ends the test early. The callback refers to local variables of the
    // test body, so it has to be removed before another report could reach it.
    void TearDown() override
    {
        core::datamGer().setInstalacao({});
        ui_common::setExibeRelatorio(nullptr);
        Journey::TearDown();
    }
};

TEST_P(FolderReportFourthModel, EachInstallationPrintsItsOwnReport)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C1')");
    // Litis = 1 goes with the "Litisconsorcio:" prefix and the "e outros" ending expected in
    // Velden's client line.
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, OutraParte, ValorCausa, Moeda, TipoDemanda, Litis) "
              "VALUES ('C1-900', 'C1', '900', 'C1', 'Ação de despejo', 'Inquilino Silva', 1500, 'R$', 'Autor', 1)");
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência')");
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao) VALUES ('C1-900', '2025-03-10 00:00:00', 'AUD', "
              "'Audiência de conciliação')");
    // The tables have to exist before the two inserts below, and the flag tells the helper whether
    // the engine is PostgreSQL.
    CriaTabelasTarvon(db(), engine() == Engine::PostgreSQL);
    db().exec("INSERT INTO VW_Tarvon_PessoasClientes VALUES (1, 10, 'Cliente Tarvon', 'T')");
    db().exec("INSERT INTO Tarvon_Processos (CodClienteBrelta, CodPessoaCliente, CodTipoPessoaCliente, CodSeqProc, NumProcUsuario, "
              "DescResumidaProc, CodSitProc) VALUES (1, 10, 1, 7, 'TV-7', 'Execução fiscal', 0)");
    QList<report::Document> docs;
    QStringList titulos;
    // The report is prepared inside the callback and only the finished document is kept, since the
    // reference is handed over just for the call.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        docs << r.prepare();
        titulos << t;
    });
    // The installation and the dialog handler must both be in place before the menu command, which
    // opens the dialog modally.
    const auto preview = [&](const QString& instalacao) {
        core::datamGer().setInstalacao(instalacao);
        modals.on(QStringLiteral("TRel_Proc"), [&](QWidget* m) {
            EXPECT_TRUE(click(m, QStringLiteral("detalhes_1"))); // "Relatório"
            auto* c = find<QComboBox>(m, "cbxModelo");
            // Selects by the stored value 4 and not by list position; a missing model would give
            // index -1 and clear the selection.
            c->setCurrentIndex(c->findData(4));
            EXPECT_TRUE(click(m, QStringLiteral("Preview")));
            // Closes the dialog so that the menu command returns and the next installation can
            // start.
            static_cast<reports::TRel_Proc*>(m)->reject();
        });
        runCommand(QStringLiteral("N5PastasProjetos1"));
    };
    preview(QStringLiteral("Zeph"));
    preview(QStringLiteral("Velden"));
    preview(QStringLiteral("Orvane"));
    // Has to be fatal, because the checks below index up to docs[2].
    ASSERT_EQ(docs.size(), 3) << modals.unexpected.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(titulos[1], QStringLiteral("RELATÓRIO DE PASTAS E PROCESSOS"));
    const QString z = docs[0].lines().join('\n');
    EXPECT_TRUE(z.contains(QStringLiteral("Relatório de Movimentação Processual"))) << z.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("Pasta: C1-900")));
    EXPECT_TRUE(z.contains(QStringLiteral("Atualizado até ")));
    const QString v = docs[1].lines().join('\n');
    EXPECT_TRUE(v.contains(QStringLiteral("Relatório de Processos"))) << v.toStdString();
    EXPECT_TRUE(v.contains(QStringLiteral("Cliente: Litisconsorcio:Cliente Um e outros")));
    EXPECT_TRUE(v.contains(QStringLiteral("Audiência de conciliação")) || v.contains(QStringLiteral("Fase Atual / Movimentação Processual")));
    const QString o = docs[2].lines().join('\n');
    // These texts come from the Tarvon rows, not from folder C1-900: the client name from the view
    // and TV-7 from NumProcUsuario.
    EXPECT_TRUE(o.contains(QStringLiteral("Listagem de Pastas/Processos"))) << o.toStdString();
    EXPECT_TRUE(o.contains(QStringLiteral("Cliente: Cliente Tarvon")));
    EXPECT_TRUE(o.contains(QStringLiteral("Pasta: TV-7")));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char('|')).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(FolderReportFourthModel);

} // namespace
} // namespace lavrix::test
