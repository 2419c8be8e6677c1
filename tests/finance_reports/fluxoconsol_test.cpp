// The consolidated cash flow on both engines over one fixture: a
// three-level launch-type tree holding "3.1.1" and "3.1.10", payments and
// records dated differently in each mode's columns, transfers, two units, a
// record without unit and dollar amounts. The eight profile x mode rows
// against sums taken apart from the fixture, the boxes counting each row
// once, the filters, the conversion, the drill-down decisions and the
// detail rows.
#include "finance_reports/data/dadosfluxoconsol.h"
#include "finance_reports/rules/fluxoconsol.h"
#include "support/dbtest.h"

#include <map>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

// The hour matters for one payment, dated the 30th at 23:00: it has to count in June, so the
// period must take in the whole of its last day.
QDateTime jun(int d, int h = 0) { return QDateTime(QDate(2026, 6, d), QTime(h, 0)); }
QDateTime mai(int d) { return QDateTime(QDate(2026, 5, d), QTime(0, 0)); }
QDateTime jul(int d) { return QDateTime(QDate(2026, 7, d), QTime(0, 0)); }
Currency rs(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// A payment with three dates, because the modes differ in which one places it in the period. An
// invalid concil is stored as NULL and stands for a payment not yet reconciled.
struct BaixaFx {
    const char* tipo;
    const char* tipolan;
    const char* valor;
    QDateTime compet, baixa, concil;
    const char* unidade;
    const char* moeda;
};
// A record with its two candidate dates, acceptance and programming. What it still owes is valor
// less pago, and status decides whether a mode counts it.
struct CprFx {
    const char* tipo;
    const char* tipolan;
    const char* valor;
    const char* pago;
    int status;
    QDateTime aceite, progr;
    const char* unidade;
    const char* moeda;
};

// SetUp stores these rows and aparte() sums them, so a changed row moves both sides of that
// comparison. The figures written out in the other tests do not follow and have to be worked out
// again by hand.
const std::vector<BaixaFx>& baixasFx()
{
    static const std::vector<BaixaFx> v = {
        {"P", "3.1.1", "100.10", jun(5), jul(2), jun(6), "U1", "R$"},
        {"P", "3.1.10", "50.05", jun(10), jun(10), jul(1), "", "R$"},
        {"R", "3.1.1", "30", mai(30), jun(3), jun(3), "U2", "R$"},
        {"P", "3.2", "20", jun(7), jun(7), jun(7), "U1", "R$"},
        {"R", "4.1", "1000", jun(15), jun(16), QDateTime(), "U1", "R$"},
        {"P", "TRANSF", "500", jun(2), jun(2), jun(2), "U1", "R$"},
        {"R", "TRANSF", "500", jun(2), jun(2), jun(2), "U1", "R$"},
        {"R", "4.1", "200.33", jun(30, 23), jun(30), jun(30), "U2", "R$"},
        {"R", "4.1", "2", jun(20), mai(31), jun(20), "U1", "US$"},
    };
    return v;
}

// The dates fall on both sides of June on purpose: the 400 is accepted in May but programmed for
// June, and the first row is accepted in June but programmed for July. A mode that read the wrong
// column would give another sum.
const std::vector<CprFx>& cprsFx()
{
    static const std::vector<CprFx> v = {
        {"P", "3.1.1", "300", "100", 3, jun(4), jul(5), "U1", "R$"},
        {"P", "3.1.10", "80", "0", 0, jun(20), jun(21), "U2", "R$"},
        {"R", "4.1", "400", "0", 1, mai(20), jun(10), "U1", "R$"},
        {"R", "4.1", "250", "250", 4, jun(8), jun(8), "U1", "R$"},
        {"P", "TRANSF", "70", "0", 0, jun(3), jun(3), "U1", "R$"},
        {"P", "3.2", "40", "0", 2, jun(9), jun(9), "U1", "R$"},
        {"R", "4.1", "60", "0", 0, jun(12), jun(12), "", "R$"},
        {"R", "4.1", "10", "0", 0, jun(14), jun(14), "U2", "US$"},
    };
    return v;
}

class FluxoConsolTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Empties the launch types first, so that the rows of a result can come from the codes
        // below and no others.
        db().exec("DELETE FROM Rirod_Tipolan");
        // The hierarchy lies in the text of the code, which makes "3.1.1" a prefix of "3.1.10" as
        // well as its sibling. The filters rest on two exceptions: "3.2" is the inactive type and
        // "3.1.1" the one with fixed cost.
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Ativo, Custo) VALUES ('3.', 'Despesas', 1, 'V'), "
                  "('3.1.', 'Pessoal', 1, 'V'), ('3.1.1', 'Salários', 1, 'F'), ('3.1.10', 'Bônus', 1, 'V'), "
                  "('3.2', 'Aluguel', 0, 'V'), ('4.', 'Receitas', 1, 'V'), ('4.1', 'Honorários', 1, 'V'), "
                  "('5.1', 'Sem movimento', 1, 'V'), ('TRANSF', 'Transferências', 1, 'V')");
        db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Unidade Um'), ('U2', 'Unidade Dois')");
        // A single rate from 1 May, 5 per dollar, serves the conversions made at today's rate,
        // with today fixed by filtro() at 15 June.
        db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'US$', 5)", {{"d", mai(1)}});
        // The counter runs on through both loops, so payments get the numbers 1 to 9 and records
        // 10 to 17. No payment therefore refers to a record, which the conversion test relies on.
        int n = 0;
        // Dollar payments carry their own rate of 4, unlike the 5 in the rate table, so a
        // converted sum shows which of the two was used. Payments in R$ store a rate of 0.
        for (const BaixaFx& b : baixasFx())
            db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
                      "Dt_baixa, Dt_Compet, DT_Concil, Portador, Unidade, moeda, dataCambioBX, valorCambioBX, Obs) VALUES "
                      "('FAT', :n, 'C1', :t, 'FAT', :n, :tl, :v, 'S1', :db, :dc, :dk, 'B1', :u, :m, :dc, :tx, 'obs')",
                      {{"n", QString::number(++n)}, {"t", b.tipo}, {"tl", b.tipolan}, {"v", QVariant::fromValue(rs(b.valor))},
                       {"db", b.baixa}, {"dc", b.compet}, {"dk", b.concil.isValid() ? QVariant(b.concil) : QVariant()},
                       {"u", b.unidade}, {"m", b.moeda}, {"tx", QVariant::fromValue(Currency(QLatin1String(b.moeda) == "US$" ? 4 : 0))}});
        // The due date takes the programming date, so the detail rows, dated by Dt_Vencim, can be
        // checked against progr.
        for (const CprFx& c : cprsFx())
            db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Unidade, Moeda, Valor, "
                      "Valor_pg, Dt_aceite, Dt_Progr, Dt_Vencim, Desconto, Portador) VALUES ('NF', :n, 'C1', :t, :tl, :s, 'S1', :u, "
                      ":m, :v, :p, :da, :dp, :dp, 0, 'B1')",
                      {{"n", QString::number(++n)}, {"t", c.tipo}, {"tl", c.tipolan}, {"s", c.status}, {"u", c.unidade},
                       {"m", c.moeda}, {"v", QVariant::fromValue(rs(c.valor))}, {"p", QVariant::fromValue(rs(c.pago))},
                       {"da", c.aceite}, {"dp", c.progr}});
    }
    // The whole of June without unit, sector or currency. The user "U1" shares its text with a
    // unit code but is matched against the blocked launch types, not the units.
    FiltroFluxoConsol filtro(ModoDataConsol modo)
    {
        FiltroFluxoConsol f;
        f.inicio = QDate(2026, 6, 1);
        f.fim = QDate(2026, 6, 30);
        f.modo = modo;
        f.usuario = QStringLiteral("U1");
        f.hoje = QDate(2026, 6, 15);
        return f;
    }
    // Shows an empty amount as "-" and a zero as "0.00", since a mode without realised columns
    // must leave them empty and not at zero.
    static QString texto(const std::optional<Currency>& v) { return v ? v->toString(2) : QStringLiteral("-"); }
    QStringList linhas(const ResultadoFluxoConsol& r)
    {
        QStringList l;
        for (const LinhaFluxoConsol& x : r.linhas)
            l << QStringLiteral("%1 %2 %3 %4 %5").arg(x.Codigo, texto(x.Pagar), texto(x.Receber), texto(x.APagar), texto(x.AReceber));
        return l;
    }
    // Sums taken apart from the fixture: the payments dated in June by the
    // column, the records by theirs with a status up to the maximum.
    static bool emJunho(const QDateTime& d) { return d.isValid() && d.date().month() == 6; }
    // The maps hold sums by code and include what lies under each prefix, so adding their entries
    // up would count a row several times. The four totals take each counted row once.
    struct Somas {
        std::map<QString, Currency> pagar, receber, aPagar, aReceber;
        Currency pagos, recebidos, totalAPagar, totalAReceber;
    };
    Somas aparte(const RegraModoConsol& r)
    {
        Somas s;
        const QStringList codigos{"3.", "3.1.", "3.1.1", "3.1.10", "3.2", "4.", "4.1", "5.1"};
        for (const BaixaFx& b : baixasFx()) {
            // A mode without a payment column skips the payments altogether. Transfers are left
            // out here and below, because they move money between accounts and belong to no row or
            // box.
            if (!r.baixa || QLatin1String(b.tipolan) == "TRANSF") continue;
            // Picks the date by which the mode places a payment. One not yet reconciled has an
            // invalid date, which emJunho() rejects.
            const QDateTime d = *r.baixa == DataBaixaConsol::Competencia ? b.compet : *r.baixa == DataBaixaConsol::Baixa ? b.baixa : b.concil;
            if (!emJunho(d)) continue;
            const bool p = QLatin1String(b.tipo) == "P";
            (p ? s.pagos : s.recebidos) += rs(b.valor);
            // A payment of "3.1.10" is added under "3.", "3.1.", "3.1.1" and "3.1.10", but went
            // into the total just once above.
            for (const QString& c : codigos)
                if (QString::fromLatin1(b.tipolan).startsWith(c)) (p ? s.pagar : s.receber)[c] += rs(b.valor);
        }
        for (const CprFx& x : cprsFx()) {
            if (!r.cpr || QLatin1String(x.tipolan) == "TRANSF" || x.status > r.statusMaximo) continue;
            if (!emJunho(*r.cpr == DataCprConsol::Aceite ? x.aceite : x.progr)) continue;
            const bool p = QLatin1String(x.tipo) == "P";
            // For the first record this is 300 - 100 = 200. Dollar amounts are added at face
            // value, as the tests that use these sums choose no target currency.
            const Currency aberto = rs(x.valor) - rs(x.pago);
            (p ? s.totalAPagar : s.totalAReceber) += aberto;
            for (const QString& c : codigos)
                if (QString::fromLatin1(x.tipolan).startsWith(c)) (p ? s.aPagar : s.aReceber)[c] += aberto;
        }
        return s;
    }
};

