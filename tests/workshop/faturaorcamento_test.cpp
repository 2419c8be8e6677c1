// The budget's totals and the invoice of an ordered budget on both engines:
// the receivable's figures, due and programmed dates, retentions, the
// commissions, the refusals and a failed insert that leaves no trace but
// its audit row.
#include "oficinafixture.h"

#include "core/money/comissoes.h"
#include "core/serviceregistry.h"
#include "platform/db/query.h"
#include "workshop/rules/faturaorcamento.h"
#include "workshop/rules/totaisorcamento.h"

namespace lavrix::test {
namespace {

using namespace lavrix::workshop;
using billing::ModoRetencaoFatura;

// Stands in for the commission generator by keeping a copy of each request, so a test can check
// afterwards how many were made and with what data.
class ComissoesAnotadas : public core::GeradorComissoesFatura {
public:
    void Gera_Comissoes_Fatura(const core::PedidoComissoesFatura& p) override { pedidos << p; }
    QList<core::PedidoComissoesFatura> pedidos;
};

// Runs the invoice cases against the workshop data with the recorder registered as the commission
// service. The fixture keeps its own shared pointer to it, which is how a test reads back what
// GeraFaturaOrcamento asked for.
class FaturaOrcamento : public OficinaFixture {
protected:
    void SetUp() override
    {
        OficinaFixture::SetUp();
        // A return inside the base SetUp leaves only the base method, so a skip or a fatal failure
        // has to be tested again here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        comissoes = std::make_shared<ComissoesAnotadas>();
        core::installService<core::GeradorComissoesFatura>(comissoes);
    }
    void TearDown() override
    {
        // The service is registered outside the fixture object, so it is taken out here or the
        // next test would find this recorder. GoogleTest calls TearDown even when SetUp stopped
        // early, and then there is simply no recorder to remove.
        core::installService<core::GeradorComissoesFatura>(nullptr);
        OficinaFixture::TearDown();
    }
    // Builds a request with fixed dates, user and clock, so that texts such as the "Faturado em"
    // history can be compared literally. Tests change single fields of the result; modo,
    // sobreBruto and calculaRetencao keep their defaults unless a test sets them.
    PedidoFaturaOrcamento pedido(int numero, const QDate& vencimento = QDate(2026, 4, 10))
    {
        PedidoFaturaOrcamento p;
        p.numero = numero;
        p.vencimento = vencimento;
        p.competencia = QDate(2026, 4, 1);
        p.usuario = "ANA";
        p.unidade = "U1";
        p.agora = QDateTime(QDate(2026, 4, 1), QTime(9, 30));
        return p;
    }
    // Counts the audit rows of one source and one operation, which lets a test prove both that a
    // step was logged and that another was not.
    int auditorias(const char* arquivo, const char* operacao)
    {
        return conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = :a AND Operacao = :o",
                     {{"a", QString::fromUtf8(arquivo)}, {"o", QString::fromUtf8(operacao)}});
    }
    std::shared_ptr<ComissoesAnotadas> comissoes;
};

// Type 0 reads the discount as a percentage and type 1 as an amount. On the sum of 200,00, 10 of
// type 0 takes off 20,00 and leaves 180,00, while 30 of type 1 leaves 170,00.
TEST(TotaisOrcamento, DescontoPercentualOuValor)
{
    struct Caso {
        int tipo;
        int desconto;
        const char* total;
        const char* valorDesconto;
    };
    // Items 2 x 50,00 and 1 x 100,00.
    const Currency soma = TotalItem(Currency(2), Currency(50)) + TotalItem(Currency(1), Currency(100));
    for (const Caso& c : {Caso{0, 10, "180.00", "20.00"}, Caso{1, 30, "170.00", "30.00"}, Caso{0, 0, "200.00", "0.00"}}) {
        const TotaisOrcamento t = CalculaTotaisOrcamento(2, soma, c.tipo, Currency(c.desconto));
        EXPECT_EQ(t.valorTotal.toString(2), c.total) << c.tipo << "/" << c.desconto;
        EXPECT_EQ(t.valorDesconto.toString(2), c.valorDesconto) << c.tipo << "/" << c.desconto;
        // The count is of item lines, here 2, not of the quantities, which add up to 3.
        EXPECT_EQ(t.qtdItens, 2);
    }
}

// The month comes from the typed date and the day from the client, cut to the month's last day.
// "0" typed on 3 February with today in January gives 28 February. When the result falls on today,
// the month is added to the already shortened date, so 30 April becomes 30 May and not 31 May.
TEST(VencimentoOrcamento, DiaDeFaturamentoDoCliente)
{
    struct Caso {
        const char* diaFat;
        QDate digitado, hoje, esperado;
    };
    const Caso casos[] = {
        {"31", {2026, 4, 10}, {2026, 4, 1}, {2026, 4, 30}},   // April has no 31st
        {"31", {2026, 4, 10}, {2026, 4, 30}, {2026, 5, 30}},  // on today: a month later
        {"10", {2026, 4, 20}, {2026, 4, 1}, {2026, 4, 10}},
        {"0", {2026, 2, 3}, {2026, 1, 1}, {2026, 2, 28}},     // a day no month has
        {"", {2026, 4, 12}, {2026, 4, 30}, {2026, 4, 12}},    // no billing day: as typed
        {"x", {2026, 4, 12}, {2026, 4, 1}, {2026, 4, 12}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VencimentoOrcamento(c.diaFat, c.digitado, c.hoje), c.esperado) << c.diaFat << " " << c.hoje.toString().toStdString();
}

// Each call breaks one condition and leaves the others valid, so the message can come from that
// condition alone. An invalid date is a default QDate.
TEST(ValidaFatura, CadaRecusaComSuaMensagem)
{
    const QDate d(2026, 4, 10);
    EXPECT_EQ(ValidaFatura(false, "Pedido", d, d).mensagem, "Favor selecionar um orçamento.");
    EXPECT_EQ(ValidaFatura(true, "Ativo", d, d).mensagem,
              "Somente orçamentos com o status de \"Pedido\" podem gerar uma fatura.");
    const ValidacaoFatura v = ValidaFatura(true, "Pedido", QDate(), d);
    EXPECT_EQ(v.mensagem, "Data de vencimento inválida.");
    // Besides the text, the refusal names the field at fault, so a caller can tell which input it
    // concerns.
    EXPECT_EQ(v.foco, CampoFatura::Vencimento);
    EXPECT_EQ(ValidaFatura(true, "Pedido", d, QDate()).mensagem, "Data de competência inválida.");
    // A trailing blank in the status does not count as a difference: "Pedido " is accepted like
    // "Pedido".
    EXPECT_TRUE(ValidaFatura(true, "Pedido ", d, d).ok());
}

// Follows one budget through the whole invoice: receivable, counter, status, audit and commission
// request, and then tries to invoice it again.
TEST_P(FaturaOrcamento, PedidoViraReceitaComDescontoDoClienteEComissoes)
{
    orcamento(1, "AAA1111", "Pedido", {{2, 50}, {1, 100}});
    const ResultadoFaturaOrcamento r = GeraFaturaOrcamento(db(), pedido(1));
    ASSERT_TRUE(r.gerada) << r.erro.toStdString();
    EXPECT_EQ(r.numero, "101");
    // The row is looked up by the key the call returned, which also proves that cprIdent points at
    // the receivable just written.
    db::Query q = db().select("SELECT * FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", r.cprIdent}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Tipodoc"), "FAT");
    EXPECT_EQ(q.text("Numdoc"), "101");
    EXPECT_EQ(q.text("NumNf"), "101");
    EXPECT_EQ(q.text("Cliente"), "C1");
    EXPECT_EQ(q.text("Tipo"), "R");
    // The items sum to 200,00 and the budget has no discount of its own, so the 190,00 comes from
    // client C1's 5 %. Valor_Or keeps the sum before that discount.
    EXPECT_EQ(q.money("Valor").toString(2), "190.00");
    EXPECT_EQ(q.money("Valor_Or").toString(2), "200.00");
    // This column holds the percentage, 5, and not the 10,00 taken off.
    EXPECT_EQ(q.money("Desconto").toString(2), "5.00");
    EXPECT_EQ(q.money("Irrf").toString(2), "0.00");
    // Centro and Tipolan come from the settings row, where the fixture put S1 and VEN. The row's
    // other entry code, VEX, must not show up here.
    EXPECT_EQ(q.text("Centro"), "S1");
    EXPECT_EQ(q.text("Tipolan"), "VEN");
    EXPECT_EQ(q.toInt("Status"), 2);
    EXPECT_EQ(q.text("Unidade"), "U1");
    EXPECT_EQ(q.text("Historico"), "Faturado em 01/04/2026 09:30:00 por ANA");
    // Dates without time of day.
    EXPECT_EQ(q.dateTime("Dt_Vencim"), QDateTime(QDate(2026, 4, 10), QTime(0, 0)));
    EXPECT_EQ(q.dateTime("Dt_Progr"), QDate(2026, 4, 10).startOfDay());
    // The counter stood at 100; the invoice takes the next number and the counter stores that same
    // 101.
    EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 101);
    EXPECT_EQ(db().scalar("SELECT status FROM rirod_veiculo_orcamento WHERE numero = 1").toString(), "Fatura");
    EXPECT_EQ(auditorias("Faturar", "inicio"), 1);
    EXPECT_EQ(auditorias("TCpr", "Inserir"), 1);
    // Exactly one request, carrying the same document number and key as the receivable, so
    // commissions can be tied to it.
    ASSERT_EQ(comissoes->pedidos.size(), 1);
    EXPECT_EQ(comissoes->pedidos[0].tipodoc, "FAT");
    EXPECT_EQ(comissoes->pedidos[0].numdoc, "101");
    EXPECT_EQ(comissoes->pedidos[0].cprIdent, r.cprIdent);
    EXPECT_EQ(comissoes->pedidos[0].setor, "S1");
    EXPECT_EQ(comissoes->pedidos[0].cliente, "C1");

    // Invoiced once: a second invoice is refused and takes no number.
    const ResultadoFaturaOrcamento segunda = GeraFaturaOrcamento(db(), pedido(1));
    EXPECT_FALSE(segunda.gerada);
    EXPECT_EQ(segunda.erro, "Somente orçamentos com o status de \"Pedido\" podem gerar uma fatura.");
    EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 101);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 1);
}

