// Tax retentions on both engines.
#include "moneytest.h"

#include "core/money/retencoes.h"
#include "core/routines/numeros.h"

namespace {

using namespace lavrix;
using namespace lavrix::core;
using test::dia;
using test::dinheiro;

// The codes differ in length as well as in mode. kPessoa and kCurto have 11 characters, and the
// tests below expect no retention on a receivable from either of them, whatever their rates say.
const QString kCliente = "11222333000181";     // legal person, mode 1
const QString kFornecedor = "22333444000155";  // legal person, mode 1
const QString kPessoa = "12345678901";         // natural person supplier, own rates
const QString kEstrangeiro = "33444555000166"; // foreign client
const QString kCurto = "98765432100";          // 11 characters, client
const QString kPesado = "44555666000177";      // own rates above the amount
const QString kMarcador = "55666777000188";    // own rates with the marker 999
const QString kSemRetencao = "66777888000199"; // mode 0

// Holds one party for each branch of the calculation, so a case picks its branch by naming a
// party. Mode 1 parties take the general rates from the settings, mode 2 parties bring their own,
// and mode 0 withholds nothing even when forced.
class RetencoesTest : public test::MoneyDbTest {
protected:
    void SetUp() override
    {
        // The base comes first because the settings, parties and units below are written to the
        // database it prepares.
        MoneyDbTest::SetUp();
        // A skip or fatal failure in GoogleTest only leaves the function it happens in, so the
        // base SetUp returns here normally and the rest has to be stopped by hand.
        if (IsSkipped() || HasFatalFailure()) return;
        // With LimiteRet at 5000 a lone document of 700 has no CSLL, PIS or COFINS, which keeps
        // most expectations short. INSS is 0 here, so it only appears for a party with its own
        // rate. LanVenda and Lan_G_Venda hold launch type prefixes: 3.01.001 falls under them,
        // 9.01 and 9.99 do not.
        settings({{"R_IRRF", m("1.5")}, {"R_CSLL", m("1")}, {"R_COFINS", m("3")}, {"R_PIS", m("0.65")},
                  {"R_ISS", m("2")}, {"R_INSS", m("0")}, {"LimiteRet", m("5000")}, {"LanVenda", "3.01"},
                  {"Lan_G_Venda", "3."}});
        // The arguments are the code, C for client or F for supplier, the retention mode, the
        // foreign flag and the party's own rates.
        parte(kCliente, "C", 1);
        parte(kFornecedor, "F", 1);
        parte(kPessoa, "F", 2, false, {{"R_IRRF", m("1")}, {"R_INSS", m("11")}, {"R_CSLL", m("1")}});
        parte(kEstrangeiro, "C", 1, true);
        parte(kCurto, "C", 1);
        // On 1000 these rates withhold 600 of ISS and 500 of IRRF, 1100 in total, so the net
        // amount would be -100 without a floor at zero.
        parte(kPesado, "C", 2, false, {{"R_ISS", m("60")}, {"R_IRRF", m("50")}});
        parte(kMarcador, "C", 2, false, {{"R_PIS", m("999")}, {"R_IRRF", m("1.5")}, {"R_COFINS", m("3")}});
        parte(kSemRetencao, "C", 0);
        // U2 carries rates of 9 with its switch off. If they were applied by mistake, 700 would
        // show 63.00 where the tests expect the general 10.50 and 14.00.
        db().exec("INSERT INTO Rirod_Unidade (Codigo, usar_aliquota_unidade, aliquota_irrf, aliquota_iss) "
                  "VALUES ('U1', 1, 1, 5), ('U2', 0, 9, 9)");
        // Registers RET as a launch type of the retentions themselves; Condicoes_de_retencao
        // refuses a payable of that type.
        db().exec("INSERT INTO rirod_tipolan_retencao (codigo) VALUES ('RET')");
    }

