// The daily cash flow's rebuild over a small ledger, on both engines: each
// scenario's day rows against sums taken apart from the rebuild, the
// manual adjustments kept, the opening balance and its label, a failing
// step and a second connection leaving the table whole, the edits by Id and
// the Dravik merge, and the records behind a day.
#include "finance_reports/data/dadosfluxo.h"
#include "finance_reports/rules/detalhefluxo.h"
#include "finance_reports/rules/edicaofluxo.h"
#include "finance_reports/rules/fluxocaixa.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

#include <functional>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

// Days fall in March 2026 unless a month is given, so diaFx(9) is the eve of the default period
// that periodo() opens on the 10th.
QDate diaFx(int d, int m = 3) { return QDate(2026, m, d); }
// The parse result is dereferenced without a check, so the text has to be a valid amount with a
// point as decimal mark, such as "300.25" or "0.1234".
Currency brlFx(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

class FluxoCaixaTest : public DbTest {
public:
    // A screen test of the same programme may have run the subsystem's
    // registration, whose rebuild of the launch types reads the session's
    // database: these cases install their own.
    void SetUp() override
    {
        DbTest::SetUp();
        instalaAtualFluxDet({});
    }
    // Gives the scenario lambdas a way to run their own SQL, since they hold a FluxoCaixaTest
    // reference instead of running as members of the fixture.
    db::Database& base() { return db(); }
    // Stores one record, with tipo "P" for a payable and "R" for a receivable. Its open amount is
    // valor less pago, and the discount starts at 0. The identity comes back from the insert
    // itself through RETURNING, so a scenario can update that very record afterwards, as the
    // discount case does.
    int cpr(const char* tipo, QDate progr, const char* valor, const char* pago = "0", int status = 0,
            const char* moeda = "R$", const char* unidade = "", const char* centro = "S1", const char* cliente = "C1",
            const char* tipolan = "HON", const char* numdoc = "1")
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Unidade, "
                           "Moeda, Valor, Valor_pg, Dt_Progr, Desconto) VALUES ('FAT', :n, :c, :t, :tl, :s, :ce, :u, :m, :v, "
                           ":p, :d, 0) RETURNING Cpr_ident",
                           {{"n", numdoc}, {"c", cliente}, {"t", tipo}, {"tl", tipolan}, {"s", status}, {"ce", centro},
                            {"u", unidade}, {"m", moeda}, {"v", QVariant::fromValue(brlFx(valor))},
                            {"p", QVariant::fromValue(brlFx(pago))}, {"d", progr.startOfDay()}})
            .toInt();
    }
    // Stores one payment in the account portador. For a transfer, cliente carries the code of the
    // account that receives the money, which is how the scenarios move an amount from B1 to B2.
    void baixa(const char* tipo, const char* tipolan, const char* portador, const char* cliente, QDate dia, const char* valor)
    {
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Centro, "
                  "Dt_baixa, Portador, Valor) VALUES ('FAT', '1', :c, :t, 'FAT', '1', :tl, 'S1', :d, :p, :v)",
                  {{"c", cliente}, {"t", tipo}, {"tl", tipolan}, {"d", dia.startOfDay()}, {"p", portador},
                   {"v", QVariant::fromValue(brlFx(valor))}});
    }
    // Writes a flow row directly, without the rebuild, so Saldo holds what the caller passes and
    // need not agree with Pagar and Receber. The row is returned after the insert because the edit
    // test goes on to address it by its Id.
    DiaFluxo dia(QDate d, const char* pagar, const char* receber, const char* saldo = "0", const char* modPag = "0",
                 const char* modRec = "0", const char* obs = "", const char* unidade = "")
    {
        DiaFluxo r;
        r.Data = d;
        r.Pagar = brlFx(pagar);
        r.Receber = brlFx(receber);
        r.Saldo = brlFx(saldo);
        r.ModPag = brlFx(modPag);
        r.ModRec = brlFx(modRec);
        r.OBS = QString::fromUtf8(obs);
        r.Unidade = QString::fromLatin1(unidade);
        InsereDiaFluxo(db(), r);
        return r;
    }
    ParametrosFluxo periodo(QDate de = diaFx(10), QDate ate = diaFx(20))
    {
        ParametrosFluxo p;
        p.inicio = de;
        p.fim = ate;
        return p;
    }
    // Fixes today at 15 March so that the results do not depend on the clock. The rate callback
    // knows US$ alone, at 5.1, and answers zero for other currencies, which stands for a missing
    // rate.
    AmbienteFluxo ambiente(bool multiplas = false)
    {
        AmbienteFluxo a;
        a.multiplasMoedas = multiplas;
        a.hoje = diaFx(15);
        a.taxaDoDia = [](const QString& m, const QDate&) { return m == QLatin1String("US$") ? brlFx("5.1") : Currency(); };
        return a;
    }
    // "dd Pagar Receber Saldo [OBS]" per row, in date order.
    QStringList dias(const QString& unidade = {})
    {
        QStringList r;
        for (const DiaFluxo& d : LeDiasFluxo(db(), unidade)) {
            // Amounts are shown with two decimals, so 1.6234 reads 1.62; a test that cares about
            // the further digits has to compare the Currency itself. The date is filled in first
            // and the three amounts together after it.
            QString l = QStringLiteral("%1 %2 %3 %4").arg(d.Data.toString(QStringLiteral("dd"))).arg(d.Pagar.toString(2), d.Receber.toString(2), d.Saldo.toString(2));
            if (!d.OBS.isEmpty()) l += QLatin1Char(' ') + d.OBS;
            r << l;
        }
        return r;
    }
    // The open amount of a side programmed on a day, summed apart.
    QString somaAberta(const char* tipo, QDate d)
    {
        // Starts from zero, so a day without open records gives "0.00". Amounts are added as
        // stored, without conversion or unit filter, which makes the sum comparable to a day row
        // when the records are in R$ and no unit is chosen.
        Currency s;
        db::Query q = db().select("SELECT Valor, Valor_pg FROM Rirod_ContaPR WHERE Tipo = :t AND Status < 4 AND Dt_Progr = :d",
                                  {{"t", tipo}, {"d", d.startOfDay()}});
        while (q.next()) s += q.money("Valor") - q.money("Valor_pg");
        return s.toString(2);
    }
};

