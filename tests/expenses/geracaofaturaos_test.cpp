// Service-order billing on both engines: the search with its stops and the
// billable test, the preview, and "&Gerar CPR" in one transaction (per
// sector or apportioned, the discount's figures, the expenses and links,
// the programmed date), a second connection taking a previewed order, and a
// failure at the third order's expense.
#include "faturaosfixture.h"

namespace lavrix::test {
namespace {

using namespace lavrix::expenses;

// Adds two readers to the service-order fixture: one lists the payables made, the other the orders
// marked as billed. Compared as whole lists, they also catch rows that shouldn't be there.
class GeracaoFaturaOSTest : public FaturaOSTest {
protected:
    // Joins the columns with bars in the order of the SELECT. The last one is the programmed date
    // as day and month, so 13/04 in an expected line is a date, not an amount.
    QStringList pagaveis()
    {
        QStringList l;
        db::Query q = db().select("SELECT Tipodoc, Numdoc, Cliente, Tipo, Centro, Valor, Valor_Or, Desconto, Ident_Rate, Status, "
                                  "Tipolan, Dt_Progr FROM Rirod_ContaPR ORDER BY Cpr_ident");
        while (q.next())
            l << QStringList{q.text("Tipodoc"), q.text("Numdoc"), q.text("Cliente"), q.text("Tipo"), q.text("Centro"),
                             q.money("Valor").toString(2), q.money("Valor_Or").toString(2), q.money("Desconto").toString(4),
                             q.text("Ident_Rate"), q.text("Status"), q.text("Tipolan"), q.date("Dt_Progr").toString("dd/MM")}
                     .join("|");
        return l;
    }
    QStringList faturadas()
    {
        QStringList l;
        // An unbilled order may hold NULL or an empty text in Fatura, so both are left out.
        // Sorting by Ident keeps the lines in a fixed order that the expected lists can follow.
        db::Query q = db().select("SELECT Ident, Fatura, Ag_StatusExecucao, valor_faturado FROM Rirod_Agenda_table "
                                  "WHERE Fatura IS NOT NULL AND Fatura <> '' ORDER BY Ident");
        while (q.next())
            l << q.text("Fatura") + "|" + q.text("Ag_StatusExecucao") + "|" + q.money("valor_faturado").toString(2);
        return l;
    }
};

// The search stops for a client whose status is filled in and isn't "Ativo" in whatever case. An
// empty status lets the order through.
TEST_P(GeracaoFaturaOSTest, SoClientesComOutroStatusParamAPesquisa)
{
    // A single order, so a search that isn't stopped must list exactly one.
    const int o = ordem("S1", 10, "P2");
    struct Caso {
        QVariant status;
        bool para;
    };
    const Caso casos[] = {{"Ativo", false}, {"ATIVO", false}, {"ativo", false}, {"Bloqueado", true}, {"", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status.toString().toStdString());
        // One client's status changes from case to case while the order stays the same, so the
        // status alone decides the outcome.
        db().exec("UPDATE Rirod_CliFor SET Status = :s WHERE Codigo = 'C2'", {{"s", c.status}});
        const ResultadoPesquisaOS r = PesquisaFaturaOS(db(), filtro(), {});
        EXPECT_EQ(r.ok, !c.para);
        if (c.para)
            EXPECT_EQ(r.mensagem, "Os clientes listados abaixo não estão ativos.\r\rAtive-os antes de prosseguir.\r\rParado\r");
        else
            ASSERT_EQ(r.ordens.size(), 1u);
    }
    (void)o;
}

// First the filters that stop the search, with their own messages, then the test for a billable
// order: three orders that qualify and six that each miss one condition.
TEST_P(GeracaoFaturaOSTest, ParadasDaPesquisaEOrdensFaturaveis)
{
    FiltroFaturaOS semCorr = filtro();
    semCorr.correspondente.clear();
    EXPECT_EQ(PesquisaFaturaOS(db(), semCorr, {}).mensagem, "Favor preencher o Correspondente/Advogado.");
    // Each of the two flags, set alone, stops the search with a slightly different wording. The
    // empty braces used elsewhere in this test let it run.
    EXPECT_EQ(PesquisaFaturaOS(db(), filtro(), {false, true}).mensagem, "Favor preencher o filtro de datas.");
    EXPECT_EQ(PesquisaFaturaOS(db(), filtro(), {true, false}).mensagem, "Favor preencher os filtros de data.");

    // NULL and empty invoice numbers both count as unbilled. The order of 31/03 at 23h still
    // belongs to the period, while the one of 01/04 at midnight doesn't, so the last day counts in
    // full.
    const int nula = ordem("S1", 10);
    const int vazia = ordem("S1", 10, "P1", "");
    const int ultimoDia = ordem("S1", 10, "P1", {}, "", 1, 1, dia(3, 31, 23));
    ordem("S1", 10, "P1", "77");                       // billed
    ordem("S1", 10, "P1", {}, "Glosado");              // disallowed
    ordem("S1", 10, "P1", {}, QVariant());             // no execution status
    ordem("S1", 10, "P1", {}, "Cumprida", 0);          // not a service order
    ordem("S1", 10, "P1", {}, "Cumprida", 1, 0);       // not complied
    ordem("S1", 10, "P1", {}, "Cumprida", 1, 1, dia(4, 1, 0)); // after the period
    const ResultadoPesquisaOS r = PesquisaFaturaOS(db(), filtro(), {});
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    QList<int> chaves;
    for (const OrdemListadaOS& o : r.ordens) chaves << o.ident;
    // The exact list shows both that the six others are left out and that the orders come in the
    // sequence they were created.
    EXPECT_EQ(chaves, (QList<int>{nula, vazia, ultimoDia}));
    EXPECT_EQ(r.ordens.front().tipoServico, "Audiência");
    EXPECT_EQ(r.ordens.front().razao, "Corr Advogados");

    // The correspondent appears once, however many orders there are.
    const auto corr = ListaCorrespondentesOS(db(), true, true);
    ASSERT_EQ(corr.size(), 1u);
    EXPECT_EQ(corr.front().codigo, "CORR");
    // With no date given, the due date falls on the 10th of the current month, even though the
    // 22nd is already past it.
    EXPECT_EQ(VencimentoPadraoOS(QDate(), QDate(2026, 4, 22)), QDate(2026, 4, 10));
}

// The preview is computed from the sector totals and the discount handed in: 40 + 60 = 100, less
// 10 is 90. An empty list of totals must leave the generation disabled.
TEST_P(GeracaoFaturaOSTest, PreviaSemTotaisNaoHabilitaGeracao)
{
    EXPECT_FALSE(CalculaPreviaOS({}, Currency()).habilitaGeracao);
    const PreviaFaturaOS p = CalculaPreviaOS({{"S1", Currency(40)}, {"S2", Currency(60)}}, Currency(10));
    EXPECT_TRUE(p.habilitaGeracao);
    EXPECT_EQ(p.total, Currency(100));
    EXPECT_EQ(p.liquido, Currency(90));
}

// Bills the same three orders of 40, 60 and 0 in both modes. Per sector there are three payables
// under one number. Apportioned with a discount of 10 on 100, there is one payable of 90 with
// shares of 36 and 54, and the zero sector gets no share.
TEST_P(GeracaoFaturaOSTest, GeracaoPorSetorOuRateada)
{
    struct Caso {
        const char* nome;
        bool comRateio;
        int desconto;
        QStringList pagaveis;
        QStringList faturadas;
        QStringList rateio;
        bool segundaLinha;
        int vinculos;
    };
    const std::vector<Caso> casos{
        {"por setor sem desconto", false, 0,
         {"FAT|501|CORR|P|S1|40.00|40.00|0.0000|0|2|DIL|13/04", "FAT|501|CORR|P|S2|60.00|60.00|0.0000|0|2|DIL|13/04",
          "FAT|501|CORR|P|S3|0.00|0.00|0.0000|0|2|DIL|13/04"},
         {"501|Faturada|40.00", "501|Faturada|60.00", "501|Faturada|0.00"},
         {},
         false,
         3},
        {"rateada com desconto", true, 10,
         {"FAT|501|CORR|P|S1|90.00|100.00|10.0000|1|2|DIL|13/04"},
         {"501|Faturada|36.00", "501|Faturada|54.00", "501|Faturada|0.00"},
         {"S1=36.00", "S2=54.00"},
         true,
         2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Tables and counter go back before each case, because whole lists, the number 501 and the
        // count of opening audit entries are compared.
        db().exec("DELETE FROM Rirod_Faturamento_Assoc");
        db().exec("DELETE FROM Rirod_Rateio_Cpr_Setor");
        db().exec("DELETE FROM Rirod_ContaPR");
        db().exec("DELETE FROM Rirod_Agenda_table");
        db().exec("DELETE FROM Rirod_AUDIT");
        db().exec("UPDATE Rirod_Default_ SET Numcpr = 500");
        // The orders must be there before pedido() is called, since it takes in the ones it finds.
        ordem("S1", 40);
        ordem("S2", 60);
        ordem("S3", 0); // a sector whose orders add up to 0
        const ResultadoFaturaOS r = GeraFaturaOS(db(), pedido(c.comRateio, c.desconto));
        ASSERT_TRUE(r.gerada) << prompts.texts().join("|").toStdString();
        EXPECT_EQ(r.numero, "501");
        EXPECT_EQ(pagaveis(), c.pagaveis);
        // The zero order is marked as billed in both modes, even where it gets no link. The
        // amounts billed carry the discount: 40 becomes 36 and 60 becomes 54.
        EXPECT_EQ(faturadas(), c.faturadas);
        QStringList rateio;
        // Rateio_Or points to the payable that a share belongs to; Ident_Rate = 1 keeps the shares
        // of apportioned payables and drops any others.
        db::Query q = db().select("SELECT R.Setor, R.Valor_R FROM Rirod_Rateio_Cpr_Setor R JOIN Rirod_ContaPR C "
                                  "ON C.Cpr_ident = R.Rateio_Or WHERE C.Ident_Rate = 1 ORDER BY R.Setor");
        while (q.next()) rateio << q.text("Setor") + "=" + q.money("Valor_R").toString(2);
        if (c.comRateio) EXPECT_EQ(rateio, c.rateio);
        const QString historico = db().scalar("SELECT MIN(Historico) FROM Rirod_ContaPR").toString();
        EXPECT_TRUE(historico.startsWith("Faturado em 01/04/2026")) << historico.toStdString();
        // The discount line is expected with a discount and must be missing without one.
        EXPECT_EQ(historico.contains("\r\nDesconto concedido de 10,0000 %"), c.segundaLinha) << historico.toStdString();
        // The zero sector's order: per sector it has its payable of 0;
        // apportioned, no payable of its sector and the last payable has a
        // value, so it gets no link.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc WHERE Status_Fatura = 'Ativo' AND Num_OS IS NOT NULL"),
                  c.vinculos);
        // One number is drawn per invoice, so three payables still move the counter by just one.
        EXPECT_EQ(conta("SELECT Numcpr FROM Rirod_Default_"), 501);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite"), 0); // no expense type: no expenses
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'FaturaOS' AND Operacao = 'inicio' AND par1 = '501'"), 1);
    }
}

// Setting an expense type makes the generation write one expense per order. Two orders of the same
// sector share one payable, so both expenses and both links must point to that payable.
TEST_P(GeracaoFaturaOSTest, CadaOrdemViraDespesaVinculadaAoPagavel)
{
    ordem("S1", 40);
    ordem("S1", 60);
    PedidoFaturaOS p = pedido(false);
    p.tipoDebite = "1.05";
    const ResultadoFaturaOS r = GeraFaturaOS(db(), p);
    ASSERT_TRUE(r.gerada) << prompts.texts().join("|").toStdString();
    ASSERT_EQ(r.pagaveis.size(), 1u);
    // The expense has to be complete in three ways: marked as paid, carrying the payable's number
    // 501, and tied to the payable through the association table.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite d JOIN Rirod_Debite_Assoc a ON a.Cod_Debite = d.Numero "
                    "WHERE d.DebPago = 'S' AND d.NumDocPag = '501' AND a.Cpr_Ident = " + QString::number(r.pagaveis.front().cpr)),
              2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc WHERE Cpr_Ident = " + QString::number(r.pagaveis.front().cpr)), 2);
}

// The request is built while both orders are free, and then another connection bills the second
// one. The generation has to notice this from the table, name the order and its invoice, and write
// nothing, not even for the order still free.
TEST_P(GeracaoFaturaOSTest, OutraConexaoFaturaUmaOrdemPreviaEAGeracaoVolta)
{
    const int a = ordem("S1", 40);
    const int b = ordem("S1", 60);
    PedidoFaturaOS p = pedido(false);
    db::Database outra = secondConnection();
    // Must come after pedido(): otherwise the request would not hold an order that has been taken
    // in the meantime.
    outra.exec("UPDATE Rirod_Agenda_table SET Fatura = '77' WHERE Ident = :i", {{"i", b}});
    EXPECT_FALSE(GeraFaturaOS(db(), p).gerada);
    const QString esperado = QString("Impossível atualizar status OS. Nada foi gravado. Erro: outro usuário faturou estas OS enquanto "
                                     "a fatura era gerada: OS %1 (fatura 77). Refaça a pesquisa e gere a fatura novamente.")
                                 .arg(b);
    EXPECT_TRUE(prompts.texts().contains(esperado)) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 0);
    EXPECT_EQ(conta("SELECT Numcpr FROM Rirod_Default_"), 500);
    // The free order is still NULL, so the invoice is all or nothing and isn't reduced to the
    // orders left.
    EXPECT_TRUE(db().scalar("SELECT Fatura FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", a}}).isNull());
}