// The refusal must come before the counter is touched: it still shows the fixture's 100.
TEST_P(FaturaOrcamento, AtivoRecusadoSemEscreverNada)
{
    orcamento(2, "AAA1111", "Ativo", {{1, 100}});
    const ResultadoFaturaOrcamento r = GeraFaturaOrcamento(db(), pedido(2));
    EXPECT_FALSE(r.gerada);
    EXPECT_EQ(r.erro, "Somente orçamentos com o status de \"Pedido\" podem gerar uma fatura.");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 0);
    EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 100);
}

// Only the programmed date moves to a working day; the due date stays on the Sunday. The budget of
// BBB2222 ignores the typed 10 April for its client's day 31, which April shortens to 30.
TEST_P(FaturaOrcamento, VencimentoPeloDiaDoClienteEProgramadaNoDiaUtil)
{
    struct Caso {
        const char* placa;
        QDate digitado, vencimento, programada;
    };
    const Caso casos[] = {
        {"BBB2222", {2026, 4, 10}, {2026, 4, 30}, {2026, 4, 30}},  // billing day 31
        {"AAA1111", {2026, 3, 8}, {2026, 3, 8}, {2026, 3, 9}},     // a Sunday: Monday
    };
    int numero = 10;
    for (const Caso& c : casos) {
        orcamento(++numero, c.placa, "Pedido", {{1, 100}});
        PedidoFaturaOrcamento p = pedido(numero, c.digitado);
        // The clock is set back to 1 March so that both typed dates lie ahead of it.
        p.agora = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
        const ResultadoFaturaOrcamento r = GeraFaturaOrcamento(db(), p);
        ASSERT_TRUE(r.gerada) << r.erro.toStdString();
        db::Query q = db().select("SELECT Dt_Vencim, Dt_Progr FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", r.cprIdent}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.dateTime("Dt_Vencim"), c.vencimento.startOfDay()) << c.placa;
        EXPECT_EQ(q.dateTime("Dt_Progr"), c.programada.startOfDay()) << c.placa;
    }
}