TEST_P(FluxoCaixaTest, TransferScenarios)
{
    const struct {
        const char* caso;
        // Seeds the tables and may change the period's options. It runs after the tables are
        // emptied and before the transfer, so both the rows and the parameters it sets are what
        // the rebuild sees.
        std::function<void(FluxoCaixaTest&, ParametrosFluxo&)> monta;
        QStringList esperado;
    } casos[] = {
        {"no open record: the carried balance and the opening row only",
         [](FluxoCaixaTest& t, ParametrosFluxo& p) {
             // The row of the 8th is the latest before the 10th: its Pagar of 10 gives way to zero
             // and its balance of 90 moves to Receber. The 40 overdue since the 2nd makes the
             // opening row of the 9th, and 90 + 40 gives the balance 130. The row of the 12th has
             // no record behind it and goes.
             t.dia(diaFx(5), "0", "100", "100");
             t.dia(diaFx(8), "10", "0", "90");
             t.dia(diaFx(12), "5", "0", "85");
             t.cpr("R", diaFx(2), "40");
             p.atraso = ContasEmAtraso::Usar;
         },
         // the latest day before the start carries its balance, the rest goes
         {"08 0.00 90.00 90.00", "09 0.00 40.00 130.00 Saldo Ant de CPR"}},
        {"a payable and a receivable on one day, partly paid, cancelled and paid left out",
         [](FluxoCaixaTest& t, ParametrosFluxo&) {
             t.cpr("P", diaFx(11), "300.25");
             // 1000 - 250.10 leaves 749.90 to receive, and less the 300.25 to pay the balance is
             // 449.65. Status 5 and status 4 are left out, and the record of the 21st lies one day
             // past the period.
             t.cpr("R", diaFx(11), "1000", "250.10", 3);
             t.cpr("R", diaFx(11), "77", "0", 5);
             t.cpr("R", diaFx(11), "88", "88", 4);
             t.cpr("R", diaFx(21), "99");
         },
         {"11 300.25 749.90 449.65"}},
        {"a foreign record at today's rate, and one without a rate as stored",
         [](FluxoCaixaTest& t, ParametrosFluxo&) {
             // The open 80 dollars times 5.1 give 408. The EUR record meets a zero rate and keeps
             // its 50, where multiplying would have wiped it out, so the balance is 408 - 50 =
             // 358.
             t.cpr("R", diaFx(12), "100", "20", 3, "US$");
             t.cpr("P", diaFx(12), "50", "0", 0, "EUR");
         },
         {"12 50.00 408.00 358.00"}},
        {"a second transfer keeps the manual adjustments as the day's only values",
         [](FluxoCaixaTest& t, ParametrosFluxo&) {
             // The stored Receber of 900 is dropped but its manual 30 stays and joins the new
             // record: 200 + 30 = 230. The row of the 13th has neither a manual value nor a
             // record, so it disappears.
             t.dia(diaFx(11), "500", "900", "400", "0", "30");
             t.dia(diaFx(13), "70", "0", "330");
             t.cpr("R", diaFx(11), "200");
         },
         // the carry row (the first) reset to its manual values
         {"11 0.00 230.00 230.00"}},
        {"a table starting after the new start carries nothing",
         [](FluxoCaixaTest& t, ParametrosFluxo&) {
             // The balance of 1000 belongs to a day inside the period, after the 10th, so it is no
             // opening balance. The payable of the 16th therefore starts from zero and ends at
             // -10.
             t.dia(diaFx(15), "0", "1000", "1000");
             t.cpr("P", diaFx(16), "10");
         },
         {"16 10.00 0.00 -10.00"}},
        {"Venc. Após : only overdue items on or after the date",
         [](FluxoCaixaTest& t, ParametrosFluxo& p) {
             // The limit of the 5th is inclusive: the 1000 due on the 1st stays out, while the
             // item of the 5th counts its open 50. Less the payable of 15 the opening is 35.
             t.cpr("R", diaFx(1), "1000");
             t.cpr("R", diaFx(5), "60", "10", 3);
             t.cpr("P", diaFx(6), "15");
             p.atraso = ContasEmAtraso::VencApos;
             p.vencApos = diaFx(5);
         },
         {"09 0.00 35.00 35.00 Saldo Ant de CPR"}},
        {"the opening counts an open item as the days do, whatever its discount",
         [](FluxoCaixaTest& t, ParametrosFluxo& p) {
             const int id = t.cpr("R", diaFx(3), "100", "50", 3);
             t.base().exec("UPDATE Rirod_ContaPR SET Desconto = 10 WHERE Cpr_ident = :id", {{"id", id}});
             p.atraso = ContasEmAtraso::Usar;
         },
         {"09 0.00 50.00 50.00 Saldo Ant de CPR"}},
        {"both options, a negative opening in Receber",
         [](FluxoCaixaTest& t, ParametrosFluxo& p) {
             t.base().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, daempresa) VALUES ('B1', 'Banco', 0), "
                         "('B2', 'Outro', 0), ('X1', 'Cliente', 1)");
             // Payments count when dated before the start, so the 9000 of the 10th stays out, as
             // does the 7000 in X1, whose daempresa is 1. The transfer is recognised in lower case
             // too, and since B1 and B2 both count, its two ends cancel out.
             t.baixa("R", "HON", "B1", "C1", diaFx(1), "100");
             t.baixa("P", "DESP", "B1", "C1", diaFx(2), "30");
             t.baixa("P", "transf", "B1", "B2", diaFx(3), "500");
             t.baixa("R", "HON", "X1", "C1", diaFx(3), "7000");
             t.baixa("R", "HON", "B1", "C1", diaFx(10), "9000");
             t.cpr("P", diaFx(4), "1000");
             p.atraso = ContasEmAtraso::Usar;
             p.saldoBancario = true;
         },
         // 100 - 30 - 500 + 500 (in to B2) - 1000 overdue
         {"09 0.00 -930.00 -930.00 Saldo Ant de Banco e CPR"}},
        {"the bank prefix takes only the account's payments",
         [](FluxoCaixaTest& t, ParametrosFluxo& p) {
             t.base().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, daempresa) VALUES ('B1', 'Banco', 0), ('B2', 'Outro', 0)");
             // With B2 chosen, the 100 received in B1 is ignored and the transfer shows up as 40
             // coming in, although its stored portador is B1. The label without overdue records
             // ends in a space, which dias() keeps.
             t.baixa("R", "HON", "B1", "C1", diaFx(1), "100");
             t.baixa("P", "TRANSF", "B1", "B2", diaFx(3), "40");
             p.saldoBancario = true;
             p.banco = "B2";
         },
         {"09 0.00 40.00 40.00 Saldo Ant de Banco "}},
        {"the unit: its rows and those without one",
         [](FluxoCaixaTest& t, ParametrosFluxo& p) {
             t.cpr("R", diaFx(11), "10", "0", 0, "R$", "U1");
             t.cpr("R", diaFx(11), "20", "0", 0, "R$", "U2");
             t.cpr("R", diaFx(11), "40", "0", 0, "R$", "");
             p.unidade = "U1";
         },
         {"11 0.00 50.00 50.00"}},
    };
    // The four tables are emptied before each case so that no row leaks into the next; the bank
    // accounts must go too, as B1 is inserted by more than one case. The parameters are rebuilt as
    // well, so an option set by one case does not stay on.
    for (const auto& c : casos) {
        db().exec("DELETE FROM Rirod_Fluxo");
        db().exec("DELETE FROM Rirod_ContaPR");
        db().exec("DELETE FROM Rirod_ContPrBx");
        db().exec("DELETE FROM Rirod_Banco");
        ParametrosFluxo p = periodo();
        c.monta(*this, p);
        TransfereFluxo(db(), p, ambiente());
        EXPECT_EQ(dias(p.unidade), c.esperado) << c.caso;
    }
}

