// The bank balances over one small fixture of five accounts (two of the
// firm's with a stored balance or none, one of another company, one in
// dollars, one without anything): a table of balance cases held against an
// independent sum over the fixture's rows, the statement lines of the three
// modes, the converted form against hand values, the two layouts read from
// the page model, and the screen through its controls and scripted prompts.
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/selecaomoeda.h"
#include "core/session.h"
#include "finance_reports/reports/relsaldoban.h"
#include "finance_reports/rules/saldobancario.h"
#include "finance_reports/screens/trelsaldoban.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

// Takes a number with a decimal point. The parse result is dereferenced unchecked, so the text
// must be a valid amount.
Currency vSb(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// A settlement of the fixture, as the independent sum reads it.
struct BaixaSb {
    const char* portador;
    const char* tipo;
    const char* tipolan;
    const char* valor;
    // An invalid concil means the settlement was never reconciled; it is stored as NULL and left
    // out of balances taken by reconciliation.
    QDate baixa, concil;
    // For a transfer this holds the code of the receiving account instead of a client, as in the
    // row from A1 to B1.
    const char* cliente;
    const char* unidade;
    const char* moeda;
    // Date and rate of the exchange, filled only on the dollar rows; the others leave the date
    // invalid and the rate at 0.
    QDate cambio;
    const char* taxa;
};

// The one date shared by every stored balance. Movements up to and including this day are already
// part of the stored value.
const QDate kStored(2026, 1, 31);

const BaixaSb kBaixasSb[] = {
    {"A1", "R", "HON", "100.005", {2026, 1, 31}, {2026, 1, 31}, "C1", "U1", "R$", {}, "0"}, // on the stored date: already inside
    {"A1", "R", "HON", "50.004", {2026, 2, 1}, {2026, 2, 3}, "C1", "U1", "R$", {}, "0"},
    {"A1", "P", "DESP", "30", {2026, 2, 2}, {}, "F1", "U2", "R$", {}, "0"},                 // never reconciled
    {"A1", "R", "Transf", "20", {2026, 2, 4}, {2026, 2, 5}, "B1", "U1", "R$", {}, "0"},     // a transfer whatever its type
    {"B1", "R", "HON", "10.126", {2026, 1, 10}, {2026, 1, 11}, "C2", "U2", "R$", {}, "0"},
    {"B1", "R", "HON", "0.005", {2026, 2, 3}, {2026, 2, 3}, "C2", "", "R$", {}, "0"},
    {"B1", "R", "HON", "0.005", {2026, 2, 3}, {2026, 2, 3}, "C2", "", "R$", {}, "0"},
    {"B1", "R", "HON", "0.005", {2026, 2, 3}, {2026, 2, 3}, "C2", "", "R$", {}, "0"},
    {"B1", "P", "DESP", "5", {2026, 2, 6}, {2026, 2, 7}, "F1", "U2", "R$", {}, "0"},
    {"O1", "R", "HON", "40", {2026, 2, 1}, {2026, 2, 1}, "C1", "U1", "R$", {}, "0"},
    {"D1", "R", "HON", "100", {2026, 2, 1}, {2026, 2, 1}, "C1", "U1", "US$", {2026, 2, 1}, "5.1234"},
    {"D1", "R", "HON", "50", {2026, 2, 2}, {2026, 2, 2}, "C1", "U1", "US$", {2026, 2, 2}, "4.5"},
    {"D1", "R", "HON", "50", {2026, 2, 2}, {2026, 2, 2}, "C1", "U1", "US$", {2026, 2, 2}, "5"},
    {"D1", "R", "HON", "50", {2026, 2, 2}, {2026, 2, 2}, "C1", "U1", "US$", {2026, 2, 2}, "5"},
    {"D1", "P", "DESP", "10.004", {2026, 2, 3}, {2026, 2, 3}, "F1", "U1", "R$", {}, "0"},
};

struct ContaSb {
    const char* codigo;
    // 0 marks an account of the firm and 1 an account of another company, so sorting by this value
    // lists the firm's first.
    int daEmpresa;
    const char* unidade;
    const char* moeda;
    // False leaves both the stored date and the stored value NULL; the saldo text is then not
    // used.
    bool comSaldo;
    const char* saldo;
};
// E1 has neither a stored balance nor a settlement, so it should not be listed unless a test adds
// rows for it.
const ContaSb kContasSb[] = {{"A1", 0, "U1", "R$", true, "1000"}, {"B1", 0, "U2", "R$", false, "0"}, {"O1", 1, "U1", "R$", true, "-200"},
                             {"D1", 0, "U1", "US$", true, "999"}, {"E1", 0, "U1", "R$", false, "0"}};

// The balance of each listed account by the rules, straight from the rows.
QMap<QString, Currency> somaIndependente(const FiltroSaldoBan& f, const QDate& d)
{
    // Works from the constant tables alone, never from the database, so it cannot share a mistake
    // with the queries. It does not look at the filter's currency or conversion, so it may only be
    // compared with results obtained without them.
    QMap<QString, Currency> r;
    for (const ContaSb& a : kContasSb) {
        if (f.contas == ContasSaldo::DaEmpresa && a.daEmpresa != 0) continue;
        if (f.contas == ContasSaldo::DeOutraEmpresa && a.daEmpresa != 1) continue;
        if (!f.unidade.isEmpty() && f.unidade != QLatin1String(a.unidade)) continue;
        // The stored balance counts only from its own date on. For a base of 20/01 it is ignored
        // and the account is built from its movements, as if it had none.
        const bool abertura = a.comSaldo && kStored <= d;
        // An account is listed for having an opening balance or at least one movement, not for a
        // balance other than zero.
        bool listada = abertura;
        Currency s = abertura ? vSb(a.saldo) : Currency();
        for (const BaixaSb& b : kBaixasSb) {
            const QDate x = f.conciliacao ? b.concil : b.baixa;
            // With an opening balance, rows dated up to the stored date are skipped, or they would
            // count twice: A1's 100.005 of 31/01 is already inside the 1000.
            if (!x.isValid() || x > d || (abertura && x <= kStored)) continue;
            // Rounding applies to each row before adding, so it can move the total by cents; the
            // currency of the row plays no part here.
            const Currency v = f.arredonda ? vSb(b.valor).rounded(2) : vSb(b.valor);
            const bool transf = QString::fromLatin1(b.tipolan).toUpper() == QLatin1String("TRANSF");
            if (QLatin1String(b.portador) == QLatin1String(a.codigo)) {
                // A transfer is stored once, on the account the money leaves, so it is subtracted
                // there even when its type is R.
                s += (QLatin1String(b.tipo) == QLatin1String("P") || transf) ? -v : v;
                listada = true;
            }
            // The same row gives the other half of the transfer: the account named as client
            // receives the amount. A1 loses 20 and B1 gains 20.
            if (transf && QLatin1String(b.cliente) == QLatin1String(a.codigo)) {
                s += v;
                listada = true;
            }
        }
        // The total is rounded even when the rows were not: D1 without row rounding is 1238.996
        // and is returned as 1239.00.
        if (listada) r.insert(QString::fromLatin1(a.codigo), s.rounded(2));
    }
    return r;
}

// Loads the two constant tables into the database, so that the rules under test and the
// independent sum start from the same rows.
class SaldoBancarioTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The session is global and shared between tests, so it starts from a fresh one with
        // access to all units.
        core::session() = core::Session();
        core::session().userCode = QStringLiteral("U1");
        core::session().allUnits = true;
        core::datamGer().setInstalacao({});
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('HON', 'Honorários', 'R', 'F'), "
                  "('DESP', 'Despesas', 'P', 'V')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) VALUES ('C1', 'Alfa', 'Alfa Ltda', 'C'), "
                  "('C2', 'Beta', 'Beta SA', 'C'), ('F1', 'Forn', 'Fornecedor Um', 'F')");
        db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Unidade Um'), ('U2', 'Unidade Dois')");
        // The table is emptied first because the currency test compares the complete list of the
        // combo.
        db().exec("DELETE FROM Rirod_Moeda");
        // IGPM is flagged as an index, which is what must keep it out of the screen's currency
        // list.
        db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice) VALUES (1, 'Real', 'R$', 0), "
                  "(2, 'Dólar', 'US$', 0), (3, 'IGPM', 'IGP', 1)");
        // In the order of kContasSb; the loop pairs names and accounts by position, so a new
        // account needs its name at the same place.
        const char* nomes[] = {"Banco Alfa", "Banco Beta", "Outra Empresa", "Conta Dólar", "Conta Vazia"};
        int i = 0;
        for (const ContaSb& a : kContasSb) {
            // An account without a stored balance binds a null typed as date and time, so the
            // column still receives a value of its own type.
            db().exec("INSERT INTO rirod_banco (Codigo, Descricao, Agencia, Conta, Daempresa, Unidade, moeda, DataSdAnt, ValorSdAnt) "
                      "VALUES (:c, :d, '0001', :k, :e, :u, :m, :ds, :vs)",
                      {{"c", a.codigo}, {"d", QString::fromUtf8(nomes[i++])}, {"k", QStringLiteral("123-") + a.codigo}, {"e", a.daEmpresa},
                       {"u", a.unidade}, {"m", QString::fromUtf8(a.moeda)},
                       {"ds", a.comSaldo ? QVariant(kStored.startOfDay()) : QVariant(QMetaType::fromType<QDateTime>())},
                       {"vs", a.comSaldo ? QVariant::fromValue(vSb(a.saldo)) : QVariant()}});
        }
        int n = 0;
        for (const BaixaSb& b : kBaixasSb) {
            // The payment is stored at ten in the morning, not at midnight, so a query that
            // compared it with the start of the base day would lose that day's rows. The
            // reconciliation date is stored at midnight.
            db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, TipodocOr, NumDocOr, Centro, Cliente, Tipo, Tipolan, Valor, Dt_baixa, DT_Concil, Portador, Unidade, "
                      "moeda, dataCambioBX, valorCambioBX) VALUES ('FAT', :n, 'FAT', :n, 'S1', :c, :t, :tl, :v, :d, :dc, :p, :u, :m, :dx, :tx)",
                      {{"n", QString::number(++n)}, {"c", b.cliente}, {"t", b.tipo}, {"tl", b.tipolan}, {"v", QVariant::fromValue(vSb(b.valor))},
                       {"d", b.baixa.startOfDay().addSecs(3600 * 10)},
                       {"dc", b.concil.isValid() ? QVariant(b.concil.startOfDay()) : QVariant(QMetaType::fromType<QDateTime>())},
                       {"p", b.portador}, {"u", b.unidade}, {"m", QString::fromUtf8(b.moeda)},
                       {"dx", b.cambio.isValid() ? QVariant(b.cambio.startOfDay()) : QVariant(QMetaType::fromType<QDateTime>())},
                       {"tx", QVariant::fromValue(vSb(b.taxa))}});
        }
    }
    void TearDown() override
    {
        // The chooser, the preview hook, the installation and the session are global; each is put
        // back so the next test starts from the defaults.
        core::installService<core::SelecaoMoeda>(nullptr);
        ui_common::setExibeRelatorio({});
        core::datamGer().setInstalacao({});
        core::session() = core::Session();
        ScreenTest::TearDown();
    }
    // Call it before creating the screen, since the currency combo is expected to be visible as
    // soon as the screen is shown.
    void multiplasMoedas()
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('MultiplasMoedas', 'V')");
        // A new cache drops values already read, so the row just inserted is seen.
        core::datamGer().parametros() = core::ParameterCache();
    }
    static QMap<QString, Currency> porConta(const QList<SaldoConta>& l)
    {
        // Loses the order of the list, and a repeated code would replace the earlier entry. The
        // keys come out sorted, which is why the expected key lists are alphabetical.
        QMap<QString, Currency> r;
        for (const SaldoConta& s : l) r.insert(s.Codigo, s.Saldo());
        return r;
    }
};

