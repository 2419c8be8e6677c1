// The printed agenda: the page lines of both general layouts (groups, page
// header, order line, installation labels), the Crandel listing read with
// the search filters, and the PDF read back by pdftotext.
#include "agendafixture.h"
#include "agenda/reports/relatorioagenda.h"
#include "platform/dataset/recordset.h"
#include "platform/db/dialect.h"
#include "ui_common/reports/relatorios.h"
#include "platform/text/texthelpers.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using agenda::LayoutRelatorio;

namespace {

using ::lavrix::text::u;

// Two open deadlines and a closed one, in folders of different towns, feed the reports. The tests
// mostly compare the text lines of a prepared document, which shows layout changes without a PDF;
// the last test goes through a real PDF.
class RelatorioAgendaTest : public test::AgendaDbTest {
protected:
    void SetUp() override
    {
        AgendaDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        criaCadastros();
        // P1 has two process numbers, so the tests can tell which one is printed: 333 is expected,
        // not 111.
        db().exec(u("UPDATE Rirod_Pastas SET Comarca = 'Campinas', UF = 'SP', NumPrc1 = '111', NumPrc3 = '333' WHERE Codigo_Comp = 'P1'"));
        db().exec(u("UPDATE Rirod_Pastas SET Comarca = 'Santos', UF = 'SP', NumPrc1 = '222' WHERE Codigo_Comp = 'P2'"));
        prazo({{"Pasta", "P1"}, {"Advogado", "B"}, {"Data_Prazo", quando(10)}, {"Status", 0}, {"Obs", u("Réplica")}});
        prazo({{"Pasta", "P2"}, {"Advogado", "B"}, {"Data_Prazo", quando(11)}, {"Status", 0}, {"Obs", u("Recurso")}});
        // Closed, and so outside the query in geral. Its text must not turn up in the general
        // layouts.
        prazo({{"Pasta", "P1"}, {"Advogado", "O'NEIL"}, {"Data_Prazo", quando(12)}, {"Status", 1}, {"Obs", u("Encerrado")}});
        firma.name = u("Escritório Modelo");
        firma.addressLine = u("Rua das Flores, 10 - São Paulo");
    }
    // The record set is local and gone by the time a caller runs prepare(), so the report has to
    // work from the data taken out of it here.
    std::unique_ptr<report::BandedReport> geral(LayoutRelatorio layout, const agenda::RotulosRelatorio& r = {})
    {
        db::RecordSet lista(db(), "SELECT * FROM VW_Rirod_Agenda WHERE Status = 0 ORDER BY Data_Prazo");
        lista.open();
        return agenda::ListagemPrazos(agenda::DadosListagemPrazos(lista), layout, r, firma);
    }
    // Filled at the end of SetUp, which has to come before geral hands it to the report.
    report::FirmHeader firma;
};

TEST_P(RelatorioAgendaTest, GeneralLayoutsGroupAndHeadTheirPages)
{
    const report::Document porAdvogado = geral(LayoutRelatorio::AdvogadoCliente)->prepare();
    EXPECT_EQ(porAdvogado.orientation, QPageLayout::Landscape);
    const QStringList l = porAdvogado.lines();
    // Looks for part of a line, because one page line holds several fields side by side.
    const auto tem = [](const QStringList& linhas, const QString& t) {
        return std::any_of(linhas.begin(), linhas.end(), [&](const QString& x) { return x.contains(t); });
    };
    // Both clients are expected under the same lawyer, so a change of client alone must open a new
    // group with its own heading.
    for (const QString& t : {u("Escritório Modelo"), u("Listagem de Prazos"), u("Pag. 1"), u("Ordenação:   Data do Prazo"),
                             u("Advogado: Bruno Cliente: Cliente Um"), u("Advogado: Bruno Cliente: Cliente Dois"),
                             u("Tribunal Comarca UF Processo"), u("333"), u("Rua das Flores, 10 - São Paulo")})
        EXPECT_TRUE(tem(l, t)) << t.toStdString() << "\n" << l.join('\n').toStdString();
    EXPECT_FALSE(tem(l, u("Encerrado"))); // the rows the search left only

    agenda::RotulosRelatorio prestadora;
    prestadora.prestadora = true;
    // The rows are the same and still come ordered by date, yet the order line names court, town
    // and division: that text follows the layout, not the query. With prestadora set, the column
    // heading reads Funcionario.
    const QStringList t = geral(LayoutRelatorio::Tribunal, prestadora)->prepare().lines();
    for (const QString& x : {u("Ordenação:   Tribunal, Comarca, Vara"), u("Local: Cidade: Campinas"), u("Cidade: Santos"),
                             u("Vara Funcionario UF Processo")})
        EXPECT_TRUE(tem(t, x)) << x.toStdString() << "\n" << t.join('\n').toStdString();

    agenda::RotulosRelatorio corlan;
    // The installation's name changes the labels, not the data: Bruno is headed as Gestor instead
    // of Advogado, and the client as Outra Parte.
    corlan.instalacao = "Corlan";
    const QStringList c = geral(LayoutRelatorio::AdvogadoCliente, corlan)->prepare().lines();
    EXPECT_TRUE(tem(c, u("Gestor: Bruno Outra Parte: Cliente Um"))) << c.join('\n').toStdString();
    EXPECT_TRUE(tem(c, u("Nº Alvará Município UF Processo DNPM")));
}

// Builds the statement from the search's filter type, runs it, and prints the result through the
// same ListagemPrazos as the other layouts.
TEST_P(RelatorioAgendaTest, CrandelListingReadsTheFiltersBound)
{
    agenda::FiltroAgenda f;
    f.ativos = true;
    f.cidade = "Campinas";
    // The quote and the condition after it must be searched for as plain text. No observation
    // contains them, so the listing is empty; pasted into the statement they could let rows
    // through.
    f.observacao = u("réplica' OR 1=1 --");
    agenda::PesquisaAgenda c = agenda::ConsultaCrandel(f, db().dialect());
    ASSERT_TRUE(c.erro.isEmpty());
    EXPECT_EQ(agenda::DadosCrandel(db(), c)->rowCount(), 0);
    // Stored as Réplica, so the match has to ignore case. The town leaves P1's two deadlines and
    // the status removes the closed one, which gives a single row.
    f.observacao = u("RÉPLICA");
    c = agenda::ConsultaCrandel(f, db().dialect());
    const auto dados = agenda::DadosCrandel(db(), c);
    // Fatal, since the checks below read row 0.
    ASSERT_EQ(dados->rowCount(), 1);
    EXPECT_EQ(dados->value(0, "Processo").toString(), "333");
    EXPECT_EQ(dados->value(0, "Cliente").toString(), "Um SA");

    const QStringList l = agenda::ListagemPrazos(dados, LayoutRelatorio::Crandel, {}, firma)->prepare().lines();
    EXPECT_TRUE(std::any_of(l.begin(), l.end(), [](const QString& x) { return x.startsWith(u("Processo Cliente Prazo")); }))
        << l.join('\n').toStdString();
    // This layout has no order line, unlike the general ones.
    EXPECT_FALSE(std::any_of(l.begin(), l.end(), [](const QString& x) { return x.contains(u("Ordenação")); }));

    // f is used again with its one status switched off, and the refusal is the same message the
    // search gives.
    f.ativos = false;
    EXPECT_EQ(agenda::ConsultaCrandel(f, db().dialect()).erro, u("Nenhum status do prazo selecionado !"));
}

TEST_P(RelatorioAgendaTest, PdfReadsBackWithItsTexts)
{
    auto rel = geral(LayoutRelatorio::AdvogadoCliente);
    // Deletes the folder and the PDF when it goes out of scope, so it has to outlive the pdftotext
    // run.
    QTemporaryDir dir;
    // Gives the path of the file written; an empty path means that nothing was exported.
    const QString pdf = ui_common::ExportaPDF(*rel, dir.filePath("prazos.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    QProcess p;
    // The final dash sends the text to standard output. The program must be on the PATH of the
    // machine running the tests.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Folds runs of spaces and line breaks into one space, as the column padding of -layout
    // varies. That is why the order line is expected with one space here and with three in the
    // page lines.
    const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const char* esperado : {"Listagem de Prazos", "Escritório Modelo", "Pag. 1", "Ordenação: Data do Prazo", "Réplica",
                                 "Recurso", "Movimentação"})
        EXPECT_TRUE(texto.contains(u(esperado))) << esperado << "\n" << texto.toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(RelatorioAgendaTest);

} // namespace
