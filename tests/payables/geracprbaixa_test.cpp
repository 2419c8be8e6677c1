// A new payment applied to its payable/receivable, on both engines: the
// settlement kind as a table, payments in another currency, the next record
// of a recurring entry type, a forced failure of the recurrence and another
// user's change before the save.
#include "payables/data/exclusaobaixacpr.h"
#include "payables/data/geracprbaixa.h"
#include "payables/rules/exclusaobaixacpr.h"
#include "payables/rules/baixacpr.h"
#include "payablesfixture.h"
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

TEST(TipoBaixa, KindByPaidAmountAndPreset)
{
    const struct {
        const char* nome;
        int valor, antes, pago, preset, tipo;
        bool pergunta;
    } casos[] = {
        {"exact, undecided", 100, 0, 100, -1, 1, false},
        {"exact after a partial payment", 100, 40, 60, 3, 1, false},
        {"more than due", 100, 0, 120, -1, 1, false},
        {"less, undecided", 100, 0, 60, -1, 0, true},
        {"less, preset 1", 100, 0, 60, 1, 1, false},
        {"less, preset 2", 100, 0, 60, 2, 2, false},
        {"less, preset 3", 100, 0, 60, 3, 3, false},
        {"less, another preset", 100, 0, 60, 0, 3, false},
        {"a payment of 0", 100, 0, 0, -1, 0, true},
    };
    for (const auto& c : casos) {
        const PreviaBaixaCPR p{Currency(c.valor), Currency(c.antes), Currency(c.pago), "R$"};
        const DecisaoTipoBaixa d = DecideTipoBaixa(p, c.preset);
        EXPECT_EQ(d.tipo, c.tipo) << c.nome;
        EXPECT_EQ(d.pergunta, c.pergunta) << c.nome;
    }
    // Four decimals that round to the value count as paid in full.
    EXPECT_EQ(DecideTipoBaixa({Currency(100), {}, Currency::fromRaw(999'960), "R$"}, -1).tipo, 1);
}

TEST(TipoBaixa, TheDiscountQuestionOkOrNo)
{
    const PreviaBaixaCPR p{Currency(100), Currency(), Currency(60), "US$"};
    test::ScriptedPrompts prompts;
    prompts.answer(ui::Answer::Ok).answer(ui::Answer::Cancel);
    EXPECT_EQ(TipoBaixaPerguntado(p, -1), 2);
    EXPECT_EQ(TipoBaixaPerguntado(p, -1), 3);
    ASSERT_EQ(prompts.records().size(), 2);
    EXPECT_EQ(prompts.records()[0].text.toStdString(), "Duplicata paga com diferença de US$      40,00 . Considerar como desconto?");
    EXPECT_EQ(prompts.records()[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(TipoBaixaPerguntado(p, 3), 3);  // a preset asks nothing
    EXPECT_EQ(prompts.records().size(), 2);
}

TEST(TipoBaixa, CommissionProportionAndRecurrenceDates)
{
    EXPECT_EQ(ProporcaoComissaoBaixa(Currency(100), Currency(25)), 4.0);
    EXPECT_EQ(ProporcaoComissaoBaixa(Currency(100), Currency()), 1.0);
    EXPECT_EQ(ProporcaoComissaoBaixa(Currency(100), Currency(200)), 1.0);
    const DatasRecorrenciaCPR d = DatasRecorrencia(3, QDate(2026, 1, 10), QDate(2026, 1, 31), QDate(2026, 3, 13),
                                                   [](const QDate& x) { return x.dayOfWeek() > 5 ? x.addDays(8 - x.dayOfWeek()) : x; });
    EXPECT_EQ(d.aceite, QDate(2026, 4, 10));
    EXPECT_EQ(d.vencimento, QDate(2026, 4, 30));
    EXPECT_EQ(d.programacao, QDate(2026, 6, 15));  // 13/06 a Saturday
}

class GeracprBaixaTest : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('HON', 'MENS')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Recorrencia) VALUES "
                  "('HON', 'Honorários', 'R', 0), ('MENS', 'Mensalidade', 'R', 3)");
        db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'U$', 4)", {{"d", dia(10)}});
        db().exec("UPDATE Rirod_Default_ SET Numcpr = 500, NotaF = 900");
    }

    int registro(const char* valor, const QString& moeda = "R$", const QString& tipolan = "HON", int status = 2,
                 const char* irrf = "0")
    {
        return InsereCPR(db(), {{"Tipodoc", "FAT"},
                                {"Numdoc", "77"},
                                {"Cliente", "C1"},
                                {"Tipo", "R"},
                                {"Tipolan", tipolan},
                                {"Centro", "S1"},
                                {"Valor", reais(valor).toVariant()},
                                {"Valor_Or", reais(valor).toVariant()},
                                {"Desconto", 10},
                                {"Irrf", reais(irrf).toVariant()},
                                {"Valor_pg", 0},
                                {"Moeda", moeda},
                                {"Status", status},
                                {"Dt_aceite", QDateTime(QDate(2026, 1, 10), QTime(9, 30))},
                                {"Dt_Vencim", QDateTime(QDate(2026, 1, 31), QTime(0, 0))},
                                {"Dt_Progr", QDateTime(QDate(2026, 3, 13), QTime(0, 0))}});
    }
    static Baixa pagamento(const char* valor, const char* juros = "0", const QString& moeda = "R$",
                           const char* cambio = "0")
    {
        Baixa b;
        b.tipodoc = "FAT";
        b.numdoc = "77";
        b.cliente = "C1";
        b.tipo = "R";
        b.tipolan = "HON";
        b.tipodocOr = "FAT";
        b.numDocOr = "77";
        b.centro = "S1";
        b.portador = "CX";
        b.dtBaixa = dia(10);
        b.valor = reais(valor);
        b.juros = reais(juros);
        b.moeda = moeda;
        b.dataCambio = dia(10);
        b.valorCambio = reais(cambio);
        return b;
    }
    PedidoBaixaCPR pedido(int k, int tipo)
    {
        PedidoBaixaCPR p;
        p.cprIdent = k;
        p.lidos = LeCPR(db(), k);
        p.tipoBaixa = tipo;
        p.usuario = "U1";
        p.agora = QDateTime(QDate(2026, 3, 10), QTime(8, 30));
        return p;
    }
    int conta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }
};