// The first two orders pass and the third one's expense is refused because of its client, so the
// failure comes when there is already work to undo. Payables, expenses, links, order marks and the
// counter must all return to their former state.
TEST_P(GeracaoFaturaOSTest, FalhaNaDespesaDaTerceiraOrdemNadaGrava)
{
    ordem("S1", 10);
    ordem("S1", 20);
    const int terceira = ordem("S1", 30, "P2"); // its client is not active
    PedidoFaturaOS p = pedido(false);
    p.tipoDebite = "1.05";
    ASSERT_EQ(p.ordens.size(), 3u);
    // Makes sure that the failing order is the last, as a failure at the first would leave nothing
    // to undo.
    EXPECT_EQ(p.ordens.back().ident, terceira);
    EXPECT_FALSE(GeraFaturaOS(db(), p).gerada);
    EXPECT_TRUE(prompts.texts().contains("Cliente não está Ativo, Operação Impossível.")) << prompts.texts().join("|").toStdString();
    EXPECT_TRUE(prompts.texts().contains(QString("Impossível atualizar status OS. Nada foi gravado. Erro: a despesa da OS %1 "
                                                 "não foi gravada.").arg(terceira)));
    for (const char* tabela : {"Rirod_ContaPR", "Rirod_Debite", "Rirod_Faturamento_Assoc"})
        EXPECT_EQ(conta(QString("SELECT COUNT(*) FROM %1").arg(tabela)), 0) << tabela;
    EXPECT_TRUE(faturadas().isEmpty());
    EXPECT_EQ(conta("SELECT Numcpr FROM Rirod_Default_"), 500);
    // The error entry survives the rollback and keeps the number 501 that was being used, although
    // the counter is back at 500. The opening entry must be gone.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'FaturaOS' AND Operacao = 'ERRGravaDEB' AND par1 = '501'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'inicio'"), 0);
}