// The base passed to the retention and the value stored are checked apart. For C1, 200,00 less 5 %
// is 190,00, and less 15,00 and 10,00 it is 165,00. With sobreBruto the base becomes 200,00, but
// the value stays 165,00 because the callback answers fixed amounts.
TEST_P(FaturaOrcamento, RetencoesCalculadasAntesDaReceita)
{
    struct Caso {
        const char* placa;
        ModoRetencaoFatura modo;
        bool sobreBruto;
        const char* base;   // empty: not computed
        const char* valor;
    };
    // The retention answers IRRF 15,00 and CSLL 10,00 on any base.
    const Caso casos[] = {
        {"AAA1111", ModoRetencaoFatura::ForcaRetencao, false, "190.00", "165.00"},  // net of the 5 %
        {"AAA1111", ModoRetencaoFatura::ForcaRetencao, true, "200.00", "165.00"},
        {"AAA1111", ModoRetencaoFatura::Automatico, false, "", "190.00"},          // a short client code
        {"CCC3333", ModoRetencaoFatura::Automatico, false, "200.00", "175.00"},    // a legal person
        {"CCC3333", ModoRetencaoFatura::NaoReter, false, "", "200.00"},
    };
    int numero = 20;
    for (const Caso& c : casos) {
        orcamento(++numero, c.placa, "Pedido", {{2, 100}});
        PedidoFaturaOrcamento p = pedido(numero);
        p.modo = c.modo;
        p.sobreBruto = c.sobreBruto;
        // Stays empty when the callback is not called, which is how the test tells "not computed"
        // from "computed as zero". It is declared inside the loop so that no case sees the request
        // of the one before.
        std::optional<core::PedidoRetencao> visto;
        p.calculaRetencao = [&](const core::PedidoRetencao& r) {
            visto = r;
            core::ResultadoRetencao out;
            out.impostos.irrf = 15;
            out.impostos.csll = 10;
            return out;
        };
        const ResultadoFaturaOrcamento r = GeraFaturaOrcamento(db(), p);
        ASSERT_TRUE(r.gerada) << r.erro.toStdString();
        // A null QString compares equal to an empty text, so this one line covers the cases with
        // and without a calculation.
        EXPECT_EQ(visto ? visto->valor.toString(2) : QString(), c.base) << numero;
        if (visto) {
            // The retention is dated 1 April, the day of the invoice and of its competence, and
            // not the due date of 10 April.
            EXPECT_EQ(visto->data, QDate(2026, 4, 1));
            EXPECT_EQ(visto->tipo, "R");
            EXPECT_EQ(visto->forca, c.modo == ModoRetencaoFatura::ForcaRetencao ? "Sim" : "nao");
        }
        db::Query q = db().select("SELECT Valor, Irrf, CSLL FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", r.cprIdent}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.money("Valor").toString(2), c.valor) << numero;
        EXPECT_EQ(q.money("Irrf").toString(2), visto ? "15.00" : "0.00") << numero;
        EXPECT_EQ(q.money("CSLL").toString(2), visto ? "10.00" : "0.00") << numero;
    }
}