TEST_P(GeracprBaixaTest, StatusHistoryAndPaidAmountByKind)
{
    const struct {
        const char* nome;
        const char* pago;
        const char* juros;
        int tipo;
        int status;
        int baixado;
        const char* valorPg;
        const char* linha;
    } casos[] = {
        {"paid exactly", "100", "0", 1, 4, 1, "100", "\r\n- Conta Baixada em 10/03/2026 08:30:00 por: U1"},
        {"less, as a discount", "60", "0", 2, 4, 1, "60",
         "\r\n- Conta Baixada com desconto de R$      40,00 em 10/03/2026 08:30:00 por: U1"},
        {"less, partly", "60", "5", 3, 3, 0, "65", "\r\n- Conta Baixada Parcialmente em 10/03/2026 08:30:00 por: U1"},
    };
    for (const auto& c : casos) {
        const int k = registro("100");
        const ResultadoBaixaCPR r = RegistraBaixaCPR(db(), pagamento(c.pago, c.juros), pedido(k, c.tipo));
        ASSERT_TRUE(r.gravado) << c.nome;
        EXPECT_EQ(r.statusAntes, 2) << c.nome;
        EXPECT_EQ(r.recorrencia, 0) << c.nome;
        db::Query q = db().select("SELECT Status, Baixado, Valor_pg, Dt_baixa, Historico FROM Rirod_ContaPR "
                                  "WHERE Cpr_ident = :k",
                                  {{"k", k}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.toInt("Status"), c.status) << c.nome;
        EXPECT_EQ(q.toInt("Baixado"), c.baixado) << c.nome;
        EXPECT_EQ(q.money("Valor_pg"), reais(c.valorPg)) << c.nome;
        EXPECT_EQ(q.dateTime("Dt_baixa"), dia(10)) << c.nome;
        EXPECT_EQ(q.text("Historico"), QString::fromUtf8(c.linha)) << c.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE B_Ident = :b AND Ident_Cpr = :k",
                        {{"b", r.bIdent}, {"k", k}}),
                  1)
            << c.nome;
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Baixa_FIM' "
                    "AND par1 = 'FAT' AND par2 = '77' AND Cliente = 'C1'"),
              3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TBaixa' AND Operacao = 'Inserir'"), 3);
}