TEST_P(FluxoConsolTest, CompetenceWithOpenRecordsSumsByPrefixAndTheBoxesCountOnce)
{
    // Payments go by competence: 100.10 + 50.05 + 20 = 170.15 under "3.", while the 30 received in
    // May is out. Records go by acceptance: 200 + 80 + 40 = 320 to pay and 60 + 10 = 70 to
    // receive, without the 400 of May and the settled 250. The dollars are added unconverted.
    const ResultadoFluxoConsol r = CalculaFluxoConsol(db(), filtro(ModoDataConsol::CompComCpr));
    // "3.1.1" also holds "3.1.10"; "5.1" without amounts and "TRANSF" are no rows.
    EXPECT_EQ(linhas(r), (QStringList{"3. 170.15 0.00 320.00 0.00", "3.1. 150.15 0.00 280.00 0.00", "3.1.1 150.15 0.00 280.00 0.00",
                                      "3.1.10 50.05 0.00 80.00 0.00", "3.2 20.00 0.00 40.00 0.00", "4. 0.00 1202.33 0.00 70.00",
                                      "4.1 0.00 1202.33 0.00 70.00"}));
    // Each payment and record once: the leaf rows would count 3.1.10 twice (220.20).
    EXPECT_EQ(r.resumo.pagos.toString(2), "170.15");
    EXPECT_EQ(r.resumo.aPagar.toString(2), "320.00");
    EXPECT_EQ(r.resumo.recebidos.toString(2), "1202.33");
    EXPECT_EQ(r.resumo.aReceber.toString(2), "70.00");
    // What came in and is due, less what went out and is owed: 1202.33 + 70 - 170.15 - 320 =
    // 782.18.
    EXPECT_EQ(r.resumo.diferenca().toString(2), "782.18");
    const LinhaFluxoConsol& l = r.linhas.front();
    // The row adds paid and open amounts on the paying side, 170.15 + 320 = 490.15. With nothing
    // to receive, its balance is that sum with the sign turned.
    EXPECT_EQ(l.Totalpg().toString(2), "490.15");
    EXPECT_EQ(l.Saldo_linha().toString(2), "-490.15");
    // The indent grows by eight spaces for each level below the top. The closing dot of "3.1."
    // opens no further level, so it gets 8 and "3.1.10" gets 16.
    EXPECT_EQ(DescExt2Consol("3.1.10", "Bônus"), QString(16, ' ') + "Bônus");
    EXPECT_EQ(DescExt2Consol("3.1.", "Pessoal"), QString(8, ' ') + "Pessoal");
}