    static PedidoRetencao pedido(const QString& parte, const char* tipo, const char* valor)
    {
        PedidoRetencao p;
        p.parte = parte;
        p.tipo = QString::fromLatin1(tipo);
        p.valor = dinheiro(valor);
        p.data = QDate(2024, 5, 15);
        // The acceptance date is a copy, so a test that changes data afterwards leaves dataAceite
        // on 15 May.
        p.dataAceite = p.data;
        return p;
    }
    // "irrf csll pis cofins iss inss = liquido"
    static QString texto(const ResultadoRetencao& r)
    {
        const ValoresRetencao& v = r.impostos;
        // PIS comes before COFINS here, and the expected strings depend on this order. The net
        // amount follows the equals sign, so one comparison covers the six taxes and the total.
        return QStringList{v.irrf.toString(), v.csll.toString(), v.pis.toString(), v.cofins.toString(),
                           v.iss.toString(), v.inss.toString()}
                   .join(' ') +
               " = " + r.liquido.toString();
    }
};

// Runs single documents, without accumulation, through every kind of party set up above.
// Differences between neighbouring cases show which rule decides, for example the same 700 with
// unit U1 and with unit U2.
TEST_P(RetencoesTest, CalculationByPartyRatesAndLimits)
{
    struct Caso {
        const char* nome;
        PedidoRetencao pedido;
        const char* esperado;
    };
    // Takes the request by value and returns the changed copy, which lets a table row adjust one
    // field in place.
    auto com = [](PedidoRetencao p, auto ajuste) {
        ajuste(p);
        return p;
    };
    // IRRF is cut off by the amount and not by the tax: 500 at 1.5% would give 7.50 and withholds
    // nothing, while 700 at the 1% of U1 withholds 7.00. A natural person is taxed by bracket
    // instead of by rate: 3000 × 0.275 - 548.82 = 276.18. INSS is 11% up to a ceiling, so 3000
    // gives 330.00 but 5000 gives 334.28 and not 550.00.
    const Caso casos[] = {
        {"IRRF nada até 667", pedido(kCliente, "R", "500"), "0.00 0.00 0.00 0.00 10.00 0.00 = 490.00"},
        {"IRRF acima de 667", pedido(kCliente, "R", "700"), "10.50 0.00 0.00 0.00 14.00 0.00 = 675.50"},
        {"taxas da unidade vencem", com(pedido(kFornecedor, "P", "700"), [](auto& p) { p.unidade = "U1"; }),
         "7.00 0.00 0.00 0.00 35.00 0.00 = 658.00"},
        {"unidade sem taxas próprias", com(pedido(kFornecedor, "P", "700"), [](auto& p) { p.unidade = "U2"; }),
         "10.50 0.00 0.00 0.00 14.00 0.00 = 675.50"},
        {"pessoa física, segunda faixa", pedido(kPessoa, "P", "3000"), "276.18 0.00 0.00 0.00 0.00 330.00 = 2393.82"},
        {"teto do INSS", pedido(kPessoa, "P", "5000"), "826.18 0.00 0.00 0.00 0.00 334.28 = 3839.54"},
        {"pessoa física a receber", pedido(kPessoa, "R", "5000"), "0.00 0.00 0.00 0.00 0.00 0.00 = 5000.00"},
        {"estrangeiro", pedido(kEstrangeiro, "R", "700"), "0.00 0.00 0.00 0.00 0.00 0.00 = 700.00"},
        {"estrangeiro forçado", com(pedido(kEstrangeiro, "R", "700"), [](auto& p) { p.forca = "Sim"; }),
         "10.50 0.00 0.00 0.00 14.00 0.00 = 675.50"},
        {"estrangeiro com Não", com(pedido(kEstrangeiro, "R", "700"), [](auto& p) { p.forca = "Não"; }),
         "0.00 0.00 0.00 0.00 0.00 0.00 = 700.00"},
        {"código de 11 a receber", pedido(kCurto, "R", "700"), "0.00 0.00 0.00 0.00 0.00 0.00 = 700.00"},
        {"líquido nunca negativo", pedido(kPesado, "R", "1000"), "500.00 0.00 0.00 0.00 600.00 0.00 = 0.00"},
        {"modo 0 forçado", com(pedido(kSemRetencao, "R", "700"), [](auto& p) { p.forca = "Sim"; }),
         "0.00 0.00 0.00 0.00 0.00 0.00 = 700.00"},
        {"parte desconhecida", pedido("00000000000000", "R", "700"), "0.00 0.00 0.00 0.00 0.00 0.00 = 700.00"},
        {"desconto reduz a base", com(pedido(kCliente, "R", "1000"), [](auto& p) { p.desconto = 10; }),
         "13.50 0.00 0.00 0.00 18.00 0.00 = 968.50"},
        {"marcador 999 não retém", pedido(kMarcador, "R", "1000"), "15.00 0.00 0.00 0.00 0.00 0.00 = 985.00"},
    };
    // A discount of 10 lowers the base of 1000 to 900, giving 13.50 and 18.00, yet the net amount
    // is still counted from the full 1000: 1000 - 31.50 = 968.50. The case name goes into the
    // failure message, since the strings alone do not tell which row failed.
    for (const Caso& c : casos) EXPECT_EQ(texto(Calcula_retencao_master(c.pedido)), c.esperado) << c.nome;
}

TEST_P(RetencoesTest, ContributionsJudgedOnTheDocumentsOfThePeriod)
{
    // An earlier receivable of the same client and acceptance day, just below the limit by itself.
    conta({{"Tipo", "R"}, {"Cliente", kCliente}, {"Tipolan", "3.01.001"}, {"Dt_aceite", dia(2024, 5, 15)},
           {"Valor", m("4800")}});
    PedidoRetencao p = pedido(kCliente, "R", "700");
    // Accumulation adds the other documents to the amount judged against the limit, but the rates
    // still apply to the 700 alone: CSLL is 7.00 and not 1% of 5500.
    p.acumula = 1;
    // 4800 + 700 reaches the limit of 5000.
    EXPECT_EQ(texto(Calcula_retencao_master(p)), "10.50 7.00 4.55 21.00 14.00 0.00 = 642.95");
    // Without accumulation the 700 is judged by itself, stays below 5000 and has no contributions.
    p.acumula = 0;
    EXPECT_EQ(texto(Calcula_retencao_master(p)), "10.50 0.00 0.00 0.00 14.00 0.00 = 675.50");

    // Month to date: the month's gross sum times the rate less what was
    // already withheld.
    settings({{"UsaDtBaixaRetencaoCR", 1}});
    // This document lies on an earlier day, so it only counts once the setting widens the sum from
    // the day to the month. Its gross value is 100 plus the 48 already withheld, which is the 148
    // in the sum below.
    conta({{"Tipo", "R"}, {"Cliente", kCliente}, {"Tipolan", "3.01.001"}, {"Dt_aceite", dia(2024, 5, 10)},
           {"Valor", m("100")}, {"CSLL", m("48")}});
    // Accumulation was switched off above and has to be on again for the month to count. PIS and
    // COFINS had nothing withheld before, so this one document bears them for the whole month.
    p.acumula = 1;
    // M = 4800 + 148 + 700 = 5648: CSLL 56.48 - 48, PIS 36.712, COFINS 169.44.
    EXPECT_EQ(texto(Calcula_retencao_master(p)), "10.50 8.48 36.71 169.44 14.00 0.00 = 460.87");
}

TEST_P(RetencoesTest, NaturalPersonIncomeTaxNeverNegative)
{
    // The earlier payment lifts the total into the bracket of 27.5%, while the tax is computed on
    // the new 100 only: 27.50 - 548.82 = -521.32, which becomes zero. INSS remains at 11% of 100.
    conta({{"Tipo", "P"}, {"Cliente", kPessoa}, {"Tipolan", "4.01"}, {"Dt_aceite", dia(2024, 5, 15)},
           {"Valor", m("3000")}});
    PedidoRetencao p = pedido(kPessoa, "P", "100");
    p.acumula = 1;
    // The bracket of 3100 gives 100 × 0.275 - 548.82 < 0: nothing withheld
    // and the net amount not raised.
    EXPECT_EQ(texto(Calcula_retencao_master(p)), "0.00 0.00 0.00 0.00 0.00 11.00 = 89.00");
}

TEST_P(RetencoesTest, TarnocLeavesTheCurrentAmountOutOfAnExistingDocumentsTotal)
{
    // The 3000 is stored first and so has the lower identity. The document being edited counts
    // those before it on the same day, not itself.
    conta({{"Tipo", "R"}, {"Cliente", kCliente}, {"Tipolan", "3.01.001"}, {"Dt_aceite", dia(2024, 5, 16)},
           {"Valor", m("3000")}});
    const int proprio = conta({{"Tipo", "R"}, {"Cliente", kCliente}, {"Tipolan", "3.01.001"},
                               {"Dt_aceite", dia(2024, 5, 16)}, {"Valor", m("2500")}});
    PedidoRetencao p = pedido(kCliente, "R", "2500");
    p.data = QDate(2024, 5, 16);
    p.acumula = 1;
    // editando and cprIdent mark the request as a change to the stored document proprio, whose
    // 2500 is already in the table.
    p.editando = 1;
    p.cprIdent = proprio;
    // 3000 + 2500 = 5500 reaches the limit of 5000, so CSLL is 1% of 2500.
    EXPECT_EQ(Calcula_retencao_master(p).impostos.csll, dinheiro("25"));
    // Under this installation name the current 2500 is not added to the sum. 3000 stays below the
    // limit and the same request withholds no CSLL.
    core::datamGer().setInstalacao("Tarnoc");
    EXPECT_EQ(Calcula_retencao_master(p).impostos.csll, Currency());
}

// Stores one set of receivables and payables, then sums it under different settings. Each amount
// is distinct, so a wrong total points to the row that was wrongly counted or left out.
TEST_P(RetencoesTest, MonthSumsFollowTheSettings)
{
    // Receivables of the client.
    auto r = [&](const QDateTime& aceite, const char* valor, QVariantMap extra = {}) {
        QVariantMap v{{"Tipo", "R"}, {"Cliente", kCliente}, {"Tipolan", "3.01.001"}, {"Dt_aceite", aceite},
                      {"Valor", m(valor)}};
        // QVariantMap::insert replaces an existing key, which is how a row overrides the default
        // launch type.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it) v.insert(it.key(), it.value());
        return conta(v);
    };
    // The gross value adds the tax back, so this row counts as 101. With the 50 of d7 it makes the
    // 151.00 of the same-day case.
    const int d1 = r(dia(2024, 5, 15), "100", {{"Irrf", m("1")}});
    r(dia(2024, 5, 10), "200");
    // Status 5 keeps this row out of the sums, and the launch type 9.99 does the same for the next
    // one. Either would be plain to see, as no receivable case goes beyond 751.00.
    r(dia(2024, 5, 15), "1000", {{"Status", 5}});
    r(dia(2024, 5, 15), "2000", {{"Tipolan", "9.99"}});
    r(dia(2024, 5, 20), "400");
    r(dia(2024, 4, 15), "800");
    const int d7 = r(dia(2024, 5, 15), "50", {{"Unidade", "U2"}});
    // Accepted in April but entered on 15 May: it counts only when the sum goes by the entry date,
    // where it is the whole 70.00.
    r(dia(2024, 4, 30), "70", {{"Dt_Digit", dia(2024, 5, 15)}});
    // Payables of the supplier, their payments and a retention launch type.
    auto pg = [&](const char* tipolan, int status, const QDateTime& aceite, const QDateTime& vencim,
                  const QDateTime& progr, const char* valor, QVariantMap extra = {}) {
        QVariantMap v{{"Tipo", "P"},        {"Cliente", kFornecedor}, {"Tipolan", tipolan}, {"Status", status},
                      {"Dt_aceite", aceite}, {"Dt_Vencim", vencim},    {"Dt_Progr", progr},  {"Valor", m(valor)}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it) v.insert(it.key(), it.value());
        return conta(v);
    };
    // Gross this is 300 + 3 + 1.95 + 9 = 313.95. The 100 already paid matters only to
    // getCprDoMesMerrow, which sums what is still open.
    pg("4.01", 0, dia(2024, 5, 15), dia(2024, 5, 25), dia(2024, 5, 27), "300",
       {{"Valor_pg", m("100")}, {"CSLL", m("3")}, {"PIS", m("1.95")}, {"COFINS", m("9")}});
    // On the same day this row counts, 313.95 + 40 = 353.95. In the sum by due date it is left out
    // although it falls due in May.
    const int p2 = pg("RET", 0, dia(2024, 5, 15), dia(2024, 5, 5), dia(2024, 5, 5), "40");
    // Due in June, so the sum by due date misses it, but paid in May, so the sum by payments finds
    // it as 500 + 7.50.
    const int p3 = pg("4.01", 4, dia(2024, 5, 2), dia(2024, 6, 10), dia(2024, 6, 10), "500", {{"Irrf", m("7.5")}});
    auto baixa = [&](int cpr, const char* tipolan, const QDateTime& quando, const char* valor) {
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, "
                  "Centro, Dt_baixa, Portador, Ident_Cpr) VALUES ('DOC', 'B', :c, 'P', 'DOC', 'B', :t, :v, '1', :d, "
                  "'CX', :i)",
                  {{"c", kFornecedor}, {"t", tipolan}, {"v", m(valor)}, {"d", quando}, {"i", cpr}});
    };
    baixa(p3, "4.01", dia(2024, 5, 12), "500");
    baixa(p2, "RET", dia(2024, 5, 20), "40");
    // An April payment of the same document, which the sum for May has to leave out.
    baixa(p3, "4.01", dia(2024, 4, 28), "77");

