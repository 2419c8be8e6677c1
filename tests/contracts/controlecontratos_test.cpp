// The instruments' printed reports: the control report's classes and groups,
// the listing of a search grouped by responsible and lawyer, both driven
// from the instrument screen and one read back from PDF.
#include "contracts/data/contratocliente.h"
#include "contracts/reports/relatoriosinstrumentos.h"
#include "contracts/rules/controlecontratos.h"
#include "contracts/screens/painelpesquisacontratocliente.h"
#include "contracts/screens/tfrmcadastrocontratocliente.h"
#include "platform/report/render.h"
#include "telacontratostest.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// Follows the instruments from single records to printed pages: each is put in a class by status
// and dates, the classes are counted per coordinator and item, and the counts are laid out as a
// report. The plain tests feed these steps by hand with a fixed "today", so their results do not
// change with the calendar. The database tests write rows, run the same steps from a query or from
// the screen's buttons, and catch the report through a display hook instead of showing it.
const QDate hojeControle(2026, 12, 10);

// Leaves the names and the instrument unset, so a test that does not fill them exercises the
// fallbacks. Dates not given stay null.
InstrumentoControle inst(int status, QDate prev, QDate dev = {}, const char* coord = "K", const char* adv = "A")
{
    InstrumentoControle i;
    i.status = status;
    i.previsao = prev;
    i.devolucao = dev;
    i.coordenador = QString::fromUtf8(coord);
    i.advogado = QString::fromUtf8(adv);
    return i;
}

// For status 5 the forecast is compared with the return date: due yesterday and returned today is
// late, due tomorrow is early. For statuses 3 and 4 a forecast before today is late, and status 4
// due today or without a forecast is under revision. Status 6 is cancelled even when overdue, and
// status 8 belongs to no class, which is an empty optional.
TEST(ControleContratosTest, EachInstrumentFallsInOneClass)
{
    const QDate ontem = hojeControle.addDays(-1), amanha = hojeControle.addDays(1);
    struct Caso {
        InstrumentoControle i;
        std::optional<ClasseControle> classe;
    } casos[] = {
        {inst(5, hojeControle, hojeControle), ArquivadosNoPrazo},
        {inst(5, ontem, hojeControle), ArquivadosAtrasados},
        {inst(5, hojeControle), ArquivadosAtrasados},  // returned without a return date
        {inst(5, amanha, hojeControle), ArquivadosAdiantados},
        {inst(4, ontem), ExecucaoAtrasado},
        {inst(4, hojeControle), ExecucaoRevisao},
        {inst(4, {}), ExecucaoRevisao},
        {inst(7, amanha), ExecucaoFazer},
        {inst(0, {}), ExecucaoFazer},
        {inst(3, ontem), ExecucaoAtrasado},
        {inst(6, ontem), Cancelados},
        {inst(8, ontem), std::nullopt},
    };
    // The status and forecast are streamed because the cases share one expectation line; a null
    // forecast prints as empty text.
    for (const Caso& c : casos)
        EXPECT_EQ(classeControle(c.i, hojeControle), c.classe) << c.i.status << " " << c.i.previsao.toString().toStdString();
}

