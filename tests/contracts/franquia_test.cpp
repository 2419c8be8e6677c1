// The franchise of a contract: periods spread over their months, the
// carried balance, the period's save, the balance review and the "Por
// Meses" roll-over.
#include "contratosfixture.h"
#include "contracts/data/exclusaocontrato.h"
#include "contracts/rules/distribuicaofranquia.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// Reads dates day first. Text that does not match gives an invalid QDate rather than an error.
QDate d(const char* br) { return QDate::fromString(QString::fromLatin1(br), "dd/MM/yyyy"); }

// "mes/ano saldo consumo [U]" per row.
QStringList textoMeses(const QList<MesFranquia>& l)
{
    QStringList t;
    // Whole numbers print without decimals, 10.0 as "10" and 26.5 as "26.5", which keeps the
    // expected rows short. The period id is not part of the text.
    for (const MesFranquia& m : l)
        t << QString("%1/%2 %3 %4%5").arg(m.mes).arg(m.ano).arg(m.saldo).arg(m.consumo).arg(m.ultimoMes ? " U" : "");
    return t;
}

// The hours are split evenly over the calendar months touched, and each row holds the running
// total plus the carry. Part months count in full: 15/01 to 10/03 is three months, so 30 hours
// give 10, 20 and 30. With 10 hours over two months and 4 carried, the rows are 4 + 5 = 9 and 9 +
// 5 = 14.
TEST(DistribuicaoFranquia, OneRowPerCalendarMonthWithGrowingBalance)
{
    const struct {
        const char *ini, *fim;
        double horas, transporte;
        QStringList esperado;
    } casos[] = {
        {"15/01/2026", "10/03/2026", 30, 0, {"1/2026 10 0", "2/2026 20 0", "3/2026 30 0 U"}},
        {"01/11/2025", "28/02/2026", 40, 0, {"11/2025 10 0", "12/2025 20 0", "1/2026 30 0", "2/2026 40 0 U"}},
        {"05/05/2026", "20/05/2026", 7, 0, {"5/2026 7 0 U"}},
        {"01/01/2026", "28/02/2026", 10, 4, {"1/2026 9 0", "2/2026 14 0 U"}},
    };
    for (const auto& c : casos) {
        PeriodoFranquia p;
        // The id is a marker: the rows generated must carry it back as their period.
        p.id = 5;
        p.dataI = d(c.ini);
        p.dataF = d(c.fim);
        p.horas = c.horas;
        const QList<MesFranquia> l = geraMesesFranquia(p, c.transporte);
        EXPECT_EQ(textoMeses(l), c.esperado) << c.ini;
        for (const MesFranquia& m : l) EXPECT_EQ(m.idPeriodo, 5);
    }
    // Two days across the year's end touch two months, so the count has to take the year into
    // account.
    EXPECT_EQ(mesesDoPeriodo(d("31/12/2025"), d("01/01/2026")), 2);
}

// The carry is a single balance, not a sum: the latest row that is a last month, is positive and
// lies in a month before the period's start.
TEST(DistribuicaoFranquia, CarryIsTheLatestPositiveLastMonthBeforeThePeriod)
{
    // The fields are filled by position, so a change in the order of MesFranquia's members has to
    // be followed here.
    const auto mes = [](int m, int a, bool u, double saldo) { return MesFranquia{0, 1, m, a, u, 0, saldo}; };
    const QList<MesFranquia> l = {mes(1, 2026, false, 5), mes(2, 2026, true, 4), mes(3, 2026, false, 1),
                                  mes(4, 2026, true, -2), mes(6, 2026, true, 9)};
    EXPECT_EQ(transporteFranquia(l, d("10/05/2026")), 4);  // April ended negative: February's holds
    // June is now in the past and its 9 replaces February's 4 instead of adding to it.
    EXPECT_EQ(transporteFranquia(l, d("01/07/2026")), 9);
    EXPECT_EQ(transporteFranquia(l, d("01/02/2026")), 0);  // February is the period's own month
}

