// The payables and receivables listing over one small ledger: payables and
// receivables in every status, a record paid in three instalments (two on
// one date), dollar records paid at one and two rates, a record split over
// two sectors (one not registered) with a missing tax. Filter cases give
// the documents listed; the totals agree between the detailed and the
// consolidated listing and an independent sum; the calculated values as a
// table of cases.
#include "finance_reports/data/listagemcpr.h"
#include "finance_reports/rules/listagemcpr.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

// Takes literals that are known to parse: the parsed result is dereferenced without a test, so a
// text that is no amount must not be passed here.
Currency vLc(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }
// Midnight at the start of a day in March 2026. Every date in the ledger and in the filters comes
// from here, so the day must stay within 1 to 31, or the date is invalid.
QDateTime diaLc(int d) { return QDate(2026, 3, d).startOfDay(); }

// Holds the ledger that all three tests read. The tests insert nothing themselves, so changing one
// record below shifts expected documents and sums in several of them.
class ListagemCprTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Only S1 and S2 are registered. S9, used further down, must stay out of this table,
        // because the difference between the detailed and the consolidated listing rests on it.
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Setor Um'), ('S2', 'Setor Dois')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('HON.1', 'Honorários', 'R', 'F'), "
                  "('DESP', 'Despesas', 'P', 'V')");
        // Nome and Razao differ on purpose, so that the check of cli_ext can tell which of the two
        // the listing shows.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) VALUES ('C1', 'Um', 'Cliente Um', 'C'), "
                  "('F1', 'Forn', 'Fornecedor Um', 'F')");
        db().exec("INSERT INTO rirod_banco (Codigo, Descricao) VALUES ('B1', 'Banco Um')");
        db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'US$', 5)", {{"d", diaLc(1)}});
        //          numdoc tipo status valor    centro moeda  pago
        reg("1", "R", 0, "100", "S1");
        reg("2", "P", 1, "200", "S1");
        reg("3", "R", 2, "300", "S1");
        // Paid 100 on day 5 and 50 twice on day 10, which leaves 200 of 400 open. The two payments
        // on one date test how the running balance treats payments that a date alone can't put in
        // order.
        const int parcelado = reg("4", "P", 3, "400", "S1", "R$", "200", diaLc(10));
        baixa(parcelado, "100", 5, "0", "B1");
        baixa(parcelado, "50", 10, "0", "B2");
        baixa(parcelado, "50", 10, "0", "B3");
        baixa(reg("5", "R", 4, "500", "S2", "R$", "500", diaLc(12)), "500", 12, "0", "B4");
        reg("6", "P", 5, "600", "S1");
        reg("7", "R", 6, "700", "S1");
        reg("8", "P", 7, "800", "S1");
        // Settled in two payments at different rates: 60 x 5 + 40 x 5.5 = 520 in R$. The rate of 5
        // alone would give 500, so the two ways of converting can be told apart.
        const int dolar = reg("9", "R", 4, "100", "S1", "US$", "100", diaLc(15));
        baixa(dolar, "60", 14, "5", "B5", "US$");
        baixa(dolar, "40", 15, "5.5", "B6", "US$");
        rateado = reg("10", "P", 0, "1000", "S1");
        // One tax is NULL and another is 10, so a sum that let NULL through would lose the whole
        // value. Counted as 0, the missing tax gives 1000 + 10 = 1010.
        db().exec("UPDATE Rirod_ContaPR SET Irrf = NULL, CSLL = 10 WHERE Cpr_ident = :i", {{"i", rateado}});
        // The shares 600 and 400 add up to the record's 1000. The second one belongs to the
        // unregistered sector, so the detailed listing shows the first alone.
        db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 600, :o), ('S9', 400, :o)",
                  {{"o", rateado}});
        // The one record whose own sector is unregistered. Its 50 is the whole gap between the two
        // expected grand totals.
        reg("11", "P", 0, "50", "S9");
        // Paid 20 more than its value, which gives the negative balance that some listings show as
        // 0 and others as -20.
        baixa(reg("12", "R", 3, "100", "S1", "R$", "120", diaLc(16)), "120", 16, "0", "B10");
        // No payment date is given although payments exist, so a filter on the record's payment
        // date leaves this record out. Its two rates, 5 and 5.5, cover only 50 of the 100.
        const int duasTaxas = reg("13", "R", 3, "100", "S1", "US$", "50");
        baixa(duasTaxas, "30", 14, "5", "B7", "US$");
        baixa(duasTaxas, "20", 15, "5.5", "B8", "US$");
        // Partly paid at the single rate of 6, which differs from the current rate of 5, so the
        // converted value shows which one was taken: 600 or 500.
        baixa(reg("14", "R", 3, "100", "S1", "US$", "30"), "30", 14, "6", "B9", "US$");
        // Has the status of a settled record but was paid 90 of 100, so 10 is left open after its
        // last payment.
        baixa(reg("15", "R", 4, "100", "S1", "R$", "90", diaLc(17)), "90", 17, "0", "B11");
    }

    // Inserts one record and returns its Cpr_ident, which baixa needs. The type decides the party
    // and the entry type: P gives F1 and DESP, anything else C1 and HON.1. The document number
    // must be numeric, since the due date is day 1 + number: record 1 falls on day 2 and record 15
    // on day 16, so order by due date is numeric order.
    int reg(const char* numdoc, const char* tipo, int status, const char* valor, const char* centro, const char* moeda = "R$",
            const char* pago = "0", const QDateTime& dtBaixa = {})
    {
        // Valor and Valor_Or get the same amount, and the due and acceptance dates the same day.
        // Without a payment date, a typed null is bound rather than an invalid date.
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Valor, Valor_Or, Valor_pg, "
                           "Centro, Moeda, Dt_Vencim, Dt_aceite, Dt_baixa, Irrf, CSLL, COFINS, PIS, ISS, INSS, Obs) VALUES ('FAT', :n, "
                           ":c, :t, :tl, :s, :v, :v, :p, :ce, :m, :dv, :dv, :db, 0, 0, 0, 0, 0, 0, :o) RETURNING Cpr_ident",
                           {{"n", numdoc}, {"c", QString::fromLatin1(*tipo == 'P' ? "F1" : "C1")}, {"t", tipo},
                            {"tl", QString::fromLatin1(*tipo == 'P' ? "DESP" : "HON.1")}, {"s", status}, {"v", vLc(valor).toVariant()},
                            {"p", vLc(pago).toVariant()}, {"ce", centro}, {"m", moeda}, {"dv", diaLc(1 + QString::fromLatin1(numdoc).toInt())},
                            {"db", dtBaixa.isValid() ? QVariant(dtBaixa) : QVariant(QMetaType(QMetaType::QDateTime))},
                            {"o", QStringLiteral("obs ") + QString::fromLatin1(numdoc)}})
            .toInt();
    }

    // Adds one payment and leaves the record as it is: Valor_pg was already set by reg, so the
    // caller must keep the payments adding up to it. The original document, party and sector are
    // the same constants for every payment, so Ident_Cpr is what ties it to its record. R$
    // payments carry the rate 0.
    void baixa(int cpr, const char* valor, int dia, const char* taxa, const char* numdoc, const char* moeda = "R$")
    {
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, Dt_baixa, "
                  "Portador, Ident_Cpr, moeda, dataCambioBX, valorCambioBX) VALUES ('BX', :nd, 'C1', 'R', 'FAT', '1', 'HON.1', :v, "
                  "'S1', :d, 'B1', :c, :m, :d, :t)",
                  {{"nd", numdoc}, {"v", vLc(valor).toVariant()}, {"d", diaLc(dia)}, {"c", cpr}, {"m", moeda},
                   {"t", vLc(taxa).toVariant()}});
    }

    // Starting point of every case: the whole of March by due date, which takes in all records,
    // since they fall due between day 2 and day 16.
    FiltroFinanceiro filtro()
    {
        FiltroFinanceiro f;
        f.FiltroDataIni = diaLc(1);
        f.FiltroDataFim = diaLc(31);
        f.dataUse = 1;
        f.usuario = QStringLiteral("U1");
        return f;
    }

    // Runs the same steps for every test: fill the context, build the SQL for the mode, open it.
    // The filter goes both into the SQL and into the context, so both must come from the same f.
    // Totals per record are collected only when the caller passes an object for them.
    QList<LinhaCpr> abre(const FiltroFinanceiro& f, ModoListagemCpr modo, const QString& perfil = {},
                         TotaisPorRegistroCpr* totais = nullptr)
    {
        ContextoListagemCpr c;
        c.filtro = f;
        c.perfil = perfilListagemCpr(perfil);
        c.multiplasMoedas = true;
        // A fixed day keeps the results independent of the date on which the tests run.
        c.hoje = QDate(2026, 3, 20);
        c.cadastros = LeCadastrosListagemCpr(db());
        // Answers 5 for any currency and date, so a value such as 500 or 20 in the conversion
        // cases shows that this rate was used and not that of a payment.
        c.valorMoeda = [](const QString&, const QDate&) { return Currency(5); };
        AmbienteListagemCpr a;
        const ConsultaCpr q = modo == ModoListagemCpr::Consolidado ? MontaSQLConsolidado(f, a)
                              : modo == ModoListagemCpr::Descontos ? MontaSQLDescontos(f, a)
                                                                   : MontaSQLDetalhado(f, a);
        return AbreConsulta(db(), c, q, totais);
    }

    static QStringList docs(const QList<LinhaCpr>& l)
    {
        QStringList r;
        for (const LinhaCpr& x : l) r << x.Numdoc;
        return r;
    }

    // The field is a member pointer, so one function sums whichever column a test compares. An
    // empty list gives zero.
    static Currency soma(const QList<LinhaCpr>& l, Currency LinhaCpr::*campo)
    {
        Currency t;
        for (const LinhaCpr& x : l) t += x.*campo;
        return t;
    }

    int rateado = 0;
};