// Four instruments give three rows in each table, because rows with the same coordinator and item
// are merged.
TEST(ControleContratosTest, RowsMergeByCoordinatorAndItemWithNamesFallingBack)
{
    // This one comes first in the input but last in the lawyers' table, since the rows follow the
    // order of the classes.
    InstrumentoControle semNome = inst(6, {}, {}, "K", "B");
    InstrumentoControle anonimo = inst(0, {}, {}, "", "");
    InstrumentoControle nomeado = inst(4, hojeControle.addDays(-3), {}, "K", "A");
    nomeado.nomeCoordenador = QStringLiteral("Kátia");
    nomeado.nomeAdvogado = QStringLiteral("Ana");
    nomeado.instrumento = 2;
    nomeado.descricaoInstrumento = QStringLiteral("Locação");
    // Shares coordinator and lawyer with the previous one but has another class, so the merged row
    // must hold one count in each of two columns.
    InstrumentoControle tambemA = inst(0, {}, {}, "K", "A");
    tambemA.nomeCoordenador = QStringLiteral("Kátia");
    tambemA.nomeAdvogado = QStringLiteral("Ana");
    const TabelasControle t = contaControle({semNome, anonimo, nomeado, tambemA}, hojeControle);
    // Class by class: to do (the anonymous row, then K/A), late (K/A merged), cancelled (K/B).
    ASSERT_EQ(t.advogados.size(), 3);
    // The leading space is part of the label and has to match exactly.
    EXPECT_EQ(t.advogados[0].coordenador, QStringLiteral(" Não Informado"));
    EXPECT_EQ(t.advogados[0].item, QStringLiteral(" Não Informado"));
    EXPECT_EQ(t.advogados[1].item, QStringLiteral("Ana"));
    EXPECT_EQ(t.advogados[1].contadores[ExecucaoFazer], 1);
    EXPECT_EQ(t.advogados[1].contadores[ExecucaoAtrasado], 1);
    EXPECT_EQ(t.advogados[2].coordenador, QStringLiteral("K"));  // no name: the code
    EXPECT_EQ(t.advogados[2].item, QStringLiteral("B"));
    EXPECT_EQ(t.advogados[2].contadores[Cancelados], 1);
    // The rows are anonymous/none, K/none and K/2. The first instrument has no coordinator name
    // while the fourth has "Kátia", yet both land in K/none: merging goes by code, not by name.
    ASSERT_EQ(t.instrumentos.size(), 3);
    EXPECT_EQ(t.instrumentos[1].item, QStringLiteral(" Não Informado"));
    EXPECT_EQ(t.instrumentos[2].item, QStringLiteral("Locação"));
}

TEST(ControleContratosTest, PercentagesAndDates)
{
    // The decimal mark is a comma with two digits, but a whole value drops them: "50 %", not
    // "50,00 %".
    EXPECT_EQ(percentualControle(1, 3), QStringLiteral("33,33 %"));
    EXPECT_EQ(percentualControle(1, 2), QStringLiteral("50 %"));
    // A total of zero gives "0 %" and must not lead to a division.
    EXPECT_EQ(percentualControle(0, 0), QStringLiteral("0 %"));
    EXPECT_EQ(verificaPeriodoControle({}, hojeControle), QStringLiteral("Favor informar a data inicial corretamente."));
    EXPECT_EQ(verificaPeriodoControle(hojeControle, {}), QStringLiteral("Favor informar a data final corretamente."));
    // Empty text means the period is accepted, and a period of a single day is valid.
    EXPECT_TRUE(verificaPeriodoControle(hojeControle, hojeControle).isEmpty());
}