// Gives every case contract K of client C1 to hang periods and time sheets on, with helpers to
// build a period, save it, add a sheet and read the monthly rows as text.
class FranquiaTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The base SetUp may have skipped or failed without stopping this one, and the inserts
        // below need its database.
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosContratos(db());
        test::gravaContratoDireto(db(), "K", "C1", 1);
    }
    // A null pointer stands for a missing date. An id of 0 is a new period; the id returned by
    // grava addresses the saved one.
    PeriodoFranquia periodo(const char* ini, const char* fim, double horas, int id = 0)
    {
        PeriodoFranquia p;
        p.id = id;
        p.contrato = "K";
        p.dataI = ini ? d(ini) : QDate();
        p.dataF = fim ? d(fim) : QDate();
        p.horas = horas;
        return p;
    }
    int grava(const PeriodoFranquia& p, bool acumula = false)
    {
        // A refusal is reported with EXPECT because the ASSERT macros cannot be used in a function
        // that returns a value. The test goes on with whatever id came back.
        const ResultadoPeriodoFranquia r = GravaPeriodoFranquia(db(), p, acumula);
        EXPECT_FALSE(r.recusa) << r.recusa.value_or(QString()).toStdString();
        return r.id;
    }
    // The time is stored as "hh:mm" text, and the contract and client must be those of the fixture
    // for the sheet to count for K.
    void ficha(const char* data, const char* tempo, int status = 0)
    {
        db().exec("INSERT INTO Rirod_FichaT (contrato, Cliente, Data, Tempo, Status) VALUES ('K', 'C1', :d, :t, :s)",
                  {{"d", d(data).startOfDay()}, {"t", QString::fromLatin1(tempo)}, {"s", status}});
    }
    QStringList meses() { return textoMeses(dados::mesesFranquiaContrato(db(), "K")); }
};

TEST_P(FranquiaTest, SaveChecksInOrderAndLeavesNothing)
{
    // Each case breaks one rule: no start, no end, an end one day before the start, and zero
    // hours.
    const struct {
        PeriodoFranquia p;
        QString mensagem;
    } casos[] = {{periodo(nullptr, "10/03/2026", 5), mensagensfranquia::semInicio()},
                 {periodo("10/03/2026", nullptr, 5), mensagensfranquia::semFim()},
                 {periodo("10/03/2026", "09/03/2026", 5), mensagensfranquia::inicioAposFim()},
                 {periodo("10/03/2026", "10/04/2026", 0), mensagensfranquia::semHoras()}};
    for (const auto& c : casos) {
        const ResultadoPeriodoFranquia r = GravaPeriodoFranquia(db(), c.p, false);
        // Stops the test if nothing was refused, since the next line dereferences the message.
        ASSERT_TRUE(r.recusa);
        EXPECT_EQ(*r.recusa, c.mensagem);
    }
    // Counted after the four refusals: the checks must come before anything is written.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Periodo_Franquia").toInt(), 0);
}

TEST_P(FranquiaTest, UnchangedSaveKeepsConsumptionChangedOneWithConsumptionIsRefused)
{
    const int id = grava(periodo("15/01/2026", "10/03/2026", 30));
    EXPECT_EQ(meses(), QStringList({"1/2026 10 0", "2/2026 20 0", "3/2026 30 0 U"}));
    // Without consumption a change regenerates the rows.
    grava(periodo("15/01/2026", "10/02/2026", 30, id));
    // The same id is saved with a shorter span, so the two new rows replace the three old ones: 30
    // / 2 = 15, then 30.
    EXPECT_EQ(meses(), QStringList({"1/2026 15 0", "2/2026 30 0 U"}));
    // Consumption is written straight into January, and its balance goes from 15 to 13. February
    // stays at 30, a mix that fresh rows would not show, so finding it unchanged after the next
    // save proves the rows were not generated again.
    db().exec("UPDATE Rirod_Franquia_Distribuida SET Consumo = 2, Saldo = 13 WHERE Mes = 1");
    grava(periodo("15/01/2026", "10/02/2026", 30, id));
    EXPECT_EQ(meses(), QStringList({"1/2026 13 2", "2/2026 30 0 U"}));
    // One hour more is the sole difference, and it is enough for the refusal once a month has
    // consumption.
    const ResultadoPeriodoFranquia r = GravaPeriodoFranquia(db(), periodo("15/01/2026", "10/02/2026", 31, id), false);
    ASSERT_TRUE(r.recusa);
    EXPECT_EQ(*r.recusa, mensagensfranquia::periodoComFichas());
    // The refused save must leave the period as well as its rows: still 30 hours, not 31.
    EXPECT_EQ(dados::periodoFranquia(db(), id)->horas, 30);
}