    struct Caso {
        const char* nome;
        QVariantMap ajustes;
        QString instalacao;
        const char* tipo;
        QString modo;
        int cpr;
        const char* unidade;
        const char* esperado;
    };
    const QDate ref(2024, 5, 15);
    // For an existing document the month to date takes earlier days whatever their identity, but
    // on its own day only lower identities. With d1 that leaves the 200 of 10 May, although that
    // row was stored later, and drops both d1 and d7. Velden and Tarnoc take the month to its end,
    // 351 + 400 = 751, while another installation name changes nothing.
    const Caso casos[] = {
        {"mesmo dia", {}, "", "R", "", 0, "", "151.00"},
        {"mesmo dia, identidade menor", {}, "", "R", "", d7, "", "101.00"},
        {"por unidade", {{"RetemImpostoPorUnidade", 1}}, "", "R", "", 0, "U1", "101.00"},
        {"pela digitação", {{"RetemCRDtEmissao", 1}}, "", "R", "", 0, "", "70.00"},
        {"mês até a data", {{"UsaDtBaixaRetencaoCR", 1}}, "", "R", "", 0, "", "351.00"},
        {"mês até a data, existente", {{"UsaDtBaixaRetencaoCR", 1}}, "", "R", "", d1, "", "200.00"},
        {"Velden: mês inteiro", {{"UsaDtBaixaRetencaoCR", 1}}, "Velden", "R", "", 0, "", "751.00"},
        {"Tarnoc: mês inteiro", {{"UsaDtBaixaRetencaoCR", 1}}, "Tarnoc", "R", "", 0, "", "751.00"},
        {"outra instalação", {{"UsaDtBaixaRetencaoCR", 1}}, "Norvik", "R", "", 0, "", "351.00"},
        {"a pagar, mesmo dia", {}, "", "P", "", 0, "", "353.95"},
        {"a pagar, pelas baixas", {{"UsaDtBaixaRetencao", 1}}, "", "P", "", 0, "", "507.50"},
        {"a pagar, pelo vencimento", {{"RetemCPDtVencim", 1}}, "", "P", "", 0, "", "313.95"},
        {"a pagar, modo S na data alternativa", {{"UsaDtBaixaRetencao", 1}}, "", "P", "S", 0, "", "507.50"},
    };
    for (const Caso& c : casos) {
        // The switches are put back to 0 before each case, otherwise one turned on by an earlier
        // row would still apply.
        settings({{"RetemImpostoPorUnidade", 0}, {"RetemCRDtEmissao", 0}, {"UsaDtBaixaRetencaoCR", 0},
                  {"UsaDtBaixaRetencao", 0}, {"RetemCPDtVencim", 0}});
        settings(c.ajustes);
        core::datamGer().setInstalacao(c.instalacao);
        const QString parte = QString::fromLatin1(c.tipo) == "R" ? kCliente : kFornecedor;
        const SomaRetencao s = getCprDoMes(c.tipo, parte, ref, c.modo, QDate(2024, 5, 2), c.cpr, c.unidade);
        EXPECT_EQ(s.bruto.toString(), c.esperado) << c.nome;
    }
    settings({{"UsaDtBaixaRetencao", 0}, {"RetemCPDtVencim", 1}});
    // The taxes are returned one by one next to the gross sum, as the month-to-date rule has to
    // subtract what was already withheld.
    const SomaRetencao v = getCprDoMes("P", kFornecedor, ref, "", {}, 0, "");
    EXPECT_EQ(v.csll.toString() + " " + v.pis.toString() + " " + v.cofins.toString(), "3.00 1.95 9.00");