TEST_P(FluxoConsolTest, EveryProfileAndModeRowAgainstSumsTakenApart)
{
    struct Caso {
        bool dravik;
        int item;
        const char* construtor;
    };
    const Caso casos[] = {{false, 0, "atualfluxdet"}, {false, 1, "atualfluxdet"},         {false, 2, "atualfluxdetCPR"},
                          {false, 3, "atualfluxdetSomenteCPR"}, {false, 4, "atualfluxdet"}, {true, 0, "atualfluxdet"},
                          {true, 1, "atualfluxdetCPR"},  {true, 2, "atualfluxprog"}};
    for (const Caso& c : casos) {
        // The same item number means different modes in the two profiles: item 1 is built by
        // "atualfluxdet" in one and by "atualfluxdetCPR" in the other.
        const ModoDataConsol modo = modoDoItemConsol(c.dravik, c.item);
        const RegraModoConsol regra = regraModoConsol(modo);
        SCOPED_TRACE(std::string(c.dravik ? "Dravik " : "") + std::to_string(c.item));
        EXPECT_STREQ(regra.construtor, c.construtor);
        const ResultadoFluxoConsol r = CalculaFluxoConsol(db(), filtro(modo));
        // The expected sums follow the date columns and the status limit held in the rule, so a
        // changed rule changes them too.
        const Somas s = aparte(regra);
        QStringList esperado;
        for (const QString& codigo : QStringList{"3.", "3.1.", "3.1.1", "3.1.10", "3.2", "4.", "4.1", "5.1"}) {
            // A code without movement has no entry in the map and counts as zero; find() is used
            // because the maps are const.
            const auto v = [&](const std::map<QString, Currency>& m) {
                auto it = m.find(codigo);
                return it == m.end() ? Currency() : it->second;
            };
            const Currency p = v(s.pagar), rc = v(s.receber), ap = v(s.aPagar), ar = v(s.aReceber);
            // Which zeros remove a row depends on the mode. Under RealizadosZero a type with open
            // records but no payments goes, under AbertosZero one with payments but nothing open
            // goes, and otherwise the four amounts must be zero together.
            const bool fica = regra.descarte == RegraModoConsol::Descarte::RealizadosZero ? !(p.isZero() && rc.isZero())
                              : regra.descarte == RegraModoConsol::Descarte::AbertosZero  ? !(ap.isZero() && ar.isZero())
                                                                                           : !(p.isZero() && rc.isZero() && ap.isZero() && ar.isZero());
            if (!fica) continue;
            const QString realizado = regra.realizadoVazio ? QStringLiteral("- -") : p.toString(2) + ' ' + rc.toString(2);
            esperado << codigo + ' ' + realizado + ' ' + ap.toString(2) + ' ' + ar.toString(2);
        }
        // The lists are compared in order, so this also fixes the rows' sequence by code, parents
        // before their children.
        EXPECT_EQ(linhas(r), esperado);
        EXPECT_EQ(r.resumo.pagos, s.pagos);
        EXPECT_EQ(r.resumo.recebidos, s.recebidos);
        EXPECT_EQ(r.resumo.aPagar, s.totalAPagar);
        EXPECT_EQ(r.resumo.aReceber, s.totalAReceber);
        for (const LinhaFluxoConsol& l : r.linhas) EXPECT_NE(l.Codigo, "TRANSF");
    }
    // "Somente CPR": the realised columns empty, the totals the open amounts.
    const ResultadoFluxoConsol so = CalculaFluxoConsol(db(), filtro(ModoDataConsol::SomenteCpr));
    // Stops the test when there are no rows, since front() on an empty list is undefined
    // behaviour. The total then has to treat the missing paid amount as nothing and equal the open
    // one.
    ASSERT_FALSE(so.linhas.empty());
    EXPECT_FALSE(so.linhas.front().Pagar.has_value());
    EXPECT_EQ(so.linhas.front().Totalpg(), *so.linhas.front().APagar);
}