TEST_P(ListagemCprTest, FilterCasesGiveTheirDocuments)
{
    // StatusBox counts from 0: item 7 lists statuses 0, 1 and 7, so documents 1, 2, 8 and 10,
    // while item 9 lists statuses 3 and 4. Sorting by document compares text, which puts 12 before
    // 3.
    const struct {
        const char* caso;
        std::function<void(FiltroFinanceiro&)> ajusta;
        ModoListagemCpr modo;
        // Compared with order and repeats included, so the case with one row per payment expects
        // document 4 three times.
        QStringList esperado;
    } casos[] = {
        {"all by due date, unregistered sector left out", [](FiltroFinanceiro&) {}, ModoListagemCpr::Detalhado,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12", "13", "14", "15"}},
        {"consolidated lists the unregistered sector", [](FiltroFinanceiro&) {}, ModoListagemCpr::Consolidado,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},
        {"payables", [](FiltroFinanceiro& f) { f.tipobox = 1; }, ModoListagemCpr::Detalhado, {"2", "4", "6", "8", "10"}},
        {"item 8 takes 1, 2 and its own number", [](FiltroFinanceiro& f) { f.StatusBox = 7; }, ModoListagemCpr::Detalhado,
         {"1", "2", "8", "10"}},
        {"item 10: 4 and 5", [](FiltroFinanceiro& f) { f.StatusBox = 9; }, ModoListagemCpr::Detalhado, {"4", "5", "9", "12", "13", "14", "15"}},
        {"payment date of the record", [](FiltroFinanceiro& f) { f.dataUse = 3; f.FiltroDataIni = diaLc(11); },
         ModoListagemCpr::Detalhado, {"5", "9", "12", "15"}},
        {"payments of the period", [](FiltroFinanceiro& f) { f.dataUse = 5; f.FiltroDataFim = diaLc(12); },
         ModoListagemCpr::Detalhado, {"4", "5"}},
        {"order by document", [](FiltroFinanceiro& f) { f.OrdemBox = 3; f.tipobox = 2; }, ModoListagemCpr::Detalhado,
         {"1", "12", "13", "14", "15", "3", "5", "7", "9"}},
        {"filter currency", [](FiltroFinanceiro& f) { f.DBLookMoedaFiltro = QStringLiteral("US$"); }, ModoListagemCpr::Detalhado,
         {"9", "13", "14"}},
        {"the consolidated listing ignores the filter currency", [](FiltroFinanceiro& f) { f.DBLookMoedaFiltro = QStringLiteral("US$"); f.tipobox = 1; },
         ModoListagemCpr::Consolidado, {"2", "4", "6", "8", "10", "11"}},
        {"apportioned: the registered share only", [](FiltroFinanceiro& f) { f.cbRateio = true; f.tipobox = 1; f.StatusBox = 0; },
         ModoListagemCpr::Detalhado, {"10"}},
        {"partial payments: one row per payment", [](FiltroFinanceiro& f) { f.cbBaixaParcial = true; f.tipobox = 1; f.StatusBox = 3; },
         ModoListagemCpr::Detalhado, {"4", "4", "4"}},
    };
    for (const auto& k : casos) {
        // A fresh filter for each case, so that no setting of one case reaches the next.
        FiltroFinanceiro f = filtro();
        k.ajusta(f);
        EXPECT_EQ(docs(abre(f, k.modo)), k.esperado) << k.caso;
    }
}

TEST_P(ListagemCprTest, DetailedAndConsolidatedTotalsAgreeWithAnIndependentSum)
{
    // Adds the stored amounts without regard to currency, as the listings do while no conversion
    // is asked for. Here that is 5100, and 5150 with the record of sector S9.
    const Currency registrados =
        Currency::fromVariant(db().scalar("SELECT SUM(Valor) FROM Rirod_ContaPR WHERE Centro IN (SELECT Codigo FROM Rirod_Setor)"));
    const Currency todos = Currency::fromVariant(db().scalar("SELECT SUM(Valor) FROM Rirod_ContaPR"));
    EXPECT_EQ(soma(abre(filtro(), ModoListagemCpr::Detalhado), &LinhaCpr::Valor), registrados);
    EXPECT_EQ(soma(abre(filtro(), ModoListagemCpr::Consolidado), &LinhaCpr::Valor), todos);
    FiltroFinanceiro f = filtro();
    f.EditCusto = QStringLiteral("S");
    f.Edit3 = QStringLiteral("nobody");
    // Status 0 and receivables leave no record of the unregistered sector, so the two listings
    // have no reason to differ.
    f.StatusBox = 0;
    f.tipobox = 2;
    EXPECT_EQ(soma(abre(f, ModoListagemCpr::Detalhado), &LinhaCpr::Valor), soma(abre(f, ModoListagemCpr::Consolidado), &LinhaCpr::Valor));
    // Converted per record, then summed per document.
    f = filtro();
    f.StatusBox = 4;
    f.tipobox = 2;
    f.DBLookMoeda = f.DBLookMoedaSimbolo = QStringLiteral("R$");
    // The 1110 is made up of 500, the 520 of the dollar record at its payment rates, and 90 for
    // the record that was settled below its value of 100.
    EXPECT_EQ(soma(abre(f, ModoListagemCpr::Detalhado), &LinhaCpr::Valor), vLc("1110"));
    EXPECT_EQ(soma(abre(f, ModoListagemCpr::Consolidado), &LinhaCpr::Valor), vLc("1110"));
    // The apportioned shares of a record add up to it.
    f = filtro();
    f.cbRateio = true;
    f.cbConsolidado = true;
    const QList<LinhaCpr> c = abre(f, ModoListagemCpr::Consolidado);
    // The consolidated listing keeps the share of the unregistered sector too, so 600 + 400 gives
    // back the full 1000 and the sum over all records is unchanged.
    EXPECT_EQ(soma(c, &LinhaCpr::Valor), todos);
}

TEST_P(ListagemCprTest, CalculatedValuesAsATable)
{
    // Finds the row n, counted from 0, of a document. The count goes down only on a match, because
    // the number is compared first. When there is no such row, a default one comes back.
    const auto linha = [&](const QList<LinhaCpr>& l, const char* numdoc, int n = 0) {
        for (const LinhaCpr& x : l)
            if (x.Numdoc == QLatin1String(numdoc) && n-- == 0) return x;
        return LinhaCpr();
    };
    FiltroFinanceiro f = filtro();
    const QList<LinhaCpr> base = abre(f, ModoListagemCpr::Detalhado);
    const QList<LinhaCpr> merrow = abre(f, ModoListagemCpr::Detalhado, QStringLiteral("Merrow"));
    // Set only after the first two listings were opened, so those stay without taxes and the next
    // two, one for each profile, include them.
    f.Checkirrf = true;
    const QList<LinhaCpr> ret = abre(f, ModoListagemCpr::Detalhado);
    const QList<LinhaCpr> retMerrow = abre(f, ModoListagemCpr::Detalhado, QStringLiteral("Merrow"));
    f = filtro();
    f.cbBaixaParcial = true;
    f.StatusBox = 3;
    // Document 4 has three rows here: 400 - 100 leaves 300, then 250. The third row deducts the
    // earlier date and itself but not the other payment of its own date, so it shows 250 again and
    // not 200.
    const QList<LinhaCpr> parcial = abre(f, ModoListagemCpr::Detalhado);
    f = filtro();
    f.DBLookMoeda = QStringLiteral("R$");
    f.DBLookMoedaSimbolo = QStringLiteral("R$");
    const QList<LinhaCpr> emReais = abre(f, ModoListagemCpr::Detalhado);
    f.DBLookMoeda = f.DBLookMoedaSimbolo = QStringLiteral("US$");
    // The opposite direction divides by the rate: 100 in R$ at 5 gives 20.
    const QList<LinhaCpr> emDolar = abre(f, ModoListagemCpr::Detalhado);
    f = filtro();
    f.cbNaoMostraDesconto = true;
    const QList<LinhaCpr> semDesconto = abre(f, ModoListagemCpr::Detalhado);
    const struct {
        const char* caso;
        LinhaCpr l;
        // Names the field to check, so that one loop can compare different columns of rows taken
        // from different listings.
        Currency LinhaCpr::*campo;
        const char* esperado;
    } casos[] = {
        {"a payable is negative", linha(base, "2"), &LinhaCpr::MValor, "-200"},
        {"a receivable is positive", linha(base, "3"), &LinhaCpr::MValor, "300"},
        {"a payable's balance", linha(base, "4"), &LinhaCpr::Vtot, "-200"},
        {"a negative balance shows 0", linha(base, "12"), &LinhaCpr::Vtot, "0"},
        {"Merrow shows a negative balance", linha(merrow, "12"), &LinhaCpr::Vtot, "-20"},
        {"with a conversion currency too", linha(emReais, "12"), &LinhaCpr::Vtot, "-20"},
        {"balance with the taxes", linha(ret, "10"), &LinhaCpr::Vtot, "-1010"},
        {"Merrow: without the taxes", linha(retMerrow, "10"), &LinhaCpr::Vtot, "-1000"},
        {"withheld, signed", linha(base, "10"), &LinhaCpr::Valor_Ret, "-10"},
        {"gross, signed", linha(base, "10"), &LinhaCpr::ValorT, "-1010"},
        {"a missing tax counts as 0 in the invoice value", linha(base, "10"), &LinhaCpr::ValorFatura, "1010"},
        {"what the last payment left open", linha(base, "15"), &LinhaCpr::MValorTot, "10"},
        {"is no current value when asked", linha(semDesconto, "15"), &LinhaCpr::MValorTot, "0"},
        {"after the first payment", linha(parcial, "4", 0), &LinhaCpr::MValorTot, "-300"},
        {"after the second", linha(parcial, "4", 1), &LinhaCpr::MValorTot, "-250"},
        {"the third, same date: after itself alone", linha(parcial, "4", 2), &LinhaCpr::MValorTot, "-250"},
        {"R$ into R$", linha(emReais, "1"), &LinhaCpr::MValor, "100"},
        {"R$ into US$", linha(emDolar, "1"), &LinhaCpr::MValor, "20"},
        {"settled at two rates, into R$", linha(emReais, "9"), &LinhaCpr::MValor, "520"},
        {"its payments at their rates", linha(emReais, "9"), &LinhaCpr::MValorPg, "520"},
        {"partly paid at two rates: today's rate", linha(emReais, "13"), &LinhaCpr::MValor, "500"},
        {"partly paid at one rate: that rate", linha(emReais, "14"), &LinhaCpr::MValor, "600"},
    };
    for (const auto& k : casos) EXPECT_EQ(k.l.*k.campo, vLc(k.esperado)) << k.caso;
    EXPECT_EQ(linha(base, "10").cli_ext, QStringLiteral("Fornecedor Um"));
    EXPECT_EQ(linha(base, "3").cli_ext, QStringLiteral("Cliente Um"));
    // The group comes from the entry type HON.1 without its last part.
    EXPECT_EQ(linha(base, "1").GrupoLan, QStringLiteral("HON"));
    EXPECT_EQ(linha(base, "8").Status_Cpr_Desc, QStringLiteral("Aguardando Câmbio"));
    EXPECT_EQ(linha(base, "1").C_Obs, QStringLiteral("obs 1"));
}

// Record 4 fills three rows, one for each payment, and a plain sum of the rows counts its value
// three times. The totals per record must not.
TEST_P(ListagemCprTest, VeldenCountsARecordPaidInInstalmentsOnce)
{
    FiltroFinanceiro f = filtro();
    f.cbBaixaParcial = true;
    f.StatusBox = 3;
    f.tipobox = 1;
    for (const char* perfil : {"Velden", "Merrow"}) {
        // Created anew for each profile, so that the amounts of the first run don't add to the
        // second.
        TotaisPorRegistroCpr t;
        const QList<LinhaCpr> l = abre(f, ModoListagemCpr::Detalhado, QString::fromLatin1(perfil), &t);
        ASSERT_EQ(l.size(), 3);
        // The 250 left after the last row, not the 800 that the three rows' balances of 300, 250
        // and 250 add up to.
        EXPECT_EQ(t.atual(), vLc("-250")) << perfil;
        EXPECT_EQ(t.original(), vLc("-400")) << perfil;
        // The rows themselves still carry the full value each, 3 x 400, which shows that the
        // single count is made in the totals and not by blanking rows.
        EXPECT_EQ(soma(l, &LinhaCpr::MValor), vLc("-1200")) << perfil;
    }
}

// Tests declared with TEST_P run only once their suite is instantiated with parameters.
LAVRIX_INSTANTIATE_DB_TEST(ListagemCprTest);

} // namespace
} // namespace lavrix::test