// The order of the saves matters, because the second period takes its carry from the rows of the
// first. January and February end at 20; March and April add 5 each to that, giving 25 and 30.
TEST_P(FranquiaTest, AccumulatingContractCarriesThePositiveBalance)
{
    grava(periodo("01/01/2026", "28/02/2026", 20), true);
    grava(periodo("01/03/2026", "30/04/2026", 10), true);
    EXPECT_EQ(meses(), QStringList({"1/2026 10 0", "2/2026 20 0 U", "3/2026 25 0", "4/2026 30 0 U"}));
}

TEST_P(FranquiaTest, ReviewChargesSheetsFromTheirMonth)
{
    // Two periods sharing March.
    grava(periodo("01/01/2026", "31/03/2026", 30));
    // March is the last month of the first period and the first of the second. It gets two rows,
    // and no carry passes between them because March does not lie before March.
    grava(periodo("01/03/2026", "30/04/2026", 20));
    ficha("15/01/2026", "02:00");
    ficha("20/03/2026", "01:30");
    ficha("10/06/2026", "05:00");     // no period holds June
    ficha("05/02/2026", "03:00", 2);  // blocked
    // The 2 hours of January lower the first period's three rows from 10, 20, 30 to 8, 18, 28. The
    // 1.5 hours of March then take its last row to 26.5. The walk stops there, so the second
    // period keeps 10 and 20.
    RevisaSaldosFranquia(db(), "K", false);
    EXPECT_EQ(meses(), QStringList({"1/2026 8 2", "2/2026 18 0", "3/2026 26.5 1.5 U", "3/2026 10 0", "4/2026 20 0 U"}));
    // Accumulating, the walk runs to the last row and charges both March rows.
    RevisaSaldosFranquia(db(), "K", true);
    // Now January's 2 hours also reach the second period, 10 and 20 becoming 8 and 18, and March's
    // 1.5 bring them to 6.5 and 16.5. Both March rows show the consumption of 1.5.
    EXPECT_EQ(meses(), QStringList({"1/2026 8 2", "2/2026 18 0", "3/2026 26.5 1.5 U", "3/2026 6.5 1.5", "4/2026 16.5 0 U"}));
}