TEST_P(SaldoBancarioTest, BalancesEqualTheSumOfTheRowsInEveryCase)
{
    // Each case is checked twice, against the independent sum and against values worked out by
    // hand, so a mistake made in only one of them is noticed.
    struct Caso {
        const char* nome;
        QDate base;
        bool conciliacao, arredonda;
        ContasSaldo contas;
        std::map<QString, const char*> esperado; // hand values
    } casos[] = {
        // Before the stored date: plain accounts, listed only with movement.
        {"before the stored date", {2026, 1, 20}, false, true, ContasSaldo::Todas, {{"B1", "10.13"}}},
        // On it: the stored value holds that day's receipt; O1 listed without movement.
        {"on the stored date", {2026, 1, 31}, false, true, ContasSaldo::Todas,
         {{"A1", "1000"}, {"B1", "10.13"}, {"O1", "-200"}, {"D1", "999"}}},
        // After it: 1000 + 50 - 30 - 20 (transfer out); B1 10.13 + 3 x 0.01 + 20 in.
        {"after, by payment, rounded", {2026, 2, 5}, false, true, ContasSaldo::Todas,
         {{"A1", "1000"}, {"B1", "30.16"}, {"O1", "-160"}, {"D1", "1239"}}},
        // Unrounded: 10.126 + 3 x 0.005 + 20 = 30.141, two cents less.
        {"after, by payment, unrounded", {2026, 2, 5}, false, false, ContasSaldo::Todas,
         {{"A1", "1000"}, {"B1", "30.14"}, {"O1", "-160"}, {"D1", "1239"}}},
        // By reconciliation: the unreconciled payment of 30 is left out.
        {"by reconciliation", {2026, 2, 5}, true, true, ContasSaldo::Todas,
         {{"A1", "1030"}, {"B1", "30.16"}, {"O1", "-160"}, {"D1", "1239"}}},
        {"the firm's accounts", {2026, 2, 28}, false, true, ContasSaldo::DaEmpresa, {{"A1", "1000"}, {"B1", "25.16"}, {"D1", "1239"}}},
        {"another company's", {2026, 2, 28}, false, true, ContasSaldo::DeOutraEmpresa, {{"O1", "-160"}}},
    };
    // The two cases at 28/02 also reach B1's payment of 5 made on 06/02, so its balance is 30.16 -
    // 5 = 25.16. D1's 1239 adds dollars and a payment in reais as plain numbers, because nothing
    // is converted.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroSaldoBan f;
        f.base = c.base;
        f.conciliacao = c.conciliacao;
        f.arredonda = c.arredonda;
        f.contas = c.contas;
        const QList<SaldoConta> saldos = CalculaSaldosBancarios(db(), f, c.base);
        const QMap<QString, Currency> obtido = porConta(saldos);
        EXPECT_EQ(obtido, somaIndependente(f, c.base));
        QMap<QString, Currency> mao;
        for (const auto& [k, v] : c.esperado) mao.insert(k, vSb(v));
        EXPECT_EQ(obtido, mao);
        EXPECT_FALSE(obtido.contains(QStringLiteral("E1"))); // no stored balance, no movement
        // Listed by kind: the firm's first.
        for (qsizetype i = 1; i < saldos.size(); ++i) EXPECT_LE(saldos[i - 1].DaEmpresa, saldos[i].DaEmpresa);
    }
    // The transfer raises B1 and lowers A1 by the same 20.
    FiltroSaldoBan f;
    // The filter's own base date stays unset here; the date passed as argument sets the limit. On
    // 04/02 the transfer is the only movement, so it accounts for the whole difference.
    const auto antes = porConta(CalculaSaldosBancarios(db(), f, QDate(2026, 2, 3)));
    const auto depois = porConta(CalculaSaldosBancarios(db(), f, QDate(2026, 2, 4)));
    EXPECT_EQ(antes.value("A1") - depois.value("A1"), vSb("20"));
    EXPECT_EQ(depois.value("B1") - antes.value("B1"), vSb("20"));
}