// Three settings lead to three reference dates for the withholding. usaDtBaixa wins even when
// retemVencim is set too and takes the programmed date; next comes the due date, which stays on
// the Saturday; with neither it is the competence date.
TEST_P(GeracaoFaturaOSTest, RetencoesPelaDataDeReferencia)
{
    struct Caso {
        const char* nome;
        bool usaDtBaixa, retemVencim;
        QDate referencia;
    };
    // Due Saturday 11/04 (programmed Monday 13/04), competence 31/03.
    const Caso casos[] = {{"data de baixa", true, true, QDate(2026, 4, 13)},
                          {"vencimento", false, true, QDate(2026, 4, 11)},
                          {"competência", false, false, QDate(2026, 3, 31)}};
    ordem("S1", 100);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db().exec("DELETE FROM Rirod_Faturamento_Assoc");
        db().exec("DELETE FROM Rirod_ContaPR");
        // The generation leaves the order as Faturada with a number, so both fields are put back
        // to make it billable again for the next case.
        db().exec("UPDATE Rirod_Agenda_table SET Fatura = NULL, Ag_StatusExecucao = 'Cumprida'");
        PedidoFaturaOS p = pedido(false, 10);
        p.retencao = true;
        p.usaDtBaixaRetencao = c.usaDtBaixa;
        p.retemCPDtVencim = c.retemVencim;
        core::PedidoRetencao visto;
        // Stands in for the tax calculation: it keeps the request for the checks below and returns
        // fixed taxes of 1.50 + 2 = 3.50. It captures by reference, so visto must outlive the call
        // to GeraFaturaOS.
        p.calculaRetencao = [&visto](const core::PedidoRetencao& r) {
            visto = r;
            core::ResultadoRetencao x;
            x.impostos.irrf = Currency::parse(u"1.50").value();
            x.impostos.iss = Currency(2);
            return x;
        };
        ASSERT_TRUE(GeraFaturaOS(db(), p).gerada) << prompts.texts().join("|").toStdString();
        EXPECT_EQ(visto.data, c.referencia);
        // The calculation receives the gross of 100 and the discount of 10 separately, not a net
        // of 90.
        EXPECT_EQ(visto.valor, Currency(100));
        EXPECT_EQ(visto.desconto, Currency(10));
        EXPECT_EQ(visto.parte, "CORR");
        EXPECT_EQ(visto.tipo, "P");
        EXPECT_EQ(visto.dataProgr, QDate(2026, 4, 13));
        // 100 less 10 % less 3.50 withheld.
        EXPECT_EQ(pagaveis(), QStringList{"FAT|501|CORR|P|S1|86.50|100.00|10.0000|0|2|DIL|13/04"});
        // Every case expects the number 501, so the counter goes back for the next one.
        db().exec("UPDATE Rirod_Default_ SET Numcpr = 500");
    }
}