// Compares the review with a plain reference calculation written out here, in both modes. The data
// holds the awkward cases: February shared by two periods, June without a period, a sheet in
// August that no period holds, and sheets not in date order.
TEST_P(FranquiaTest, OnePassReviewEqualsTheSheetBySheetWalk)
{
    grava(periodo("10/11/2025", "20/02/2026", 40), true);
    grava(periodo("01/02/2026", "31/05/2026", 12), true);
    grava(periodo("01/07/2026", "31/07/2026", 3), true);
    const char* datas[] = {"11/11/2025", "30/11/2025", "02/12/2025", "15/02/2026", "16/02/2026",
                           "01/04/2026", "09/07/2026", "10/08/2026", "10/07/2026"};
    const char* tempos[] = {"01:10", "00:20", "10:00", "02:45", "00:05", "03:30", "01:00", "09:00", "00:50"};
    QList<FichaFranquia> fichas;
    for (int i = 0; i < 9; ++i) {
        ficha(datas[i], tempos[i]);
        // The same sheets are kept in memory as minutes for the reference: "01:10" becomes 70.
        fichas << FichaFranquia{d(datas[i]), QTime::fromString(tempos[i], "hh:mm").msecsSinceStartOfDay() / 60000};
    }
    for (bool acumula : {false, true}) {
        // The walk sheet by sheet over the fresh rows.
        RevisaSaldosFranquia(db(), "K", acumula);
        QList<MesFranquia> frescas;
        for (const PeriodoFranquia& p : dados::periodosFranquia(db(), "K")) {
            // The carry is looked up in the rows built so far, before sheets are charged, so
            // earlier periods have to come first. Consumption lowers the carried part later, as
            // the walk passes on through the following rows.
            frescas << geraMesesFranquia(p, acumula ? transporteFranquia(frescas, p.dataI) : 0);
            // The sort must be stable: rows of the same month keep the order of their periods. The
            // February that closes the first period thus stays ahead of the one that opens the
            // second, and the walk meets its last-month mark first.
            std::stable_sort(frescas.begin(), frescas.end(), [](const MesFranquia& a, const MesFranquia& b) {
                return a.ano * 12 + a.mes < b.ano * 12 + b.mes;
            });
        }
        for (const FichaFranquia& f : fichas) {
            // Finds the first row of the sheet's month. For 10/08/2026 there is none, the index
            // ends at the size and the loop below does nothing.
            int i = 0;
            while (i < frescas.size() && !(frescas[i].ano == f.data.year() && frescas[i].mes == f.data.month())) ++i;
            for (; i < frescas.size(); ++i) {
                // Consumption goes to the rows of the sheet's own month, while the balance falls
                // from that row onwards. Dividing by 60.0 keeps the fractions of an hour.
                if (frescas[i].ano == f.data.year() && frescas[i].mes == f.data.month()) frescas[i].consumo += f.minutos / 60.0;
                frescas[i].saldo -= f.minutos / 60.0;
                // Without accumulation the charge ends with the period's last month, that row
                // included.
                if (!acumula && frescas[i].ultimoMes) break;
            }
        }
        const QList<MesFranquia> obtido = dados::mesesFranquiaContrato(db(), "K");
        // The sizes must agree before the rows are compared by index.
        ASSERT_EQ(obtido.size(), frescas.size());
        for (int i = 0; i < obtido.size(); ++i) {
            // The tolerance is needed because times such as 70 minutes have no exact value in
            // hours.
            EXPECT_NEAR(obtido[i].saldo, frescas[i].saldo, 1e-3) << acumula << " row " << i;
            EXPECT_NEAR(obtido[i].consumo, frescas[i].consumo, 1e-3) << acumula << " row " << i;
        }
    }
}

TEST_P(FranquiaTest, FailedReviewKeepsThePreviousBalances)
{
    grava(periodo("01/01/2026", "28/02/2026", 20));
    // A balance of 9 with 1 consumed differs from the 10 and 0 of freshly generated rows, so rows
    // rebuilt by the failed review would be noticed.
    db().exec("UPDATE Rirod_Franquia_Distribuida SET Consumo = 1, Saldo = 9 WHERE Mes = 1");
    const QStringList antes = meses();
    // The sheets cannot be read: the review fails after deleting the rows.
    db().exec("ALTER TABLE Rirod_FichaT RENAME TO Rirod_FichaT_Fora");
    // EXPECT does not leave the test, so the table gets its name back below even if nothing was
    // thrown.
    EXPECT_ANY_THROW(RevisaSaldosFranquia(db(), "K", false));
    db().exec("ALTER TABLE Rirod_FichaT_Fora RENAME TO Rirod_FichaT");
    // The deletion made by the failed review must have been undone, leaving the consumption as it
    // was.
    EXPECT_EQ(meses(), antes);
}