// Forces the database itself to reject the receivable, after the validation has passed, and checks
// that number, status and commissions are as before.
TEST_P(FaturaOrcamento, InsercaoQueFalhaNaoConsomeNumero)
{
    orcamento(3, "AAA1111", "Pedido", {{1, 100}});
    // Each engine needs its own way to raise an error from a trigger: SQLite does it in the
    // trigger body, while PostgreSQL calls a function that must exist first.
    if (engine() == db::Engine::SQLite) {
        db().exec("CREATE TRIGGER TR_FalhaCPR BEFORE INSERT ON Rirod_ContaPR BEGIN SELECT RAISE(ABORT, 'falha'); END");
    } else {
        db().exec("CREATE FUNCTION fn_falha_cpr() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha'; END $$ LANGUAGE plpgsql");
        db().exec("CREATE TRIGGER TR_FalhaCPR BEFORE INSERT ON Rirod_ContaPR FOR EACH ROW EXECUTE FUNCTION fn_falha_cpr()");
    }
    const ResultadoFaturaOrcamento r = GeraFaturaOrcamento(db(), pedido(3));
    EXPECT_FALSE(r.gerada);
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 100);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 0);
    // The audit row of the failure has to outlive the undoing of the rest. The rows for the insert
    // and for the start of invoicing must be absent, as neither took place.
    EXPECT_EQ(auditorias("TCpr", "FalhaIns"), 1);
    EXPECT_EQ(auditorias("TCpr", "Inserir"), 0);
    EXPECT_EQ(auditorias("Faturar", "inicio"), 0);
    // A call to the commission service could not be undone by a rollback, so it must not happen
    // before the insert has succeeded.
    EXPECT_TRUE(comissoes->pedidos.isEmpty());
    EXPECT_EQ(db().scalar("SELECT status FROM rirod_veiculo_orcamento WHERE numero = 3").toString(), "Pedido");
}

// The TEST_P cases need this instantiation to run at all; the plain TEST cases above use no
// database and do without it.
LAVRIX_INSTANTIATE_DB_TEST(FaturaOrcamento);

} // namespace
} // namespace lavrix::test