TEST_P(GeracprBaixaTest, AnotherCurrencyAddsItsConvertedValueAndInterest)
{
    const struct {
        const char* nome;
        const char* moedaCPR;
        Baixa baixa;
        BaseCambioBaixa base;
        bool multiplas;
        double taxa;
        const char* valorPg;
    } casos[] = {
        {"dollars on reais by the payment's rate", "R$", pagamento("10", "2", "U$", "5"), BaseCambioBaixa::ValorCambio,
         true, 1, "60"},
        {"dollars on reais by the exchange date", "R$", pagamento("10", "2", "U$", "5"), BaseCambioBaixa::DataCambio,
         true, 1, "48"},
        {"reais on dollars by the payment's rate", "U$", pagamento("50", "10", "R$", "5"), BaseCambioBaixa::ValorCambio,
         true, 1, "12"},
        {"reais on dollars without multiple currencies", "U$", pagamento("50", "10"), BaseCambioBaixa::ValorCambio,
         false, 4, "15"},
        {"a rate of 1 converts nothing", "U$", pagamento("50", "10"), BaseCambioBaixa::ValorCambio, false, 1, "60"},
    };
    for (const auto& c : casos) {
        const int k = registro("1000", c.moedaCPR);
        PedidoBaixaCPR p = pedido(k, 3);
        p.multiplasMoedas = c.multiplas;
        p.cambio = {c.base, dia(10), c.taxa};
        const PreviaBaixaCPR previa = PreparaBaixaCPR(db(), k, c.baixa, p.cambio, c.multiplas);
        EXPECT_EQ(previa.acrescimo, reais(c.valorPg)) << c.nome;
        EXPECT_EQ(previa.moedaTexto, c.multiplas ? QString(c.moedaCPR) : QString("R$")) << c.nome;
        ASSERT_TRUE(RegistraBaixaCPR(db(), c.baixa, p).gravado) << c.nome;
        EXPECT_EQ(Currency::fromVariant(db().scalar("SELECT Valor_pg FROM Rirod_ContaPR WHERE Cpr_ident = :k",
                                                    {{"k", k}})),
                  reais(c.valorPg))
            << c.nome;
    }
}

TEST_P(GeracprBaixaTest, DiscountOfKind2WrittenToTheNewestPaymentInItsCurrency)
{
    const int k = registro("100");
    PedidoBaixaCPR p = pedido(k, 2);
    p.multiplasMoedas = true;
    // 10 dollars at 5: 50 reais paid, 50 reais of discount are 10 dollars.
    const ResultadoBaixaCPR r = RegistraBaixaCPR(db(), pagamento("10", "0", "U$", "5"), p);
    ASSERT_TRUE(r.gravado);
    EXPECT_EQ(Currency::fromVariant(db().scalar("SELECT Desconto FROM Rirod_ContPrBx WHERE B_Ident = :b",
                                                {{"b", r.bIdent}})),
              Currency(10));
    EXPECT_TRUE(db().scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", k}})
                    .toString()
                    .contains("- Conta Baixada com desconto de R$      50,00 em "));
}