    // The open amounts: programmed on the day, or due in the month.
    settings({{"UsaDtBaixaRetencao", 1}, {"RetemCPDtVencim", 0}});
    // Open amount of the document programmed for 27 May: 300 - 100 paid + 13.95 of taxes = 213.95.
    EXPECT_EQ(getCprDoMesMerrow("P", kFornecedor, "", QDate(2024, 5, 27), {}).bruto.toString(), "213.95");
    settings({{"UsaDtBaixaRetencao", 0}, {"RetemCPDtVencim", 1}});
    // By due month the RET document of 40 is included, unlike in getCprDoMes, which gives 213.95 +
    // 40 = 253.95.
    EXPECT_EQ(getCprDoMesMerrow("P", kFornecedor, "", {}, QDate(2024, 5, 1)).bruto.toString(), "253.95");
    // Receivables give zero here, even though the client has several in this month.
    EXPECT_EQ(getCprDoMesMerrow("R", kCliente, "", {}, QDate(2024, 5, 1)).bruto, Currency());
}

// Covers the rate looked up for a single tax and the gate that decides whether a document is
// subject to retention at all.
TEST_P(RetencoesTest, RateLookupAndGate)
{
    EXPECT_EQ(Busca_aliquota_retencao(kCliente, "R", "IRRF", ""), dinheiro("1.5"));
    // The tax name is accepted in lower case, and the rate of U1 replaces the general 1.5.
    EXPECT_EQ(Busca_aliquota_retencao(kFornecedor, "P", "irrf", "U1"), dinheiro("1"));
    // A party with its own rates keeps them even when a unit with rates is given.
    EXPECT_EQ(Busca_aliquota_retencao(kPessoa, "P", "INSS", "U1"), dinheiro("11"));
    EXPECT_EQ(Busca_aliquota_retencao(kCliente, "P", "IRRF", ""), Currency()); // not a supplier
    EXPECT_EQ(Busca_aliquota_retencao(kSemRetencao, "R", "IRRF", ""), Currency());
    EXPECT_EQ(Busca_aliquota_retencao(kCliente, "R", "ICMS", ""), Currency());

    EXPECT_TRUE(Condicoes_de_retencao("3.01.001", "R", "R$", kCliente));
    // An empty launch type passes, whereas a filled one has to fall under the sales prefixes.
    EXPECT_TRUE(Condicoes_de_retencao("", "R", "R$", kCliente));
    EXPECT_FALSE(Condicoes_de_retencao("9.01", "R", "R$", kCliente));
    EXPECT_FALSE(Condicoes_de_retencao("3.01.001", "R", "US$", kCliente));
    EXPECT_FALSE(Condicoes_de_retencao("3.01.001", "R", "R$", kEstrangeiro));
    EXPECT_FALSE(Condicoes_de_retencao("3.01.001", "R", "R$", kCurto));
    EXPECT_TRUE(Condicoes_de_retencao("4.01", "P", "R$", kFornecedor));
    // The rule about 11 characters concerns receivables only; this supplier passes with a code as
    // short as kCurto's.
    EXPECT_TRUE(Condicoes_de_retencao("4.01", "P", "R$", kPessoa));
    EXPECT_FALSE(Condicoes_de_retencao("RET", "P", "R$", kFornecedor));
    // The launch type is a bound value: a quote in it is just a character.
    EXPECT_TRUE(Condicoes_de_retencao("RET' OR '1'='1", "P", "R$", kFornecedor));
    EXPECT_FALSE(Condicoes_de_retencao("4.01", "P", "R$", "nao existe"));

    const AliquotasUnidade u1 = RetornaAliquotaUnidade("U1");
    EXPECT_TRUE(u1.usa);
    EXPECT_EQ(u1.aliquotas.iss, dinheiro("5"));
    // A unit with its switch off, a null, an empty and an unknown code end alike: not used, and
    // with zero rates. For U2 this means that its stored 9 is not handed out.
    for (const QVariant& u : {QVariant("U2"), QVariant(), QVariant(""), QVariant("U9")}) {
        const AliquotasUnidade r = RetornaAliquotaUnidade(u);
        EXPECT_FALSE(r.usa) << u.toString().toStdString();
        EXPECT_EQ(r.aliquotas.irrf, Currency()) << u.toString().toStdString();
    }
}