TEST(ControleContratosTest, ACoordinatorMetAgainStartsASecondGroup)
{
    TabelasControle t;
    // The coordinators come in the order K, M, K. Groups break whenever the coordinator changes
    // from one row to the next, so K is printed twice and there are three subtotals.
    LinhaControle a{"K", "A", "Kátia", "Ana", {}}, b{"M", "B", "Mário", "Bruno", {}}, c{"K", "C", "Kátia", "Caio", {}};
    // Counts of 1 and 2 make 3 in this row, which is where the 33,33 % and 66,67 % looked for
    // below come from.
    a.contadores[ArquivadosNoPrazo] = 1;
    a.contadores[ArquivadosAtrasados] = 2;
    b.contadores[ExecucaoFazer] = 4;
    c.contadores[Cancelados] = 5;
    t.advogados = {a, b, c};
    const QStringList linhas = ControleContratos(t)->prepare().lines();
    const QString texto = linhas.join(QLatin1Char('\n'));
    EXPECT_EQ(linhas.filter(QStringLiteral("Contratos por Advogados. Coordenador: Kátia")).size(), 2);
    EXPECT_EQ(linhas.filter(QStringLiteral("Subtotal:")).size(), 3);
    for (const char* t : {"Controle de Contratos", "Advogados", "Arquivados", "Em Execução", "No Prazo", "Adiantados",
                          "Em Revisão", "A Fazer", "Cancelados", "33,33 %", "66,67 %", "100 %", "0 %", "Total:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
}

class ControleContratosDbTest : public test::TelaContratosTest {
protected:
    void SetUp() override
    {
        TelaContratosTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // R1 serves as coordinator of the rows written by instrumento and R2 as a lawyer, so the
        // reports should show the names Rita and Rui.
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('R1', 'Rita', 'Ativo'), ('R2', 'Rui', 'Ativo')");
        db().exec("INSERT INTO rirod_contrato_instrumento (codigo, descricao, dias_previsao) VALUES (1, 'Locação', 5)");
    }
    void TearDown() override
    {
        // imprime leaves its hook installed when it returns, so it is taken out here before
        // another test can print.
        ui_common::setExibeRelatorio({});
        TelaContratosTest::TearDown();
    }
    // Writes one instrument for client C1 with coordinator R1 and instrument 1. The entry is
    // stamped 23:30 and the forecast 15:00, so code that compares whole days is tried against real
    // times.
    void instrumento(const char* resp, const char* adv, int status, const QDate& prev, const QDate& entrada,
                     const char* historico = "")
    {
        // An empty lawyer and an invalid forecast are bound as typed nulls, so the columns hold
        // NULL and not an empty text or date.
        db().exec("INSERT INTO Rirod_Contrato_Cliente (cliente, dt_entrada, responsavel, advogado, coordenador, status, "
                  "instrumento, dt_previsao, historico, urgente) VALUES ('C1', :e, :r, :a, 'R1', :s, 1, :p, :h, 0)",
                  {{"e", QDateTime(entrada, QTime(23, 30))},
                   {"r", QString::fromUtf8(resp)},
                   {"a", *adv ? QVariant(QString::fromUtf8(adv)) : QVariant(QMetaType(QMetaType::QString))},
                   {"s", status},
                   {"p", prev.isValid() ? QVariant(QDateTime(prev, QTime(15, 0))) : QVariant(QMetaType(QMetaType::QDateTime))},
                   {"h", QString::fromUtf8(historico)}});
    }
    // The screen's report captured instead of shown.
    QString imprime(QWidget* w, const char* botao, report::Document* doc = nullptr)
    {
        // Stays empty when the screen never gets as far as showing a report, which is how the
        // tests recognise a refused print.
        QString texto;
        ui_common::setExibeRelatorio([&](report::Report& r, const QString&) {
            // The report is prepared inside the hook, while the reference handed over is valid;
            // only the text and a copy of the document leave it.
            const report::Document d = r.prepare();
            texto = d.lines().join(QLatin1Char('\n'));
            if (doc) *doc = d;
        });
        click(w, botao);
        return texto;
    }
};

TEST_P(ControleContratosDbTest, ThePeriodIsCountedWholeDaysByCoordinatorAndKind)
{
    // Two clocks are at work: the period selects by entry date in March 2026, while lateness is
    // judged against the real current day.
    const QDate hoje = QDate::currentDate();
    // Forecast yesterday with status 4 counts as late, and the next one, due today, as under
    // revision.
    instrumento("A", "R2", 4, hoje.addDays(-1), QDate(2026, 3, 1));
    instrumento("A", "R2", 4, hoje, QDate(2026, 3, 31));    // arrived at 23:30 of the last day
    instrumento("A", "R2", 6, {}, QDate(2026, 4, 1));       // after the period
    const QList<InstrumentoControle> periodo = dados::instrumentosDoPeriodo(db(), QDate(2026, 3, 1), QDate(2026, 3, 31));
    ASSERT_EQ(periodo.size(), 2);
    const TabelasControle t = contaControle(periodo, hoje);
    // Both instruments share coordinator R1 and lawyer R2, so they end up in one row with a count
    // in two columns.
    ASSERT_EQ(t.advogados.size(), 1);
    EXPECT_EQ(t.advogados[0].coordenador, QStringLiteral("Rita"));
    EXPECT_EQ(t.advogados[0].item, QStringLiteral("Rui"));
    EXPECT_EQ(t.advogados[0].contadores[ExecucaoAtrasado], 1);
    EXPECT_EQ(t.advogados[0].contadores[ExecucaoRevisao], 1);
    ASSERT_EQ(t.instrumentos.size(), 1);
    EXPECT_EQ(t.instrumentos[0].item, QStringLiteral("Locação"));
}

TEST_P(ControleContratosDbTest, TheControlReportChecksItsDatesFromTheScreen)
{
    instrumento("A", "R2", 6, {}, QDate(2026, 3, 5));
    auto* w = show(new TfrmCadastroContratoCliente);
    w->pgcPadrao->setCurrentWidget(w->tbsControle);
    struct Caso {
        const char *de, *ate, *aviso;
    } casos[] = {{"31/02/2026", "31/03/2026", "Favor informar a data inicial corretamente."},
                 {"01/03/2026", "", "Favor informar a data final corretamente."}};
    // 31/02 does not exist, and the second case has a valid start but no end. Each must raise its
    // own message.
    for (const Caso& c : casos) {
        w->edtRelDe->setText(QString::fromUtf8(c.de));
        w->edtRelAte->setText(QString::fromUtf8(c.ate));
        // Empty text proves that no report was built behind the warning.
        EXPECT_TRUE(imprime(w, "btnImprimirControle").isEmpty());
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.aviso));
    }
    // The start still holds 01/03/2026 from the last case, so the period is now the whole of March
    // and includes the row of the 5th.
    w->edtRelAte->setText(QStringLiteral("31/03/2026"));
    const QString texto = imprime(w, "btnImprimirControle");
    // One instrument feeds both tables, so each section must appear under the same coordinator.
    EXPECT_TRUE(texto.contains(QStringLiteral("Contratos por Advogados. Coordenador: Rita")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Contratos por Instrumento. Coordenador: Rita")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Rui")));
}

