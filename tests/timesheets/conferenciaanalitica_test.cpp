// The analytic billing check per lawyer: the rows read on both engines
// (lawyer prefix or whole code, period), normal and extra activities, the
// group rate that lets an entry into the listing and the type totals, the
// sums of times, and the page model and one PDF of the report.
#include "conferenciafixture.h"

#include "timesheets/reports/conferenciaanalitica.h"
#include "timesheets/rules/conferenciaanalitica.h"

#include "platform/report/render.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

// Runs the billing check from stored entries to printed report. Each test starts from the same
// small firm, reads rows through a filter, groups them by lawyer, charge type, client and account,
// and compares the totals. The last test passes that grouped result to the report, first as text
// lines and then as a PDF read back by an external program. The firm must be in the database
// before any rows are read.
class ConferenciaAnaliticaTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or fatal failure in the base set-up returns only from that method, so it has to
        // be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaConferencia(db());
    }
    std::vector<AdvogadoConferencia> monta(const QString& advogado, bool exato)
    {
        // The period is closed to March, which leaves out the 1 April entry. The empty holiday
        // list means that extra time comes from the weekday or the activity's rate.
        FiltroConferencia f{advogado, exato, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)};
        return MontaConferenciaAnalitica(LeConferenciaAnalitica(db(), f), core::Feriados());
    }
};

TEST_P(ConferenciaAnaliticaTest, ThePrefixTakesEveryLawyerTheWholeCodeOnlyOne)
{
    // "123" as a prefix also matches "1234", and an empty prefix matches both lawyers.
    EXPECT_EQ(monta(QStringLiteral("123"), false).size(), 2u);
    EXPECT_EQ(monta({}, false).size(), 2u);
    const auto exato = monta(QStringLiteral("123"), true);
    ASSERT_EQ(exato.size(), 1u);
    EXPECT_EQ(exato[0].codigo, "123");
}

TEST_P(ConferenciaAnaliticaTest, NormalExtraAndTheGroupRateMakeTheTotals)
{
    const auto a = monta(QStringLiteral("123"), true);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(a[0].tipos.size(), 1u);
    const TipoConferencia& t = a[0].tipos[0];
    EXPECT_EQ(t.descricao, "Mensal - Real (R$)");
    // Normal time is the 07:05 of 3 March; extra time is 01:00 on Sunday plus 02:00 of PLAN.
    // Together they give 10:05, worth 700 + 100 + 200 = 1000.
    EXPECT_EQ(TextoHoras(t.normal.tempo), "07:05");
    EXPECT_EQ(TextoHoras(t.extra.tempo), "03:00");
    EXPECT_EQ(TextoHoras(t.total.tempo), "10:05");
    EXPECT_EQ(t.total.valor, *Currency::parse(QStringLiteral("1000")));
    // The entry without the group rate counts in its client and account only.
    ASSERT_EQ(t.clientes.size(), 1u);
    // The client total adds the 03:00 of the account without a group rate: 10:05 + 03:00 = 13:05.
    // The type and currency totals stay at 10:05.
    EXPECT_EQ(TextoHoras(t.clientes[0].total.tempo), "13:05");
    ASSERT_EQ(t.clientes[0].contas.size(), 2u);
    EXPECT_EQ(t.clientes[0].contas[0].entradas.size(), 3u);
    // The second account has time in its total but lists no entry, so code walking the entries
    // can't rebuild the sums.
    EXPECT_TRUE(t.clientes[0].contas[1].entradas.empty());
    EXPECT_EQ(TextoHoras(t.clientes[0].contas[1].total.tempo), "03:00");
    ASSERT_EQ(a[0].moedas.size(), 1u);
    EXPECT_EQ(TextoHoras(a[0].moedas[0].total.tempo), "10:05");
    // The indexes below rely on the entries coming in date order: 1, 2 and 3 March.
    const auto& e = t.clientes[0].contas[0].entradas;
    EXPECT_TRUE(e[0].extra);  // Sunday
    EXPECT_TRUE(e[1].extra);  // the activity's rate
    EXPECT_FALSE(e[2].extra); // only the group's general rate
}

TEST_P(ConferenciaAnaliticaTest, AHolidayIsExtraAndLongSumsKeepTheirHours)
{
    // The holiday has to be stored before the list is loaded below. It turns the 99:00 of 3 March
    // into extra time, while the 26:30 of 5 March stays normal; the sum of 125:30 isn't cut at 24
    // or 99 hours.
    db().exec("INSERT INTO Rirod_Feriados (Dia, Mes) VALUES (3, 3)");
    const auto a = MontaConferenciaAnalitica(
        LeConferenciaAnalitica(db(), {QStringLiteral("1234"), true, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)}),
        core::Feriados::carrega(db()));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(TextoHoras(a[0].tipos[0].total.tempo), "125:30");
    EXPECT_EQ(TextoHoras(a[0].tipos[0].extra.tempo), "99:00");
}

TEST_P(ConferenciaAnaliticaTest, TheReportPrintsEveryLevelAndItsPdfReadsBack)
{
    OpcoesConferencia o;
    o.inicio = QDate(2026, 3, 1);
    o.fim = QDate(2026, 3, 31);
    CabecalhoImpressao c;
    c.empresa = QStringLiteral("Escritório Modelo");
    auto r = ConferenciaAnalitica(monta({}, false), o, c);
    const report::Document doc = r->prepare();
    EXPECT_EQ(doc.pageSize.id(), QPageSize::Letter);
    const QString texto = doc.lines().join(QLatin1Char('\n'));
    // Each text is looked for as a fragment of the joined lines, so their order isn't checked. The
    // last one totals lawyer "1234", whose two entries are worth 10 each.
    for (const char* esperado :
         {"Conferência de Faturamento - Analítico por Advogado", "Escritório Modelo", "Movimentos de 01/03/2026 até 31/03/2026",
          "Ana Souza", "Mensal - Real (R$)", "Cliente Um", "Consultivo", "Contencioso",
          "01/03/2026 Ana Consulta - Obs 01:00 ( Extra ) 01:00 / 01:00 100,00",
          "03/03/2026 Ana Consulta - Obs 07:05 ( Normal ) 07:05 / 07:05 700,00", "Total do Caso : 03:00 03:00 300,00",
          "Total do Cliente : 13:05 13:05 1.300,00", "Atividades Normais : 07:05 07:05 700,00",
          "Atividades Extras : 03:00 03:00 300,00", "Total do Tipo de Cobrança : 10:05 10:05 1.000,00",
          "Total Geral do Advogado Apontado Aprovado Valor", "Real 10:05 10:05 R$ 1.000,00", "Real 125:30 125:30 R$ 20,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Contencioso - Obs 03:00")));

    // The header still holds the company name; this option alone must keep it out of the PDF.
    o.mostraEmpresa = false;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("analitico.pdf"));
    report::writePdf(ConferenciaAnalitica(monta({}, false), o, c)->prepare(), pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // This also fails when the program can't be started, so the test stops before comparing an
    // empty output.
    ASSERT_TRUE(p.waitForFinished(60000));
    // The layout mode pads columns with spaces; collapsing them lets the single-spaced texts below
    // match.
    const QString lido = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    EXPECT_TRUE(lido.contains(QStringLiteral("Conferência de Faturamento - Analítico por Advogado"))) << lido.toStdString();
    EXPECT_TRUE(lido.contains(QStringLiteral("Total do Tipo de Cobrança : 10:05 10:05 1.000,00"))) << lido.toStdString();
    EXPECT_FALSE(lido.contains(QStringLiteral("Escritório Modelo")));
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(ConferenciaAnaliticaTest);