TEST_P(RetencoesTest, InvoiceLinesShowTheMarkerAsZeroPercent)
{
    // PIS and CSLL both stay at zero. PIS still gets a line because the party's rate is the marker
    // 999, CSLL gets none.
    ValoresRetencao v;
    v.irrf = dinheiro("15");
    v.cofins = dinheiro("1234.5");
    const LinhasRetencao a = Poe_dados_retencoes(kMarcador, v, "", "US$");
    EXPECT_EQ(a.nomes, (QStringList{"I.R.R.F.", "COFINS ", "PIS  "}));
    EXPECT_EQ(a.aliquotas, (QStringList{FormataValor(2, 2, 1.5) + " %", FormataValor(2, 2, 3) + " %", "0,00 %"}));
    EXPECT_EQ(a.valores, (QStringList{"US$ 15,00", "US$ 1234,50", "US$ 0,00"}));
    // This variant takes no currency symbol and prints R$, with the amounts formatted by
    // FormataValor.
    const LinhasRetencao b = Poe_dados_retencoesRBuilder(kMarcador, v, "");
    EXPECT_EQ(b.nomes, a.nomes);
    EXPECT_EQ(b.valores, (QStringList{"R$ " + FormataValor(6, 2, 15), "R$ " + FormataValor(6, 2, 1234.5),
                                      "R$ " + FormataValor(6, 2, 0)}));
    // Nothing withheld and no marker: no line.
    EXPECT_TRUE(Poe_dados_retencoes(kCliente, {}, "", "R$").nomes.isEmpty());
}

// Parameterized tests do not run until they are instantiated.
LAVRIX_INSTANTIATE_DB_TEST(RetencoesTest);

} // namespace