TEST_P(SaldoBancarioTest, UnitAndCurrencyFiltersAndTheConvertedForm)
{
    FiltroSaldoBan f;
    // The unit selects accounts, not settlements: A1 belongs to U1, and its payment of 30 booked
    // under U2 still lowers its balance.
    f.unidade = QStringLiteral("U1");
    EXPECT_EQ(porConta(CalculaSaldosBancarios(db(), f, QDate(2026, 2, 5))), somaIndependente(f, QDate(2026, 2, 5)));
    EXPECT_EQ(porConta(CalculaSaldosBancarios(db(), f, QDate(2026, 2, 5))).keys(), (QList<QString>{"A1", "D1", "O1"}));
    // The currency pattern of "Moeda".
    f = {};
    f.moeda = QStringLiteral("US$");
    EXPECT_EQ(porConta(CalculaSaldosBancarios(db(), f, QDate(2026, 2, 5))).keys(), (QList<QString>{"D1"}));
    // Converted into reais: no stored 999; each dollar amount at its own
    // rate (512.34 + 225 + 250 + 250), the real payment as it is (10.00).
    f.converte = true;
    f.moedaDestino = QStringLiteral("R$");
    QList<SaldoConta> s = CalculaSaldosBancarios(db(), f, QDate(2026, 2, 5));
    ASSERT_EQ(s.size(), 1);
    // 100 x 5.1234 = 512.34, 50 x 4.5 = 225 and twice 50 x 5 = 250 add up to 1237.34.
    EXPECT_EQ(s[0].Receber, vSb("1237.34"));
    EXPECT_EQ(s[0].Pagar, vSb("10"));
    EXPECT_EQ(s[0].Saldo(), vSb("1227.34"));
    // Unrounded, the real payment keeps its fraction.
    f.arredonda = false;
    // A payment already in the target currency has no rate applied, so only rounding can change
    // it: 10.004 stays whole here and was 10.00 above.
    EXPECT_EQ(CalculaSaldosBancarios(db(), f, QDate(2026, 2, 5))[0].Pagar, vSb("10.004"));
    // Converted, every account: no stored balances at all; A1 is its movements.
    f = {};
    f.converte = true;
    f.moedaDestino = QStringLiteral("R$");
    const auto todas = porConta(CalculaSaldosBancarios(db(), f, QDate(2026, 2, 5)));
    // Without the stored 1000, the receipt of 31/01 is no longer inside an opening balance and
    // must now count, rounded to 100.01.
    EXPECT_EQ(todas.value("A1"), vSb("100.01") + vSb("50") - vSb("30") - vSb("20"));
    EXPECT_FALSE(todas.contains(QStringLiteral("E1")));
}

