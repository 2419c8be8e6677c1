// The invoice's retentions with the money rules real on both engines (the
// request they receive read back), and the preview's figures: the client's
// discount, a discount typed by hand kept exact, an English client under
// several currencies and a conversion.
#include "faturafixture.h"

#include "billing/rules/retencaofatura.h"

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

// Fourteen digits as in a CNPJ, eleven as in a CPF. In automatic mode the cases below expect the
// rules to be asked for the first client and not for the second.
const QString kEmpresa = "11222333000181";
const QString kPessoa = "98765432100";
const QString kExterior = "33444555000166";

Currency quantia(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

// Fixes the tax rates and the three kinds of client, so the amounts expected below can be worked
// out by hand.
class RetencaoFatura : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // At the amounts used below only IRRF and ISS add up: 1,5% + 2% = 3,5%, which is 35 on
        // 1000 and 31,50 on 900. CSLL, COFINS and PIS contribute nothing to those totals.
        db().exec("UPDATE Rirod_Default_ SET R_IRRF = 1.5, R_CSLL = 1, R_COFINS = 3, R_PIS = 0.65, R_ISS = 2, "
                  "R_INSS = 0, LimiteRet = 5000");
        // Comes after the UPDATE, which goes straight to the table, so that the rules work with
        // the new rates.
        core::datamGer().RefreshSistema();
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, TipoCF, Retem, Ing) VALUES "
                  "(:e, 'Empresa', 'C', 1, 0), (:p, 'Pessoa', 'C', 1, 0), (:x, 'Exterior', 'C', 1, 1)",
                  {{"e", kEmpresa}, {"p", kPessoa}, {"x", kExterior}});
    }
};

// Checks both sides of the calculation: whether the rules are asked and with what request, and the
// figures left on the invoice afterwards.
TEST_P(RetencaoFatura, TheRulesAreAskedWithTheAmountTheOptionsSay)
{
    struct Caso {
        const char* nome;
        QString cliente;
        bool ingles;
        ModoRetencaoFatura modo;
        bool sobreBruto, semDesc, dataEmissao;
        bool chamada;
        const char* sujeito;
        const char* forca;
        const char* total;  // nullptr: as the rules answer
    };
    using M = ModoRetencaoFatura;
    // The 10% discount turns 1000 into 900, which is what the rules receive by default. Either
    // sobreBruto or semDesc alone makes them receive the full 1000. A person or a foreign client
    // in automatic mode, and the mode that withholds nothing, never reach the rules and give zero.
    const Caso casos[] = {
        {"pessoa, automático", kPessoa, false, M::Automatico, false, false, false, false, "", "", "0"},
        {"pessoa, forçado", kPessoa, false, M::ForcaRetencao, false, false, false, true, "900", "Sim", nullptr},
        {"exterior", kExterior, true, M::Automatico, false, false, false, false, "", "", "0"},
        {"não reter", kEmpresa, false, M::NaoReter, false, false, false, false, "", "", "0"},
        {"no valor líquido", kEmpresa, false, M::Automatico, false, false, false, true, "900", "nao", "31.5"},
        {"no valor bruto", kEmpresa, false, M::Automatico, true, false, false, true, "1000", "nao", "35"},
        {"PercRetSemDesc", kEmpresa, false, M::Automatico, false, true, false, true, "1000", "nao", "35"},
        {"RetemCRDtEmissao", kEmpresa, false, M::Automatico, false, false, true, true, "900", "nao", "31.5"},
    };
    const QDate competencia(2026, 2, 15), hoje(2026, 3, 18);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::optional<core::PedidoRetencao> pedido;
        // Records the request and then passes it to the real rules, so the answer is a true one.
        // The optional stays empty when no call is made.
        const CalculoRetencao espia = [&](const core::PedidoRetencao& p) {
            pedido = p;
            return core::Calcula_retencao_master(p);
        };
        EntradaRetencaoFatura e;
        // The extra fraction must disappear: the base and the amounts asked for are expected in
        // whole cents.
        e.valor = quantia("1000.004");
        e.unidade = "U1";
        e.data = competencia;
        e.hoje = hoje;
        e.cliente = c.cliente;
        e.clienteIngles = c.ingles;
        e.modo = c.modo;
        e.sobreBruto = c.sobreBruto;
        e.percRetSemDesc = c.semDesc;
        e.retemDataEmissao = c.dataEmissao;
        e.desconto = DescontoFatura::percentual(Currency(10));
        FiguraFatura f;
        f.RetISS = Currency(99); // left from an earlier run
        Calcula_retencao(f, e, espia);
        // The base is the gross amount in every case, even where 900 was asked for or the rules
        // were not asked at all.
        EXPECT_EQ(f.BaseRetencao, Currency(1000));
        if (c.total) EXPECT_EQ(f.TotalRetencao, quantia(c.total));
        // Also catches the 99 left in RetISS: in a case with no call the total is 0, so an ISS not
        // cleared would break the equality.
        EXPECT_EQ(f.TotalRetencao, f.RetIRRF + f.RetCSLL + f.RetPIS + f.RetCOFINS + f.RetISS + f.RetINSS);
        // Stops the test on a mismatch, because the lines below read the request.
        ASSERT_EQ(pedido.has_value(), c.chamada);
        if (!pedido) continue;
        EXPECT_EQ(pedido->valor, quantia(c.sujeito));
        // Any discount has already been taken off the amount, so the request carries none. Sending
        // it as well would deduct it twice.
        EXPECT_EQ(pedido->desconto, Currency());
        EXPECT_EQ(pedido->forca, c.forca);
        EXPECT_EQ(pedido->tipo, "R");
        EXPECT_EQ(pedido->parte, c.cliente);
        EXPECT_EQ(pedido->unidade, "U1");
        EXPECT_EQ(pedido->acumula, 1);
        EXPECT_EQ(pedido->editando, 0);
        // Only this date changes to today under dataEmissao. The three dates checked next keep the
        // invoice's own date.
        EXPECT_EQ(pedido->data, c.dataEmissao ? hoje : competencia);
        for (const QDate& d : {pedido->dataAceite, pedido->dataProgr, pedido->dataVencim}) EXPECT_EQ(d, competencia);
    }
}