TEST_P(GeracprBaixaTest, FirstPaymentOfARecurringTypeCreatesTheNext)
{
    const int k = registro("900", "R$", "MENS", 2, "100");
    QList<core::PedidoRetencao> pedidos;
    PedidoBaixaCPR p = pedido(k, 3);
    p.calculaRetencao = [&pedidos](const core::PedidoRetencao& r) {
        pedidos << r;
        core::ResultadoRetencao res;
        res.impostos.irrf = Currency(150);
        return res;
    };
    const ResultadoBaixaCPR r = RegistraBaixaCPR(db(), pagamento("300"), p);
    ASSERT_TRUE(r.gravado);
    ASSERT_GT(r.recorrencia, k);
    db::Query q = db().select("SELECT * FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", r.recorrencia}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Numdoc"), "901");  // the counter "FAT"
    EXPECT_EQ(q.toInt("Status"), 2);
    EXPECT_EQ(q.money("Valor_pg"), Currency());
    EXPECT_EQ(q.dateTime("Dt_aceite"), QDateTime(QDate(2026, 4, 10), QTime(0, 0)));
    EXPECT_EQ(q.dateTime("Dt_Vencim"), QDateTime(QDate(2026, 4, 30), QTime(0, 0)));
    EXPECT_EQ(q.dateTime("Dt_Progr"), QDateTime(QDate(2026, 6, 15), QTime(0, 0)));
    EXPECT_EQ(q.dateTime("Dt_Digit"), p.agora);
    EXPECT_EQ(q.text("Historico"),
              QString("Conta inserida por recorrência (Origem: NumDoc = 77, Ident = %1)").arg(k));
    EXPECT_EQ(q.text("Tipolan"), "MENS");
    EXPECT_EQ(q.money("Desconto"), Currency(10));
    // The retentions by the new key: base the gross value plus the
    // commercial discount (10 % of 900), not new, nothing forced.
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].cprIdent, r.recorrencia);
    EXPECT_EQ(pedidos[0].valor, Currency(1090));
    EXPECT_EQ(pedidos[0].editando, 1);
    EXPECT_EQ(pedidos[0].forca, "");
    EXPECT_EQ(q.money("Irrf"), Currency(150));
    EXPECT_EQ(q.money("Valor"), Currency(850));

    // A second, partial payment creates none.
    const ResultadoBaixaCPR segunda = RegistraBaixaCPR(db(), pagamento("100"), pedido(k, 3));
    ASSERT_TRUE(segunda.gravado);
    EXPECT_EQ(segunda.statusAntes, 3);
    EXPECT_EQ(segunda.recorrencia, 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Tipolan = 'MENS'"), 2);
}

TEST_P(GeracprBaixaTest, AFailedRecurrenceLeavesNeitherPaymentNorNewRecord)
{
    const int k = registro("900", "R$", "MENS");
    // Without the settings row the invoice counter cannot be taken.
    db().exec("DELETE FROM Rirod_Default_");
    test::ScriptedPrompts prompts;
    try {
        RegistraBaixaCPR(db(), pagamento("900"), pedido(k, 1));
        ADD_FAILURE() << "the recurrence did not fail";
    } catch (const ErroRecorrencia& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Erro ao gerar recorrência: "));
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContPrBx"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 1);
    EXPECT_EQ(conta("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", k}}), 2);
}

TEST_P(GeracprBaixaTest, AnotherUsersChangeRefusesThePayment)
{
    const int k = registro("100");
    const PedidoBaixaCPR p = pedido(k, 1);
    db::Database outra = secondConnection();
    outra.exec("UPDATE Rirod_ContaPR SET Centro = 'S9' WHERE Cpr_ident = :k", {{"k", k}});
    const ResultadoBaixaCPR r = RegistraBaixaCPR(db(), pagamento("100"), p);
    EXPECT_FALSE(r.gravado);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContPrBx"), 0);
    EXPECT_EQ(conta("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", k}}), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Baixa_ERGC' "
                    "AND par2 = '77'"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao IN ('Baixa_FIM', 'Inserir')"), 0);
}