TEST_P(FluxoConsolTest, ActiveTypesWithEveryCostInEveryModeAndTheFilters)
{
    for (bool dravik : {false, true})
        for (int item = 0; item < (dravik ? 3 : 5); ++item) {
            // The item count differs by profile, five against three, and the loop visits each mode
            // because the activity filter has to hold whichever date columns are read.
            FiltroFluxoConsol f = filtro(modoDoItemConsol(dravik, item));
            f.ativo = AtivoConsol::Ativo;
            f.custo = TipoCustoConsol::Todos;
            const ResultadoFluxoConsol r = CalculaFluxoConsol(db(), f);
            for (const LinhaFluxoConsol& l : r.linhas) EXPECT_NE(l.Codigo, "3.2") << dravik << item;
        }
    FiltroFluxoConsol f = filtro(ModoDataConsol::CompComCpr);
    // "3.2" stands alone: its parent "3." is active and gives no row of its own here. The cost
    // filter below behaves otherwise and keeps the parents, with the sums of the types that pass.
    f.ativo = AtivoConsol::Inativo;
    EXPECT_EQ(linhas(CalculaFluxoConsol(db(), f)), QStringList{"3.2 20.00 0.00 40.00 0.00"});
    // Fixed costs: "3.1.1" only, its own amounts (3.1.10 is variable).
    f = filtro(ModoDataConsol::CompComCpr);
    f.custo = TipoCustoConsol::Fixo;
    EXPECT_EQ(linhas(CalculaFluxoConsol(db(), f)),
              (QStringList{"3. 100.10 0.00 200.00 0.00", "3.1. 100.10 0.00 200.00 0.00", "3.1.1 100.10 0.00 200.00 0.00"}));
    // A unit: its rows and those without a unit.
    f = filtro(ModoDataConsol::CompComCpr);
    // Without a unit are the payment of 50.05 and the record of 60. They join U2's own 200.33, 80
    // and 10, so "4.1" has 60 + 10 = 70 open, while U1's rows stay out.
    f.unidade = QStringLiteral("U2");
    EXPECT_EQ(linhas(CalculaFluxoConsol(db(), f)),
              (QStringList{"3. 50.05 0.00 80.00 0.00", "3.1. 50.05 0.00 80.00 0.00", "3.1.1 50.05 0.00 80.00 0.00",
                           "3.1.10 50.05 0.00 80.00 0.00", "4. 0.00 200.33 0.00 70.00", "4.1 0.00 200.33 0.00 70.00"}));
    // The user's blocked launch type is left out.
    db().exec("INSERT INTO RIROD_BLOQUEIOTIPOLAN (USUARIO, TIPOLAN) VALUES ('U1', '3.1.10')");
    f = filtro(ModoDataConsol::CompComCpr);
    const ResultadoFluxoConsol b = CalculaFluxoConsol(db(), f);
    // Blocking "3.1.10" also takes its amounts out of the codes above it: "3.1.1" falls from
    // 150.15 to 100.10. The box follows with 100.10 + 20 = 120.10.
    EXPECT_EQ(linhas(b).at(2), "3.1.1 100.10 0.00 200.00 0.00");
    EXPECT_EQ(b.resumo.pagos.toString(2), "120.10");
}