// The same figures object goes through two runs, as when the mode is changed after a first
// calculation.
TEST_P(RetencaoFatura, ASecondRunUnderNaoReterLeavesNothingStale)
{
    EntradaRetencaoFatura e;
    e.valor = Currency(1000);
    e.data = QDate(2026, 3, 1);
    e.cliente = kEmpresa;
    FiguraFatura f;
    // Without a third argument the default calculation answers: 1,5% of 1000 is 15 and 2% is 20.
    Calcula_retencao(f, e);
    EXPECT_EQ(f.RetIRRF, quantia("15"));
    EXPECT_EQ(f.RetISS, quantia("20"));
    e.modo = ModoRetencaoFatura::NaoReter;
    Calcula_retencao(f, e);
    for (Currency v : {f.RetIRRF, f.RetCSLL, f.RetPIS, f.RetCOFINS, f.RetISS, f.RetINSS, f.TotalRetencao})
        EXPECT_EQ(v, Currency());
    // Withholding nothing clears the taxes and their total but still sets the base.
    EXPECT_EQ(f.BaseRetencao, Currency(1000));
}

LAVRIX_INSTANTIATE_DB_TEST(RetencaoFatura);

// Needs no database: the computed retention is put in by hand, and only the arithmetic from gross
// to net is checked.
TEST(FigurasFatura, DiscountRetentionAndNet)
{
    struct Caso {
        const char* nome;
        const char* total;
        DescontoFatura desconto;
        const char* retencao;      // TotalRetencao computed
        bool ingles;
        std::optional<Currency> devolvida;
        const char* perc;
        const char* desc;
        const char* retTela;
        const char* liquido;
    };
    // A manual discount keeps its amount: 1234 on 987654,32 shows as 0,1249%, and applying that
    // percentage back would give about 1233,58. A tenth of 123,45 is 12,345 and becomes 12,35. The
    // English client in USD shows no retention, so its net is 900 and not 865. A returned
    // retention of 7 replaces the computed 35 (893), except under a manual discount, where 35
    // stays (865).
    const Caso casos[] = {
        {"manual 100 em 1000", "1000", DescontoFatura::manual(quantia("100"), quantia("1000")), "0", false, {}, "10", "100", "0", "900"},
        {"manual exato", "987654.32", DescontoFatura::manual(quantia("1234"), quantia("987654.32")), "0", false, {}, "0.1249",
         "1234", "0", "986420.32"},
        {"desconto do cliente", "1000", DescontoFatura::percentual(Currency(10)), "35", false, {}, "10", "100", "35", "865"},
        {"desconto em centavos", "123.45", DescontoFatura::percentual(Currency(10)), "0", false, {}, "10", "12.35", "0",
         "111.10"},
        {"inglês em USD", "1000", DescontoFatura::percentual(Currency(10)), "35", true, {}, "10", "100", "0", "900"},
        {"retenção devolvida", "1000", DescontoFatura::percentual(Currency(10)), "35", false, quantia("7"), "10", "100", "7",
         "893"},
        {"manual não devolve", "1000", DescontoFatura::manual(quantia("100"), quantia("1000")), "35", false, quantia("7"), "10",
         "100", "35", "865"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiguraFatura f;
        f.TotalRetencao = quantia(c.retencao);
        EntradaFiguras e;
        e.totalBanco = quantia(c.total);
        e.desconto = c.desconto;
        e.ingles = c.ingles;
        // The English case always comes together with several currencies and USD, so the table
        // does not tell which of the three removes the retention.
        e.multiplasMoedas = c.ingles;
        e.moedaFatura = c.ingles ? "USD" : "R$";
        e.retencaoDevolvida = c.devolvida;
        const FigurasTela t = CalculaFiguras(f, e);
        // Calculation writes back into the invoice's figures too, and these must agree with what
        // the screen shows.
        EXPECT_EQ(f.PercDesconto, quantia(c.perc));
        EXPECT_EQ(t.bruto, quantia(c.total));
        EXPECT_EQ(t.desconto, quantia(c.desc));
        EXPECT_EQ(t.retencao, quantia(c.retTela));
        EXPECT_EQ(t.liquido, quantia(c.liquido));
        EXPECT_EQ(f.ValorDesconto, quantia(c.desc));
        EXPECT_FALSE(t.convertido);
    }
}

// The converted gross is cut to cents (5000,00) and the 10% is taken from it, giving 500. The
// retention stays at 35 and is not converted, so the net is 5000 - 500 - 35 = 4465.
TEST(FigurasFatura, ConvertingTakesTheFiguresFromTheTargetCurrency)
{
    FiguraFatura f;
    f.TotalRetencao = quantia("35");
    EntradaFiguras e;
    e.totalBanco = quantia("1000");
    e.totalConvertido = quantia("5000.004");
    e.desconto = DescontoFatura::percentual(Currency(10));
    const FigurasTela t = CalculaFiguras(f, e);
    ASSERT_TRUE(t.convertido);
    EXPECT_EQ(t.brutoConv, quantia("5000"));
    EXPECT_EQ(t.descontoConv, quantia("500"));
    EXPECT_EQ(t.retencaoConv, quantia("35"));
    EXPECT_EQ(t.liquidoConv, quantia("4465"));
    // The invoice's own figures take the converted values, while the plain screen figures stay in
    // the source currency: 1000 - 100 - 35 = 865.
    EXPECT_EQ(f.TotalBruto, quantia("5000"));
    EXPECT_EQ(f.ValorLiquido, quantia("4465"));
    EXPECT_EQ(t.liquido, quantia("865"));
}

TEST(FigurasFatura, TheTypedDiscountAndTheCurrencyRule)
{
    // Typed text follows the Brazilian form, with a point for thousands and a comma for decimals.
    EXPECT_EQ(DescontoManualDigitado("1.234,00"), quantia("1234"));
    EXPECT_EQ(DescontoManualDigitado("100"), quantia("100"));
    // Unreadable, empty, zero and negative entries all give no discount at all, rather than a
    // discount of zero.
    for (const char* t : {"abc", "", "0", "-5"}) EXPECT_FALSE(DescontoManualDigitado(t)) << t;
    // Over a total of zero there is nothing to take a percentage of, so the discount does not
    // count as manual.
    EXPECT_FALSE(DescontoFatura::manual(quantia("100"), Currency()).ehManual());

    using M = ModoRetencaoFatura;
    // With the first flag off the chosen mode is kept. With it on, the currency finally billed
    // decides: USD withholds nothing, USD converted to R$ keeps the mode, and R$ converted to USD
    // withholds nothing.
    EXPECT_EQ(ModoRetencaoPelaMoeda(M::ForcaRetencao, false, false, "USD", ""), M::ForcaRetencao);
    EXPECT_EQ(ModoRetencaoPelaMoeda(M::Automatico, true, false, "USD", ""), M::NaoReter);
    EXPECT_EQ(ModoRetencaoPelaMoeda(M::Automatico, true, true, "USD", "R$"), M::Automatico);
    EXPECT_EQ(ModoRetencaoPelaMoeda(M::Automatico, true, true, "R$", "USD"), M::NaoReter);
}

} // namespace
} // namespace lavrix::test