TEST_P(FluxoCaixaTest, DayRowsEqualTheOpenAmountsToTheCent)
{
    for (int i = 0; i < 30; ++i) {
        const QDate d = diaFx(10 + i % 5);
        // Multiples of 3 are payables and multiples of 4 are partly paid with status 3. For i = 4
        // this is a receivable of 148.53 on the 14th with 4.28 paid, leaving 144.25. The temporary
        // byte arrays live until the call ends, which keeps the constData() pointers valid.
        cpr(i % 3 ? "R" : "P", d, QByteArray::number(i * 37.13 + 0.01, 'f', 2).constData(),
            QByteArray::number(i % 4 ? 0.0 : i * 1.07, 'f', 2).constData(), i % 4 ? 0 : 3);
    }
    TransfereFluxo(db(), periodo(), ambiente());
    for (const DiaFluxo& d : LeDiasFluxo(db(), {})) {
        EXPECT_EQ(d.Pagar.toString(2), somaAberta("P", d.Data)) << qPrintable(d.Data.toString());
        EXPECT_EQ(d.Receber.toString(2), somaAberta("R", d.Data)) << qPrintable(d.Data.toString());
    }
}

TEST_P(FluxoCaixaTest, ConvertsIntoTheChosenCurrencyWithSeveralCurrencies)
{
    // The stored rate of 5 differs on purpose from the callback's 5.1: the 500.00 expected below
    // shows that the table supplied the rate, as the callback would have given 510.00.
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'US$', 5)", {{"d", diaFx(1).startOfDay()}});
    cpr("R", diaFx(11), "100", "0", 0, "US$");
    cpr("P", diaFx(11), "50", "0", 0, "R$");
    ParametrosFluxo p = periodo();
    p.moedaDestino = "R$";
    TransfereFluxo(db(), p, ambiente(true));
    EXPECT_EQ(dias(), QStringList{"11 50.00 500.00 450.00"});
    EXPECT_EQ(LeDiasFluxo(db(), {}).front().Moeda, "R$");
    // Without a target currency the amounts stay as stored.
    TransfereFluxo(db(), periodo(), ambiente(true));
    EXPECT_EQ(dias(), QStringList{"11 50.00 100.00 50.00"});
}