TEST_P(FluxoConsolTest, UsarRateioSumsTheApportionedShares)
{
    // The first payment (3.1.1, 100.10 in S1) split between S2 and S3; the
    // first record (300 less 100 paid) between S2 and S3 likewise.
    const QVariant baixa = db().scalar("SELECT MIN(B_Ident) FROM Rirod_ContPrBx WHERE Tipolan = '3.1.1' AND Tipo = 'P'");
    db().exec("INSERT INTO Rirod_Rateio_CB_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S2', 60.10, :b), ('S3', 40, :b)", {{"b", baixa}});
    const QVariant registro = db().scalar("SELECT MIN(Cpr_ident) FROM Rirod_ContaPR WHERE Tipolan = '3.1.1'");
    db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S2', 250, :c), ('S3', 50, :c)", {{"c", registro}});
    FiltroFluxoConsol f = filtro(ModoDataConsol::CompComCpr);
    // Without apportionment the sector is compared with the row's own Centro, which is S1
    // throughout the fixture, so S2 finds nothing even though shares for it exist.
    f.setor = QStringLiteral("S2");
    EXPECT_TRUE(CalculaFluxoConsol(db(), f).linhas.empty());
    f.rateio = true;
    // The share's value; its open amount is the share less its own part of
    // what the record paid (100 over 250 and 50: 83.33, the last 16.67).
    EXPECT_EQ(linhas(CalculaFluxoConsol(db(), f)),
              (QStringList{"3. 60.10 0.00 166.67 0.00", "3.1. 60.10 0.00 166.67 0.00", "3.1.1 60.10 0.00 166.67 0.00"}));
    // The other share owes the rest: the two add up to the record's 200.00 open, none below zero.
    f.setor = QStringLiteral("S3");
    EXPECT_EQ(linhas(CalculaFluxoConsol(db(), f)),
              (QStringList{"3. 40.00 0.00 33.33 0.00", "3.1. 40.00 0.00 33.33 0.00", "3.1.1 40.00 0.00 33.33 0.00"}));
    // Every sector: the shares add up to the whole payment.
    f.setor.clear();
    // The two shares give 60.10 + 40 = 100.10. Payments that have no shares still count in full,
    // and 50.05 + 20 brings the box to 170.15, the same as without apportionment.
    EXPECT_EQ(CalculaFluxoConsol(db(), f).resumo.pagos.toString(2), "170.15");
}