TEST_P(GeracprBaixaTest, RunningTotalAgainstTheStatusRuleWhenPaymentsAreDeleted)
{
    const int k = registro("100");
    const auto valorPg = [&] {
        return Currency::fromVariant(db().scalar("SELECT Valor_pg FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", k}}));
    };
    const auto apaga = [&](int b) {
        ApagaBaixaCPR(db(), {*LeCPRExclusaoBaixa(db(), k), *LeBaixaExclusao(db(), b), false, false, "U1",
                             QDateTime(QDate(2026, 3, 11), QTime(9, 0))});
    };
    // 30 without interest; 50 with 5 of accepted interest: the payment
    // keeps 45 and 5 in Juros, the interest row holds the 5.
    const int sem = RegistraBaixaCPR(db(), pagamento("30"), pedido(k, 3)).bIdent;
    Baixa juros = pagamento("5");
    juros.identCpr = k;
    const int linhaJuros = InsereBaixaTela(db(), juros, {"U1", "Inserir"});
    const int com = RegistraBaixaCPR(db(), pagamento("45", "5"), pedido(k, 3)).bIdent;
    EXPECT_EQ(valorPg(), Currency(80));
    apaga(linhaJuros);
    EXPECT_EQ(valorPg(), Currency(75));
    // A declined interest stays in Juros without its row: the running total
    // counts it, the status rule does not.
    const int recusado = RegistraBaixaCPR(db(), pagamento("10", "2"), pedido(k, 3)).bIdent;
    EXPECT_EQ(valorPg(), Currency(87));
    apaga(com);
    EXPECT_EQ(valorPg(), Currency(40));
    apaga(recusado);
    EXPECT_EQ(valorPg(), Currency(30));
    apaga(sem);
    EXPECT_EQ(valorPg(), Currency());
    EXPECT_EQ(conta("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", k}}), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TBaixa' AND Operacao = 'Apagar'"), 4);
}

TEST_P(GeracprBaixaTest, DirectDeletionWritesNoAuditRowAndKeepsOtherRecordsPayments)
{
    const int k = registro("100");
    const int outro = registro("100");
    const int b = RegistraBaixaCPR(db(), pagamento("100"), pedido(k, 1)).bIdent;
    const int alheia = RegistraBaixaCPR(db(), pagamento("100"), pedido(outro, 1)).bIdent;
    db().exec("INSERT INTO Rirod_ConciliacaoVinculo (IDContPrBx) VALUES (:b), (:b), (:o)", {{"b", b}, {"o", alheia}});
    ApagaBaixaCPR(db(), {*LeCPRExclusaoBaixa(db(), k), *LeBaixaExclusao(db(), b), true, false, "U1", {}});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = :k", {{"k", k}}), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = :k", {{"k", outro}}), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ConciliacaoVinculo"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Apagar'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'CancConciliaçao' "
                    "AND par1 = :p",
                    {{"p", QString("ID Baixa: %1").arg(b)}}),
              1);
    EXPECT_EQ(conta("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", k}}), 2);
}

LAVRIX_INSTANTIATE_DB_TEST(GeracprBaixaTest);

TEST(ExclusaoBaixa, WhosePaymentAndWhichReversal)
{
    CPRExclusaoBaixa cpr;
    cpr.ident = 7;
    cpr.status = 4;
    cpr.cliente = "C1";
    cpr.tipodoc = "FAT";
    cpr.numdoc = "77";
    const struct {
        const char* nome;
        int identCpr;
        const char* tipolan;
        const char* portador;
        const char* numDocOr;
        bool pertence;
    } casos[] = {
        {"its own", 7, "HON", "CX", "1", true},
        {"another record's", 8, "HON", "C1", "77", false},
        {"a transfer to its account and document", 0, "TRANSF", "C1", "77", true},
        {"a transfer of another document", 0, "TRANSF", "C1", "78", false},
    };
    for (const auto& c : casos) {
        BaixaExclusao b;
        b.identCpr = c.identCpr;
        b.tipolan = c.tipolan;
        b.portador = c.portador;
        b.tipodocOr = "FAT";
        b.numDocOr = c.numDocOr;
        EXPECT_EQ(BaixaPertenceCPR(cpr, b), c.pertence) << c.nome;
    }
    BaixaExclusao estorno;
    estorno.bIdent = 31;
    estorno.estorno = true;
    EXPECT_EQ(RecusaEstornoBaixa(cpr, estorno).value_or(""),
              "A baixa 31 da CPR 77 é um estorno da CPR. Não é permitido a exclusão de estorno de CPR baixada.  ");
    cpr.status = 3;
    EXPECT_FALSE(RecusaEstornoBaixa(cpr, estorno));
    QList<LinhaSelecaoCPR> linhas{{3, Currency(10)}, {2, Currency(5)}, {4, {}}};
    EXPECT_TRUE(SelecaoComStatus(linhas, {3, 4}));
    EXPECT_FALSE(SelecaoComStatus(linhas << LinhaSelecaoCPR{2, {}}, {3, 4}));
}

} // namespace