TEST_P(SaldoBancarioTest, TheConvertedFormTakesTheTargetSymbolHoweverItIsWritten)
{
    // E1's settlements in reais written five ways, and one in dollars at 3.
    const struct {
        const char* valor;
        // A variant, so that one row can carry NULL, which must be treated like the empty text
        // beside it.
        QVariant moeda;
        const char* taxa;
    } linhas[] = {{"1", QString(""), "0"},           {"2", QVariant(QMetaType::fromType<QString>()), "0"},
                  {"4", QString("r$"), "0"},         {"8", QString(" R$ "), "0"},
                  {"16", QString("R$"), "0"},        {"10", QString("US$"), "3"}};
    // Starts above the numbers used by the fixture's rows, so the new documents do not collide
    // with them.
    int n = 100;
    // The reais amounts are powers of two, so a wrong total shows which spelling was missed: 59
    // instead of 61 would mean the NULL row. No unit, client account or reconciliation date is
    // needed for this sum.
    for (const auto& l : linhas)
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, TipodocOr, NumDocOr, Centro, Cliente, Tipo, Tipolan, Valor, Dt_baixa, Portador, "
                  "moeda, dataCambioBX, valorCambioBX) VALUES ('FAT', :n, 'FAT', :n, 'S1', 'C1', 'R', 'HON', :v, :d, 'E1', :m, :d, :tx)",
                  {{"n", QString::number(++n)}, {"v", QVariant::fromValue(vSb(l.valor))}, {"d", QDate(2026, 2, 2).startOfDay()},
                   {"m", l.moeda}, {"tx", QVariant::fromValue(vSb(l.taxa))}});
    FiltroSaldoBan f;
    f.converte = true;
    f.moedaDestino = QStringLiteral("R$");
    const auto saldos = porConta(CalculaSaldosBancarios(db(), f, QDate(2026, 2, 5)));
    EXPECT_EQ(saldos.value("E1"), vSb("61")); // 1 + 2 + 4 + 8 + 16 in reais as they are, 10 dollars at 3
}