TEST_P(FluxoCaixaTest, AFailingStepLeavesTheTableAsItWas)
{
    dia(diaFx(11), "1", "2", "1");
    cpr("R", diaFx(12), "10");
    const QStringList antes = dias();
    // The step throws inside the transfer, and the exception must reach the caller with the table
    // unchanged. The empty function is installed again right after, as the throwing one would
    // otherwise still be in place for the cancel check below.
    instalaAtualFluxDet([](db::Database&, const ParametrosFluxo&) { throw std::runtime_error("falhou"); });
    EXPECT_THROW(TransfereFluxo(db(), periodo(), ambiente()), std::runtime_error);
    instalaAtualFluxDet({});
    EXPECT_EQ(dias(), antes);
    // A cancel through the progress leaves it too.
    AmbienteFluxo a = ambiente();
    // Returning false from the progress callback asks the transfer to stop, which it reports as
    // TransferenciaCancelada.
    a.progresso = [](int, int) { return false; };
    EXPECT_THROW(TransfereFluxo(db(), periodo(), a), TransferenciaCancelada);
    EXPECT_EQ(dias(), antes);
}

TEST_P(FluxoCaixaTest, ASecondConnectionWaitsOrFailsAndNeverMixesRows)
{
    cpr("R", diaFx(11), "10");
    db::Database outra = secondConnection();
    // Both connections are driven from one thread, so a wait without limit for the lock would hang
    // the test: the holder could not reach its commit. A limit of 100 ms turns the wait into an
    // error.
    if (outra.engine() == db::Engine::PostgreSQL)
        outra.exec("SET lock_timeout = '100ms'");
    else
        outra.exec("PRAGMA busy_timeout = 100");
    {
        // The lock is taken inside the transaction and held up to the commit, so the other
        // connection's rebuild has to fail in between.
        db::Transaction t(db());
        TravaFluxo(db());
        DiaFluxo d;
        d.Data = diaFx(12);
        d.Receber = 5;
        InsereDiaFluxo(db(), d);
        EXPECT_ANY_THROW(TransfereFluxo(outra, periodo(), ambiente()));
        t.commit();
    }
    // Saldo is 0.00 because the row was written directly and no rebuild has computed it. Once the
    // lock is released, the same call on the second connection succeeds and replaces this row by
    // the record of the 11th.
    EXPECT_EQ(dias(), QStringList{"12 0.00 5.00 0.00"});
    TransfereFluxo(outra, periodo(), ambiente());
    EXPECT_EQ(dias(), QStringList{"11 0.00 10.00 10.00"});
}