TEST_P(FranquiaTest, DeletedPeriodAndContractTakeTheirRows)
{
    const int id = grava(periodo("01/01/2026", "28/02/2026", 20));
    grava(periodo("01/03/2026", "31/03/2026", 5));
    dados::apagaPeriodosFranquia(db(), {id});
    // The first period had two monthly rows and the second has one, which is the one left.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Franquia_Distribuida").toInt(), 1);
    CarenciaFlexivel c{0, "K", d("01/01/2026"), d("31/01/2026"), 4};
    dados::gravaCarenciaFlexivel(db(), c);
    dados::insereHistoricoFranquia(db(), "K", d("01/01/2025"), d("31/12/2025"), 10, 60);
    // Registered before the contract is deleted, so that apagaContrato has the franchise's own
    // clean-up among its participants.
    registraParticipanteExclusao("Franquia", dados::apagaFranquiaContrato);
    ASSERT_EQ(apagaContrato(db(), "K", "C1", "U1"), ResultadoExclusao::Apagado);
    // By now each of the four tables held a row for K: the March period, its month, the grace and
    // the history. A count of zero therefore shows a real deletion.
    for (const char* t : {"Rirod_Periodo_Franquia", "Rirod_Franquia_Distribuida", "Rirod_Carencia_Flex",
                          "Rirod_Hist_Franquia"})
        EXPECT_EQ(db().scalar(QString("SELECT COUNT(*) FROM %1").arg(t)).toInt(), 0) << t;
}

// Hours charged are in minutes, the franchise in hours. With 1800 minutes, 30 of the 40 hours are
// used and the 10 left over make 50 for the new window. With 2400 nothing is left, and the new
// window takes the 33 hours of the history row. If the window does not change, nothing rolls.
TEST_P(FranquiaTest, PorMesesRollOver)
{
    const struct {
        double lancadas;
        bool mudaJanela;
        double horasEsperadas;
        const char* mensagem;
        int historicos;
    } casos[] = {{1800, true, 50,
                  "Sobraram 10 horas de franquia do período anterior que serão somadas à franquia do novo período.", 2},
                 {2400, true, 33, "", 2},
                 {1800, false, 40, "", 1}};
    for (const auto& c : casos) {
        // The history is emptied for each case, so the count starts from the one row inserted
        // next.
        db().exec("DELETE FROM Rirod_Hist_Franquia");
        dados::insereHistoricoFranquia(db(), "K", d("01/01/2025"), d("31/01/2025"), 33, 0);
        Contrato mostrado = test::contratoValido("K");
        mostrado.limiteFt = 8;
        mostrado.dtFranquiaIni = d("01/02/2025");
        mostrado.dtFranquiaFim = d("28/02/2025");
        mostrado.horasFranquiaPeriodo = 40;
        mostrado.horasLancadas = c.lancadas;
        // The record to save starts as a copy of the one shown, so a roll-over can come only from
        // the dates changed below.
        Contrato gravado = mostrado;
        if (c.mudaJanela) {
            gravado.dtFranquiaIni = d("01/03/2025");
            gravado.dtFranquiaFim = d("31/03/2025");
        }
        // The call returns the notice for the user and also changes the record to be saved, whose
        // hours and minutes are checked next.
        EXPECT_EQ(RolaFranquiaPorMeses(db(), gravado, mostrado), QString::fromUtf8(c.mensagem)) << c.lancadas;
        EXPECT_EQ(gravado.horasFranquiaPeriodo, c.horasEsperadas) << c.lancadas;
        // A new window starts with nothing charged; an unchanged one keeps its minutes.
        EXPECT_EQ(gravado.horasLancadas, c.mudaJanela ? 0 : c.lancadas);
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Hist_Franquia").toInt(), c.historicos);
        // Without a roll-over there is no closed window to look up.
        if (!c.mudaJanela) continue;
        // The closed window with the hours now in the record and the minutes charged.
        db::Query q = db().select("SELECT Data_Ini, Data_Fim, Horas_Franquia_Periodo, Horas_Lancadas "
                                  "FROM Rirod_Hist_Franquia ORDER BY Ident DESC");
        // Sorted by Ident descending, the first row is the one just added and not the seeded
        // January window.
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.date("Data_Ini"), d("01/02/2025"));
        EXPECT_EQ(q.date("Data_Fim"), d("28/02/2025"));
        // The closed window keeps the 40 hours it was worked under, not the 50 or 33 given to the
        // new one.
        EXPECT_EQ(q.toDouble("Horas_Franquia_Periodo"), 40);
        EXPECT_EQ(q.toDouble("Horas_Lancadas"), c.lancadas);
    }
}

// Runs the TEST_P cases above; the two DistribuicaoFranquia tests are plain and run without it.
LAVRIX_INSTANTIATE_DB_TEST(FranquiaTest);

} // namespace