TEST_P(FluxoConsolTest, TheConversionTakesEachRateAndDropsTypesWithoutAmounts)
{
    FiltroFluxoConsol f = filtro(ModoDataConsol::CompComCpr);
    f.moeda = QStringLiteral("R$");
    // In the receivable rows 1000 + 200.33 + 8 = 1208.33 and 60 + 50 = 110. Under "3." the open
    // sum rises from 320 to 420 because the first record now counts its gross 300.
    const ResultadoFluxoConsol r = CalculaFluxoConsol(db(), f);
    // 4.1: the dollar payment at its own rate (2 x 4), the dollar record at
    // today's (10 x 5); the partly paid 3.1.1 (status 3) less its payments
    // (none stored against it: the gross amount); status 4 counts 0.
    EXPECT_EQ(linhas(r), (QStringList{"3. 170.15 0.00 420.00 0.00", "3.1. 150.15 0.00 380.00 0.00", "3.1.1 150.15 0.00 380.00 0.00",
                                      "3.1.10 50.05 0.00 80.00 0.00", "3.2 20.00 0.00 40.00 0.00", "4. 0.00 1208.33 0.00 110.00",
                                      "4.1 0.00 1208.33 0.00 110.00"}));
    // "Somente CPR" converted: the fully paid record counts 0; 5.1 has nothing and goes.
    f.modo = ModoDataConsol::SomenteCpr;
    const ResultadoFluxoConsol so = CalculaFluxoConsol(db(), f);
    // The 110.00 is 60 + 10 x 5. The 400 programmed for June is absent since it was accepted in
    // May, so this mode dates its records by acceptance.
    EXPECT_EQ(linhas(so).last(), "4.1 - - 0.00 110.00");
}