TEST_P(FluxoCaixaTest, EditsAddressRowsById)
{
    // Subtracting from "Receber" lowers Receber and ModRec and marks the row.
    DiaFluxo a = dia(diaFx(11), "0", "100");
    // Same date and same amounts as the first row, so the Id is what tells them apart when one is
    // saved and the other deleted.
    DiaFluxo b = dia(diaFx(11), "0", "100");
    AjustaDiaFluxo(a, LadoFluxo::Receber, brlFx("30"), true);
    EXPECT_EQ(a.Receber, brlFx("70"));
    EXPECT_EQ(a.ModRec, brlFx("-30"));
    EXPECT_EQ(a.ins(), "X");
    GravaDiaFluxo(db(), a, false);
    // A second row of the date under another installation stays apart.
    DiaFluxo c;
    c.Data = diaFx(11);
    c.Pagar = 9;
    EXPECT_FALSE(GravaDiaFluxo(db(), c, somaMesmaDataFluxo("Merrow")).somado);
    EXPECT_EQ(dias(), (QStringList{"11 0.00 70.00 0.00", "11 0.00 100.00 0.00", "11 9.00 0.00 0.00"}));
    ApagaDiaFluxo(db(), b.Id);
    EXPECT_EQ(dias(), (QStringList{"11 0.00 70.00 0.00", "11 9.00 0.00 0.00"}));
    // Dravik sums into the first row of the date and joins the observations.
    db().exec("DELETE FROM Rirod_Fluxo");
    dia(diaFx(12), "1.5", "2", "0", "0", "0", "primeiro;");
    DiaFluxo n;
    n.Data = diaFx(12);
    // Four decimals check that the merge adds without rounding: 1.5 + 0.1234 = 1.6234. The first
    // note already ends in a semicolon, and the joined text shows just that one.
    n.Pagar = brlFx("0.1234");
    n.Receber = 3;
    n.OBS = "segundo";
    const GravacaoDiaFluxo g = GravaDiaFluxo(db(), n, somaMesmaDataFluxo("Dravik"));
    EXPECT_TRUE(g.somado);
    EXPECT_EQ(g.mensagem, "Já existe um cadastro nessa mesma data. Os dados serão somados ao registro já existente.");
    ASSERT_EQ(LeDiasFluxo(db(), {}).size(), 1u);
    EXPECT_EQ(LeDiasFluxo(db(), {}).front().Pagar, brlFx("1.6234"));
    EXPECT_EQ(dias(), QStringList{"12 1.62 5.00 0.00 primeiro;segundo"});
    // Zeroing with a unit takes that unit's rows and those without one.
    db().exec("DELETE FROM Rirod_Fluxo");
    dia(diaFx(1), "0", "1", "0", "0", "0", "", "U1");
    dia(diaFx(1), "0", "2", "0", "0", "0", "", "U2");
    dia(diaFx(1), "0", "3");
    ZeraFluxo(db(), "U1");
    EXPECT_EQ(dias(), QStringList{"01 0.00 2.00 0.00"});
}