TEST_P(SaldoBancarioTest, StatementLinesOfTheThreeModesAndTheOpeningBalance)
{
    FiltroSaldoBan f;
    f.inicio = QDate(2026, 2, 1);
    f.base = QDate(2026, 2, 5);
    // The current day is passed in, so the date of the placeholder line is predictable.
    const QDate hoje(2026, 12, 30);
    // Combined: every non-transfer line, by date.
    f.extrato = ModoExtratoSaldo::Combinado;
    QList<LinhaSaldoExtrato> l = AbreDetalhes(db(), f, QString(), hoje);
    // Built only to show the lines found when the count fails.
    QStringList vistos;
    for (const LinhaSaldoExtrato& x : l) vistos << x.descricao + QLatin1Char(' ') + x.Tipo + QLatin1Char(' ') + x.Valor.toString();
    // A1 gives 2 lines, B1 3, O1 1 and D1 5. The transfer is left out, and so are the rows outside
    // 01/02 to 05/02.
    EXPECT_EQ(vistos.size(), 11) << vistos.join(" | ").toStdString();
    EXPECT_EQ(l.first().Data, QDate(2026, 2, 1));
    EXPECT_EQ(l.first().Cliente, QStringLiteral("Alfa Ltda"));
    EXPECT_EQ(l.first().TipoLan, QStringLiteral("Honorários"));
    // The opening balance at the end of 31/01: 1000 + 10.13 - 200 + 999.
    EXPECT_EQ(SaldoInicialSaldoBan(db(), f), vSb("1809.13"));
    // Writes the running balance into the lines themselves, starting from the opening one, so the
    // list must already be in its final order.
    AtualizaSaldoCorrente(l, vSb("1809.13"));
    // The end is 2109.16, the sum of the four balances at 05/02. The transfer may be missing from
    // the lines because it moves money between two accounts of the same total.
    EXPECT_EQ(l.last().Saldo, vSb("1809.13") + vSb("50") - vSb("30") + vSb("0.03") + vSb("40") + vSb("250") - vSb("10"));

    // Per account, without and with the transfers.
    f.extrato = ModoExtratoSaldo::PorBanco;
    EXPECT_EQ(AbreDetalhes(db(), f, QStringLiteral("A1"), hoje).size(), 2);
    // An account without movement gets one marked line instead of an empty list. Layouts must
    // recognise it by the mark and not print it.
    l = AbreDetalhes(db(), f, QStringLiteral("E1"), hoje);
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0].marcador);
    EXPECT_EQ(l[0].descricao, QStringLiteral("XXX"));
    EXPECT_EQ(l[0].Data, hoje);
    f.transferencias = true;
    l = AbreDetalhes(db(), f, QStringLiteral("A1"), hoje);
    ASSERT_EQ(l.size(), 3);
    // The row is stored with type R, but on the side of the account that pays it is shown as P and
    // without a client.
    EXPECT_EQ(l[2].Tipo, QStringLiteral("P"));
    EXPECT_EQ(l[2].Valor, vSb("20"));
    EXPECT_EQ(l[2].Cliente, QString());
    l = AbreDetalhes(db(), f, QStringLiteral("B1"), hoje);
    // Three receipts of 0.005 and the incoming transfer. The payment of 06/02 falls after the
    // period.
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[3].Tipo, QStringLiteral("R"));
    EXPECT_EQ(l[3].descricao, QStringLiteral("Banco Beta"));
    EXPECT_TRUE(AbreDetalhes(db(), f, QStringLiteral("E1"), hoje).isEmpty()); // no placeholder with transfers

    // The unit: lines of rows of U1 or none; the opening balance of U1's accounts.
    f.extrato = ModoExtratoSaldo::Combinado;
    f.transferencias = false;
    f.unidade = QStringLiteral("U1");
    l = AbreDetalhes(db(), f, QString(), hoje);
    // The amount 30 occurs once in the fixture, so it identifies the row that has to go.
    for (const LinhaSaldoExtrato& x : l) EXPECT_NE(x.Valor, vSb("30")); // A1's payment is of unit U2
    // Lines are filtered by the unit of the row, unlike balances: B1's three receipts have no unit
    // and stay although B1 belongs to U2. Eleven less A1's payment leaves ten.
    EXPECT_EQ(l.size(), 10);
    // The opening balance follows the unit of the account instead, so B1's 10.13 is not in it:
    // 1000 - 200 + 999 = 1799.
    EXPECT_EQ(SaldoInicialSaldoBan(db(), f), vSb("1000") - vSb("200") + vSb("999"));
}