TEST_P(FluxoConsolTest, TheDrillDownDecisionsAndTheDetailRows)
{
    LinhaFluxoConsol l;
    l.Pagar = Currency(10);
    l.Receber = Currency();
    l.APagar = Currency(5);
    l.AReceber = Currency();
    // Modes that show one kind of row go straight to it, even though this line has both a paid and
    // an open amount. The question comes up in the combined modes, and there too it is dropped
    // once one of the two kinds is zero.
    EXPECT_EQ(origemDetalheConsol(ModoDataConsol::Competencia, l), OrigemDetalheConsol::Baixas);
    EXPECT_EQ(origemDetalheConsol(ModoDataConsol::DravikProgramacao, l), OrigemDetalheConsol::Baixas);
    EXPECT_EQ(origemDetalheConsol(ModoDataConsol::SomenteCpr, l), OrigemDetalheConsol::ContasAbertas);
    EXPECT_EQ(origemDetalheConsol(ModoDataConsol::CompComCpr, l), OrigemDetalheConsol::Pergunta);
    EXPECT_EQ(origemDetalheConsol(ModoDataConsol::DravikCompetencia, l), OrigemDetalheConsol::Pergunta);
    l.APagar = Currency();
    EXPECT_EQ(origemDetalheConsol(ModoDataConsol::CompComCpr, l), OrigemDetalheConsol::Baixas);
    l.APagar = Currency(5);
    l.Pagar = Currency();
    EXPECT_EQ(origemDetalheConsol(ModoDataConsol::CompComCpr, l), OrigemDetalheConsol::ContasAbertas);
    // A side is chosen when exactly one amount is above zero. With both or neither the answer is
    // empty text, and a negative amount does not count as a side: -1 against 2 gives "R".
    EXPECT_EQ(ladoDetalheConsol(Currency(), Currency()), "");
    EXPECT_EQ(ladoDetalheConsol(Currency(1), Currency(2)), "");
    EXPECT_EQ(ladoDetalheConsol(Currency(1), Currency()), "P");
    EXPECT_EQ(ladoDetalheConsol(Currency(-1), Currency(2)), "R");

    // The payments behind "3.1.1" by competence: its own and 3.1.10's,
    // largest first, dated by the column the row was computed with.
    FiltroFluxoConsol f = filtro(ModoDataConsol::CompComCpr);
    // The prefix works as in the rows, so the two payments add up to the 150.15 shown for "3.1.1"
    // and the detail agrees with the figure it opens from.
    const auto b = MostraBaixasDetalhe(db(), f, QStringLiteral("3.1.1"), QStringLiteral("P"), QStringLiteral("R$"));
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].Valor.toString(2), "100.10");
    // The field Dt_baixa carries the competence date here, 5 June, although the payment itself is
    // stored with 2 July.
    EXPECT_EQ(b[0].Dt_baixa, QDate(2026, 6, 5));
    EXPECT_EQ(b[1].Tipolan, "3.1.10");
    EXPECT_EQ(b[0].moedaRel, "R$");
    EXPECT_EQ(b[0].lk_unidade, "Unidade Um");
    // By payment date the same payment carries its Dt_baixa, and 3.1.1's is July.
    f.modo = ModoDataConsol::DravikProgramacao;
    const auto bp = MostraBaixasDetalhe(db(), f, QStringLiteral("3.1.1"), QStringLiteral("P"), QStringLiteral("R$"));
    ASSERT_EQ(bp.size(), 1u);
    EXPECT_EQ(bp[0].Dt_baixa, QDate(2026, 6, 10));
    // The open records of "4.1": by acceptance date, below status 4, Dt_Vencim as the date.
    f.modo = ModoDataConsol::CompComCpr;
    // The parent code "4." reaches the records of "4.1". The 400 accepted in May and the settled
    // 250 stay out, which leaves 60 and 10, matching the 70.00 of the row.
    const auto a = MostraContasAbertasDetalhe(db(), f, QStringLiteral("4."), QStringLiteral("R"), QStringLiteral(" "));
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].Valor.toString(2), "60.00");
    EXPECT_EQ(a[0].Dt_baixa, QDate(2026, 6, 12));
    EXPECT_EQ(a[1].Valor.toString(2), "10.00");
    f.moeda = QStringLiteral("R$");
    const auto ac = MostraContasAbertasDetalhe(db(), f, QStringLiteral("4."), QStringLiteral("R"), QStringLiteral("R$"));
    ASSERT_EQ(ac.size(), 2u);
    EXPECT_EQ(ac[0].Valor.toString(2), "60.00");
    // The dollar record is converted at today's rate, 10 x 5 = 50, and stays second because 60 is
    // still the larger amount.
    EXPECT_EQ(ac[1].Valor.toString(2), "50.00");
}

LAVRIX_INSTANTIATE_DB_TEST(FluxoConsolTest);

} // namespace
} // namespace lavrix::test