// The checks run in a fixed order: due date, competence date, unit, launch type, and finally the
// question to the user. A case fails at one step with valid values before it, so the message shows
// where it stopped.
TEST_P(GeracaoFaturaOSTest, ChecagensAntesDaGeracao)
{
    struct Caso {
        const char* vencimento;
        const char* competencia;
        bool obrigaUnidade;
        const char* unidadeEscolhida;
        const char* lanDiligencia;
        bool confirma;
        bool segue;
        const char* mensagem;
    };
    // 31/02 is a day that doesn't exist, an empty choice of unit counts as not filled in, and a
    // launch type of one blank counts as missing. The last two cases differ in the user's answer
    // alone.
    const Caso casos[] = {
        {"31/02/2026", "31/03/2026", false, "", "DIL", true, false, "Data de Vencimento Incorreta."},
        {"10/04/2026", "", false, "", "DIL", true, false, "Data de Competência Incorreta."},
        {"10/04/2026", "31/03/2026", true, "", "DIL", true, false, "Unidade não preenchida! Operação Cancelada! "},
        {"10/04/2026", "31/03/2026", false, "", " ", true, false,
         "O tipo de lançamento de pagamento de serviços não está preenchido nos parâmetros! Operação Cancelada! "},
        {"10/04/2026", "31/03/2026", true, "U2", "DIL", false, false,
         "Confirma o Lançamento no Contas a pagar e Faturamento das Providências/OS?"},
        {"10/04/2026", "31/03/2026", true, "U2", "DIL", true, true,
         "Confirma o Lançamento no Contas a pagar e Faturamento das Providências/OS?"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        prompts.clear();
        ChecagemFaturaOS k;
        k.vencimento = c.vencimento;
        k.competencia = c.competencia;
        k.obrigaUnidade = c.obrigaUnidade;
        k.lanDiligencia = c.lanDiligencia;
        k.escolheUnidade = [&c] { return QString::fromLatin1(c.unidadeEscolhida); };
        QStringList rotulos;
        // Accepts every date and notes its label, so the test can see later that both dates were
        // put to it, the due date first.
        k.verificaData = [&rotulos](const QString& rotulo, const QDate&) {
            rotulos << rotulo;
            return true;
        };
        // An answer is prepared just for the cases that reach the question; the others have to end
        // with their message before it.
        if (QString::fromUtf8(c.mensagem).startsWith("Confirma")) prompts.answer(c.confirma ? ui::Answer::Yes : ui::Answer::No);
        QDate v, k2;
        QString unidade;
        EXPECT_EQ(ChecaGeracaoFaturaOS(k, v, k2, unidade), c.segue);
        // An exact list of one: a failed check gives its message and must not go on to the next
        // check or to the question.
        EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.mensagem)});
        // The dates and the unit come back through the reference arguments, and their values are
        // checked only when the checks let the generation go on.
        if (c.segue) {
            EXPECT_EQ(unidade, "U2");
            EXPECT_EQ(v, QDate(2026, 4, 10));
            EXPECT_EQ(rotulos, (QStringList{"Vencimento", "Competência"}));
        }
    }
}