TEST_P(SaldoBancarioTest, TheLayoutsPrintBalancesSubtotalsAndTheStatement)
{
    ImpressaoSaldoBan p;
    p.filtro.base = QDate(2026, 2, 5);
    p.filtro.extrato = ModoExtratoSaldo::PorBanco;
    p.dataBaseDigitada = QStringLiteral("05/02/2026");
    p.saldos = CalculaSaldosBancarios(db(), p.filtro, p.filtro.base);
    // Set after the balances were calculated, so those depend on the base date alone; the
    // statement lines below need both ends of the period.
    p.filtro.inicio = QDate(2026, 2, 1);
    // The report takes the lines ready-made, keyed by account code, so every listed account needs
    // its entry here.
    for (const SaldoConta& s : p.saldos) p.linhasPorConta.insert(s.Codigo, AbreDetalhes(db(), p.filtro, s.Codigo, QDate(2026, 12, 30)));
    auto r = relatorioSaldoBan(p);
    // Four accounts and their statement lines: 2 for A1, 3 for B1, 1 for O1 and 5 for D1.
    EXPECT_EQ(r->data()->rowCount(), 4 + 11);
    const QString t = r->prepare().lines().join(QLatin1Char('\n'));
    // The firm's subtotal is 1000 + 30.16 + 1239 = 2269.16; less the other company's 160 the grand
    // total is 2109.16.
    for (const char* s : {"Saldo Bancário", "Página: 1", "Impresso em: ", "Data Base(Pagamento) : 05/02/2026",
                          "Banco da Empresa / de Outra Empresa", "Banco", "Agência", "Conta Corrente", "Saldo", "Banco Alfa",
                          "R$ 1000,00", "R$ 30,16", "R$ 1239,00", "R$ -160,00", "Sub Total :", "R$ 2269,16", "Total Geral :", "R$ 2109,16",
                          "Alfa Ltda", "Honorários"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Total Geral :")), 1);
    // One subtotal for each kind of account, the firm's and the other company's.
    EXPECT_EQ(t.count(QStringLiteral("Sub Total :")), 2);
    EXPECT_FALSE(t.contains(QStringLiteral("XXX")));

    // The combined statement of a period without movement.
    ImpressaoSaldoBan e;
    e.filtro.extrato = ModoExtratoSaldo::Combinado;
    e.filtro.conciliacao = true;
    e.filtro.contas = ContasSaldo::DaEmpresa;
    e.filtro.inicio = QDate(2026, 3, 10);
    e.filtro.base = QDate(2026, 3, 12);
    e.dataBaseDigitada = QStringLiteral("12/03/2026");
    e.saldos = CalculaSaldosBancarios(db(), e.filtro, e.filtro.base);
    // By reconciliation A1 stands at 1030, since its payment of 30 never was reconciled. With B1's
    // 25.16 and D1's 1239 the opening balance is 2294.16.
    e.saldoInicial = SaldoInicialSaldoBan(db(), e.filtro);
    e.linhas = AbreDetalhes(db(), e.filtro, QString(), QDate(2026, 12, 30));
    AtualizaSaldoCorrente(e.linhas, e.saldoInicial);
    // The single line is the placeholder, so the running balance was updated on a list without
    // real movement.
    ASSERT_EQ(e.linhas.size(), 1);
    auto r2 = relatorioExtratoSaldoBan(e);
    const QStringList linhas = r2->prepare().lines();
    const QString t2 = linhas.join(QLatin1Char('\n'));
    for (const char* s : {"Data Base(Conciliação) : 12/03/2026", "Banco da Empresa", "Saldo Inicial: ", "R$ 2294,16", "2.294,16",
                          "Saldos bancários:", "A1  -  Banco Alfa", "B1  -  Banco Beta", "Total :"})
        EXPECT_TRUE(t2.contains(QString::fromUtf8(s))) << s << "\n" << t2.toStdString();
    EXPECT_FALSE(t2.contains(QStringLiteral("Cliente/Fornec."))); // no column header over the placeholder
    EXPECT_FALSE(t2.contains(QStringLiteral("XXX")));
}

// The chooser the screen asks, answering a set symbol and keeping the origin.
class MoedaSaldoBan : public core::SelecaoMoeda {
public:
    // Empty stands for a dialog closed without a choice, which is also the starting state.
    std::optional<QString> resposta;
    QStringList origens;
    std::optional<QString> escolheMoeda(QWidget*, const QString& origem) override
    {
        // Records every question, so a test can tell that the dialog was opened, or that it was
        // not opened again.
        origens << origem;
        return resposta;
    }
};

TEST_P(SaldoBancarioTest, TheScreenRunsThroughItsControlsAndPrompts)
{
    QStringList vistos;
    // Keeps one entry per preview with its title, so the size of the list counts the runs.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& titulo) {
        vistos << titulo + QStringLiteral(" | ") + r.prepare().lines().join(QLatin1Char('\n'));
    });
    auto* t = show(new TRelSaldoBan);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Saldo Bancário"));
    EXPECT_TRUE(find<QRadioButton>(t, "rbSemExtrato")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(t, "rbTodos")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(t, "rbPagamento")->isChecked());
    EXPECT_TRUE(find<QCheckBox>(t, "cbArredonda")->isChecked());
    // The parameter for several currencies is not set in this test, so the choice stays hidden.
    EXPECT_FALSE(find<QWidget>(t, "dblMoeda")->isVisible());
    EXPECT_FALSE(find<QWidget>(t, "edtDataInicio")->isVisible());
    EXPECT_FALSE(isEnabled(t, "chkBoxApresentarLancamentos"));
    EXPECT_EQ(find<QCheckBox>(t, "chkBoxApresentarLancamentos")->text(), QStringLiteral("Apresentar lançamentos do tipo \"transferência\""));
    // The transfer option only per account; the start date with a statement.
    ASSERT_TRUE(click(t, "rbExtratoBanco"));
    EXPECT_TRUE(isEnabled(t, "chkBoxApresentarLancamentos"));
    EXPECT_TRUE(find<QWidget>(t, "edtDataInicio")->isVisible());
    // Ticked on purpose: changing to the combined statement must clear the option as well as
    // disable it, or a hidden choice would still reach the filter.
    ASSERT_TRUE(click(t, "chkBoxApresentarLancamentos"));
    ASSERT_TRUE(click(t, "rbExtrato"));
    EXPECT_FALSE(find<QCheckBox>(t, "chkBoxApresentarLancamentos")->isChecked());
    EXPECT_FALSE(isEnabled(t, "chkBoxApresentarLancamentos"));
    // No start date.
    type(t, "edtDataBase", "05022026");
    // A statement is selected but no start date was typed, so the run has to stop at the prompt,
    // before any report.
    ASSERT_TRUE(click(t, "btbPreview"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Data inicío deve ser preenchida!"));
    EXPECT_TRUE(vistos.isEmpty());
    // Nothing to list.
    type(t, "edtDataInicio", "01012020");
    // In 2020 there is no stored balance yet and no movement, so no account qualifies and the
    // screen reports this instead of showing an empty page.
    type(t, "edtDataBase", "05012020");
    ASSERT_TRUE(click(t, "btbPreview"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Nas opções fornecidas, não existem dados cadastrados!"));
    // The combined statement.
    type(t, "edtDataInicio", "01022026");
    type(t, "edtDataBase", "05022026");
    ASSERT_TRUE(click(t, "btbPreview"));
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(vistos[0].startsWith(QStringLiteral("Saldo Bancário | ")));
    EXPECT_TRUE(vistos[0].contains(QStringLiteral("Saldos bancários:"))) << vistos[0].toStdString();
    // The opening balance at the end of 31/01, the same figure the rules gave for this period.
    EXPECT_TRUE(vistos[0].contains(QStringLiteral("R$ 1809,13"))) << vistos[0].toStdString();
    // The balance list of another company's accounts.
    ASSERT_TRUE(click(t, "rbSemExtrato"));
    ASSERT_TRUE(click(t, "rbOutraEmpresa"));
    ASSERT_TRUE(click(t, "btbPreview"));
    // The list grows by one per run, so entry 1 belongs to this click. O1 shows -200 + 40 = -160.
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_TRUE(vistos[1].contains(QStringLiteral("Banco de Outra Empresa")));
    EXPECT_TRUE(vistos[1].contains(QStringLiteral("R$ -160,00")));
    EXPECT_FALSE(vistos[1].contains(QStringLiteral("Banco Alfa")));
}

TEST_P(SaldoBancarioTest, SeveralCurrenciesAskTheCurrencyAndConvertThroughTheDialog)
{
    // Must come before the screen is created, so that the screen starts with several currencies
    // switched on.
    multiplasMoedas();
    // Shared with the service registry, so the test can change the answer and read the recorded
    // questions while the screen uses it.
    auto escolha = std::make_shared<MoedaSaldoBan>();
    core::installService<core::SelecaoMoeda>(escolha);
    QStringList vistos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { vistos << r.prepare().lines().join(QLatin1Char('\n')); });
    auto* t = show(new TRelSaldoBan);
    auto* moeda = find<QComboBox>(t, "dblMoeda");
    EXPECT_TRUE(moeda->isVisible());
    QStringList itens;
    for (int i = 0; i < moeda->count(); ++i) itens << moeda->itemText(i);
    EXPECT_EQ(itens, (QStringList{"", "R$", "US$"})); // currencies only
    type(t, "edtDataBase", "05022026");
    ASSERT_TRUE(click(t, "btbPreview"));
    // With several currencies the empty first entry is not accepted as a choice, and no preview is
    // produced.
    EXPECT_EQ(prompts.lastText(), QStringLiteral("É necessário informar a Moeda!"));
    moeda->setCurrentIndex(moeda->findText("US$"));
    // Closed dialog: nothing runs.
    ASSERT_TRUE(click(t, "cbxConverte"));
    ASSERT_TRUE(click(t, "btbPreview"));
    EXPECT_EQ(escolha->origens, QStringList{"Saldo_Ban"});
    // The question was asked once and left unanswered, so the run ends without a report and
    // without falling back to unconverted amounts.
    EXPECT_TRUE(vistos.isEmpty());
    // "&Imprime" after "Prosseguir": converted, and in the preview.
    escolha->resposta = QStringLiteral("R$");
    // The print button asks for the currency again and delivers its report through the same hook
    // as the preview.
    ASSERT_TRUE(click(t, "btbImprime"));
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(vistos[0].contains(QStringLiteral("R$ 1227,34"))) << vistos[0].toStdString();
    EXPECT_EQ(escolha->origens.size(), 2);
    // Without conversion the dollar account's own amounts, in its symbol.
    ASSERT_TRUE(click(t, "cbxConverte"));
    // The second click on the conversion box cleared it, so this run uses the stored 999 again:
    // 999 + 250 - 10 = 1239.
    ASSERT_TRUE(click(t, "btbPreview"));
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_TRUE(vistos[1].contains(QStringLiteral("US$ 1239,00"))) << vistos[1].toStdString();
    // Still two questions: without conversion the dialog is not opened.
    EXPECT_EQ(escolha->origens.size(), 2);
}

TEST_P(SaldoBancarioTest, InstallationAndUnitDefaults)
{
    // Installation and session are set before the screen is created, because the controls are
    // checked for their starting values.
    core::datamGer().setInstalacao(QStringLiteral("Dravik"));
    core::session().allUnits = false;
    core::session().unit = QStringLiteral("U1");
    auto* t = show(new TRelSaldoBan);
    EXPECT_TRUE(find<QRadioButton>(t, "rbConciliacao")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(t, "cbArredonda")->isChecked());
    // A user without access to all units gets the own unit preselected and can neither change it
    // nor clear it with the button.
    EXPECT_FALSE(isEnabled(t, "DblUnidade"));
    EXPECT_FALSE(isEnabled(t, "splUnidade"));
    EXPECT_EQ(find<QComboBox>(t, "DblUnidade")->currentData().toString(), QStringLiteral("U1"));
    // The disabled combo must still restrict the filter, or the user would see the accounts of
    // other units.
    EXPECT_EQ(t->filtroAtual().unidade, QStringLiteral("U1"));
    t->close();
    core::datamGer().setInstalacao({});
    // The session's unit stays U1; only the right to all units changes, and that is enough to
    // unlock the combo.
    core::session().allUnits = true;
    auto* u = show(new TRelSaldoBan);
    EXPECT_TRUE(find<QRadioButton>(u, "rbPagamento")->isChecked());
    EXPECT_TRUE(isEnabled(u, "DblUnidade"));
    ASSERT_TRUE(click(u, "splUnidade"));
    // The button clears the unit, and an empty unit in the filter means no restriction.
    EXPECT_EQ(u->filtroAtual().unidade, QString());
}

// Runs each test of this fixture once per engine parameter; without an instantiation the TEST_P
// bodies would not be executed.
LAVRIX_INSTANTIATE_DB_TEST(SaldoBancarioTest);

} // namespace
} // namespace lavrix::test