TEST_P(ControleContratosDbTest, TheListingGroupsTheLastSearchByResponsibleAndLawyer)
{
    const QDate d(2026, 3, 2);
    instrumento("A", "R1", 0, d, d, "* Contrato editado por ana");
    instrumento("A", "R2", 0, d, d);
    instrumento("A", "R2", 0, d, d);
    instrumento("B", "R1", 0, d, d);
    instrumento("B", "", 0, d, d);
    instrumento("ZZ", "R1", 0, d, d);  // no such responsible: left out
    auto* w = show(new TfrmCadastroContratoCliente);
    // The listing prints the result of the last search, so the search has to run first. No filter
    // is typed, so all six rows are candidates.
    ASSERT_TRUE(click(w, "btnProcura"));
    w->chkFrenteVerso->setChecked(true);
    report::Document doc;
    QString texto = imprime(w, "btnListagem", &doc);
    EXPECT_TRUE(doc.duplex);
    EXPECT_EQ(doc.orientation, QPageLayout::Landscape);
    // Six rows were written and the one with responsible ZZ is dropped, leaving 5.
    EXPECT_EQ(doc.detailCount, 5);
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    // The lawyer groups are A/R1, A/R2 with two rows, B/R1 and B without a lawyer; each closes
    // with a total, as do the responsibles A and B.
    EXPECT_EQ(linhas.filter(QStringLiteral("Total de contratos:")).size(), 4 + 2);  // four lawyers, two responsibles
    EXPECT_TRUE(texto.contains(QStringLiteral("Nenhum advogado definido")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente Um SA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Locação")));
    // The history is left out until the box below is ticked, although the first row has one.
    EXPECT_FALSE(texto.contains(QStringLiteral("Controle:")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Contrato editado por ana")));

    w->chkExibirControle->setChecked(true);
    // No new search is needed: the same result is printed again with the other option. This call
    // also replaces doc, so the PDF below is made from the second listing.
    texto = imprime(w, "btnListagem", &doc);
    EXPECT_TRUE(texto.contains(QStringLiteral("Controle:")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Contrato editado por ana")));

    // The PDF read back by an independent reader.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("listagem.pdf");
    report::writePdf(doc, pdf);
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    // waitForFinished also returns false when the program cannot be started, so a machine without
    // it skips the rest. Expectations that failed earlier still count as failures.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) GTEST_SKIP() << "pdftotext not available";
    // Compatibility form: a ligature the font draws ("ﬁ") reads as its letters.
    const QString lido = QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(lido.contains("Listagem de Contratos de Clientes"));
    EXPECT_TRUE(lido.contains("Nenhum advogado definido"));
    EXPECT_TRUE(lido.contains("Total de contratos:"));
}

// Only the database fixture needs this; the plain TEST cases above run once without a database.
LAVRIX_INSTANTIATE_DB_TEST(ControleContratosDbTest);

} // namespace