// The billed value is the order's value times one less the discount's share of the total: 40 × (1
// - 10 / 100) = 36.
TEST_P(GeracaoFaturaOSTest, ValoresDoDesconto)
{
    EXPECT_EQ(PercentualDescontoOS(Currency(10), Currency(100)), Currency(10));
    EXPECT_EQ(PercentualDescontoOS(Currency(), Currency(100)), Currency());
    EXPECT_EQ(ValorFaturadoOS(Currency(40), Currency(10), Currency(100)), Currency(36));
    // 33.33 × (1 − 1/3): 22.22, half away from zero at the cent.
    EXPECT_EQ(ValorFaturadoOS(Currency::parse(u"33.33").value(), Currency(1), Currency(3)), Currency::parse(u"22.22").value());
    // 0.05 × 1/2 is 0.025, exactly half a cent, and becomes 0.03. Rounding to the even cent would
    // give 0.02, so this case tells the two rules apart.
    EXPECT_EQ(ValorFaturadoOS(Currency::parse(u"0.05").value(), Currency(1), Currency(2)), Currency::parse(u"0.03").value());
}

} // namespace

// Supplies the engines for the TEST_P bodies. The fixture's name is still visible here, outside
// the unnamed namespace, because it is the same translation unit.
LAVRIX_INSTANTIATE_DB_TEST(GeracaoFaturaOSTest);

} // namespace lavrix::test