TEST_P(FluxoCaixaTest, TheRecordsBehindADay)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) VALUES ('C1', 'Um', 'Cliente Um Ltda', 'C')");
    db().exec("INSERT INTO RIROD_BLOQUEIOTIPOLAN (USUARIO, TIPOLAN) VALUES ('U1', 'BLOQ')");
    cpr("R", diaFx(11), "100", "0", 0, "R$", "", "S1", "C1", "HON", "A");
    // This record's client has no registration, so its name reads "Nao Encontrado". It is expected
    // ahead of "A" although inserted later. The next three rows stay out: a blocked launch type,
    // the other side and another day.
    cpr("R", diaFx(11), "500", "100", 3, "R$", "", "S1", "ZZ", "HON", "B");
    cpr("R", diaFx(11), "900", "0", 0, "R$", "", "S1", "C1", "BLOQ", "C");
    cpr("P", diaFx(11), "700");
    cpr("R", diaFx(12), "800");
    ConsultaDetalheFluxo c;
    c.lado = "R";
    c.data = diaFx(11);
    c.usuario = "U1";
    const std::vector<DetalheCprFluxo> l = DetalheFluxo(db(), c);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].Numdoc, "B");
    EXPECT_EQ(l[1].Numdoc, "A");
    EXPECT_EQ(CliFOr(db(), l[0].Cliente), "Nao Encontrado");
    EXPECT_EQ(CliFOr(db(), l[1].Cliente), "Cliente Um Ltda");
    EXPECT_EQ(Status_ext(l[0].Status), "Baixado Parcial");
    // Works on a copy, so the discount does not reach the list that the panel sums below. The
    // current value is 100 - 12.5 = 87.5.
    DetalheCprFluxo desc = l[1];
    desc.Desconto = brlFx("12.5");
    EXPECT_EQ(Vatual(desc), brlFx("87.5"));
    DiaFluxo d;
    d.Receber = 450;
    d.ModRec = 20;
    // The day's value is the open 100 + 400 = 500. The flow without its manual part is 450 - 20 =
    // 430, and the difference of 70 is what the records hold beyond the flow row.
    const PainelDetalheFluxo p = PainelDetalhe(l, d, false);
    EXPECT_EQ(p.valorNoDia, 500);
    EXPECT_EQ(p.inseridoNoCpr, 70);
    // An empty detail: |0 - (flow - manual)|.
    EXPECT_EQ(PainelDetalhe({}, d, false).inseridoNoCpr, 430);
}

LAVRIX_INSTANTIATE_DB_TEST(FluxoCaixaTest);

} // namespace
} // namespace lavrix::test
