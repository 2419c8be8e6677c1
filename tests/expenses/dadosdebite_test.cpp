// The payment data dialog's decisions: the layout of every state, the
// checks of "&Gerar" in their order, the collection, the apportionment
// rounding, the client's balance consumed by transfers and the net value.
#include "expenses/rules/dadosdebite.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// The rows cover seven of the sixteen flag combinations. Across them the client or supplier shows
// when it is no transfer, the destination when it is one, and the retention box for a CPR that is
// no transfer. With glosa set, Gerar is disabled, and Estornar is enabled if the row is also a
// transfer. In the two rows with the fourth flag, glosa also swaps the owner that each bank
// caption names.
TEST(DadosDebite, LayoutDeCadaEstado)
{
    struct Caso {
        bool cpr, transf, glosa, marvik;
        const char *data, *portador, *destino;
        bool origemDoc, portadorVis, destinoVis, reter, cliFor, gerar, estornar;
    };
    const Caso casos[] = {
        {true, false, false, false, "Data de Vencimento", "Portador", "Banco Destino", false, false, false, true, true, true, false},
        {false, false, false, false, "Data de Pagamento", "Portador", "Banco Destino", true, true, false, false, true, true, false},
        {false, false, true, false, "Data de Pagamento", "Portador", "Banco Destino", true, true, false, false, true, false, false},
        {true, true, false, false, "Data de Vencimento", "Banco Origem", "Banco Destino", false, true, true, false, false, true, false},
        {true, true, true, false, "Data de Vencimento", "Banco Origem", "Banco Destino", false, true, true, false, false, false, true},
        {false, true, false, true, "Data de Pagamento", "Banco Origem (Banco do advogado)", "Banco Destino (Banco do cliente)", true, true, true, false, false, true, false},
        {false, true, true, true, "Data de Pagamento", "Banco Origem (Banco do cliente)", "Banco Destino (Banco do advogado)", true, true, true, false, false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.cpr << c.transf << c.glosa << c.marvik);
        const LayoutDadosDebite l = LayoutDoDadosDebite(c.cpr, c.transf, c.glosa, c.marvik);
        EXPECT_EQ(l.legendaData, QString::fromUtf8(c.data));
        EXPECT_EQ(l.legendaPortador, QString::fromUtf8(c.portador));
        EXPECT_EQ(l.legendaDestino, QString::fromUtf8(c.destino));
        EXPECT_EQ(l.documentoOrigemVisivel, c.origemDoc);
        EXPECT_EQ(l.portadorVisivel, c.portadorVis);
        EXPECT_EQ(l.destinoVisivel, c.destinoVis);
        EXPECT_EQ(l.reterVisivel, c.reter);
        EXPECT_EQ(l.cliForVisivel, c.cliFor);
        // The entry-type flag has no column of its own because it must equal the transfer flag in
        // each row.
        EXPECT_EQ(l.tipoLancamentoTransf, c.transf);
        EXPECT_EQ(l.gerarHabilitado, c.gerar);
        EXPECT_EQ(l.estornarHabilitado, c.estornar);
    }
}

// The installations' rows: Marvik names a transfer's banks by their owner,
// Mervot empties the supplier/client when the entry type is typed.
TEST(DadosDebite, TheInstallationsRows)
{
    struct Caso {
        const char* perfil;
        bool bancosPorDono, limpaCliFor;
    };
    // The spelling in capitals expects both flags off, so the profile name is matched with its
    // case. An empty name gets the same defaults.
    const Caso casos[] = {
        {"", false, false}, {"Marvik", true, false}, {"MARVIK", false, false}, {"Mervot", false, true}, {"Dravik", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.perfil);
        const PerfilDadosDebite p = PerfilDadosDebiteDe(QString::fromLatin1(c.perfil));
        EXPECT_EQ(p.bancosPorDono, c.bancosPorDono);
        EXPECT_EQ(p.limpaCliForAoDigitarTipo, c.limpaCliFor);
    }
}

// Answers the rules' lookups from plain containers, so a test can change one answer by editing a
// public member before the call. OUTRO is a known type whose letter is neither P nor R, and 01. is
// a group that still has the letter P, which lets the tests tell the two refusals apart.
class ConsultasFalsas : public ConsultasDadosDebite {
public:
    QHash<QString, QString> tipos{{"DESP", "P"}, {"REC", "R"}, {"TRANSF", "P"}, {"OUTRO", "X"}, {"01.", "P"}};
    QStringList fornecedores{"F1"}, clientes{"C1"};
    QString contaSemMoeda = "CC1";
    QHash<QString, QString> contaPorMoeda{{"R$", "CC1"}};
    QStringList contasReal{"B1", "CC1"};

    QString tipoDoLancamento(const QString& t) override { return tipos.value(t); }
    bool existeCliFor(const QString& c, const QString& tipo) override
    {
        // F looks among the suppliers; another letter falls through to the clients.
        return (tipo == "F" ? fornecedores : clientes).contains(c);
    }
    QString contaBancariaCliente(const std::optional<QString>& moeda) override
    {
        // nullopt asks for the account regardless of currency, and a value asks for the account in
        // that currency. An empty result stands for a client without an account, which is what US$
        // gives with the default map.
        return moeda ? contaPorMoeda.value(*moeda) : contaSemMoeda;
    }
    bool contaNaMoeda(const QString& moeda, const QString& conta) override
    {
        return moeda == "R$" && contasReal.contains(conta);
    }
    // The picker refuses groups and unknown codes.
    QString confereTipoLancamento(const QString& t) override
    {
        return tipos.contains(t) && !t.endsWith('.') ? t : QString();
    }
};

// The starting point that passes ChecaCamposDadosDebite unchanged. Its parts depend on each other:
// DESP has the letter P, so the party must be a supplier, and F1 is one. Changing tipoLan to REC
// therefore also needs cliFor set to C1.
CamposDadosDebite camposValidos()
{
    CamposDadosDebite f;
    f.data = "05/03/2026";
    f.competencia = "05/03/2026";
    f.tipoDoc = "FAT";
    f.numero = "10";
    f.cliFor = "F1";
    f.tipoLan = "DESP";
    f.centro = "S1";
    return f;
}

// Rows with two faults pin the order: an invalid date hides the missing document type, and a blank
// document type hides the missing number. A transfer with no cliFor complains of the origin bank,
// so the missing-supplier check does not apply to transfers.
TEST(DadosDebite, ChecasDeGerarNaOrdem)
{
    struct Caso {
        // The change reaches the fake queries as well as the fields, since some refusals depend on
        // what the lookups answer.
        std::function<void(CamposDadosDebite&, ConsultasFalsas&)> muda;
        const char* mensagem; // empty: passes
    };
    // With several currencies the missing general account passes here; ChecaDebitesDadosDebite
    // looks for an account in the currency of the selected expenses. Original cost centres or
    // units waive the matching empty field, except that the profile in the last row requires the
    // unit even then.
    const Caso casos[] = {
        {[](auto&, auto&) {}, ""},
        {[](auto& f, auto&) { f.data = "31/02/2026"; f.tipoDoc.clear(); }, "Data de vencimento inválida."},
        {[](auto& f, auto&) { f.competencia = ""; }, "Data de Competência inválida."},
        {[](auto& f, auto&) { f.tipoDoc = " "; f.numero.clear(); }, "Não foi informado Doc do pagamento."},
        {[](auto& f, auto&) { f.numero.clear(); }, "Não foi informado um número de documento."},
        {[](auto& f, auto&) { f.cliFor.clear(); }, "Nenhum fornecedor foi selecionado."},
        {[](auto& f, auto&) { f.portadorVisivel = true; }, "Nenhum portador foi selecionado."},
        {[](auto& f, auto&) { f.tipoLan.clear(); }, "Nenhum tipo de lançamento foi selecionado."},
        {[](auto& f, auto&) { f.tipoLan = "OUTRO"; },
         "Tipo de Lançamento inválido ou inexistente. Não foi possível definir se Baixa é de Crédito ou Débito."},
        {[](auto& f, auto&) { f.centro.clear(); }, "Nenhum centro de custo foi selecionado."},
        {[](auto& f, auto&) { f.centro.clear(); f.centrosOriginais = true; }, ""},
        {[](auto& f, auto&) { f.transferencia = true; f.cliFor.clear(); }, "Nenhum Banco Origem foi selecionado."},
        {[](auto& f, auto&) { f.transferencia = true; f.portador = "B1"; }, "Nenhum Banco Destino foi selecionado."},
        {[](auto& f, auto&) { f.transferencia = true; f.portador = "B1"; f.destino = "CC1"; },
         "O tipo de lançamento deve ser TRANSF."},
        {[](auto& f, auto& c) { f.transferencia = true; f.portador = "B1"; f.destino = "CC1"; f.tipoLan = "TRANSF"; c.contaSemMoeda.clear(); },
         "O cliente selecionado não tem conta bancária cadastrada. Impossível prosseguir."},
        {[](auto& f, auto& c) { f.transferencia = true; f.multiplasMoedas = true; f.portador = "B1"; f.destino = "CC1"; f.tipoLan = "TRANSF"; c.contaSemMoeda.clear(); }, ""},
        {[](auto& f, auto&) { f.cliFor = "X9"; }, "Fornecedor inexistente para o tipo de lançamento selecionado"},
        {[](auto& f, auto&) { f.tipoLan = "REC"; }, "Cliente inexistente para o tipo de lançamento selecionado"},
        {[](auto& f, auto&) { f.tipoLan = "REC"; f.cliFor = "C1"; }, ""},
        {[](auto& f, auto&) { f.obrigaUnidade = true; }, "O campo unidade é obrigatório."},
        {[](auto& f, auto&) { f.obrigaUnidade = true; f.unidadesOriginais = true; }, ""},
        {[](auto& f, auto&) { f.obrigaUnidade = true; f.unidadesOriginais = true; f.perfil = "Lumor"; }, "O campo unidade é obrigatório."},
    };
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(i++);
        // Fields and queries are rebuilt for each row, so a change made by one cannot leak into
        // the next.
        CamposDadosDebite f = camposValidos();
        ConsultasFalsas consultas;
        c.muda(f, consultas);
        const auto r = ChecaCamposDadosDebite(f, consultas);
        EXPECT_EQ(r ? r->mensagem : QString(), QString::fromUtf8(c.mensagem));
    }
}

// Invalido and Interrompida are separate outcomes. OUTRO gets past the picker but has neither P
// nor R, so it is invalid; 01. and NADA come back empty from the picker, so they interrupt. The
// empty code would come back empty too, yet it must be Invalido, so it cannot be left to the
// picker's answer.
TEST(DadosDebite, TipoDeLancamentoSoFolhaDaArvore)
{
    ConsultasFalsas c;
    struct Caso {
        const char* tipolan;
        ValidacaoTipoLancamento esperada;
    };
    const Caso casos[] = {{"DESP", ValidacaoTipoLancamento::Valido},
                          {"REC", ValidacaoTipoLancamento::Valido},
                          {"OUTRO", ValidacaoTipoLancamento::Invalido},
                          {"", ValidacaoTipoLancamento::Invalido},
                          {"01.", ValidacaoTipoLancamento::Interrompida},
                          {"NADA", ValidacaoTipoLancamento::Interrompida}};
    for (const Caso& k : casos) EXPECT_EQ(ValidaTipoLancamento(c, k.tipolan), k.esperada) << k.tipolan;
    // "&Gerar" stops on the group without a message of its own, the focus on the type.
    CamposDadosDebite f = camposValidos();
    f.tipoLan = "01.";
    const auto r = ChecaCamposDadosDebite(f, c);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->mensagem.isEmpty());
    EXPECT_EQ(r->campo, "edTipoLan");
}

// The reversal check receives no queries, so it decides from the fields and the number of selected
// expenses alone. Original cost centres waive the empty centre here as they do for "&Gerar".
TEST(DadosDebite, ChecasDoEstornoDeSaldo)
{
    struct Caso {
        int selecionados;
        std::function<void(CamposDadosDebite&)> muda;
        const char* mensagem;
    };
    const Caso casos[] = {
        {0, [](auto&) {}, "Nenhum debite foi selecionado."},
        {1, [](auto& f) { f.tipoLan.clear(); }, "Nenhum tipo de lançamento foi selecionado."},
        {1, [](auto& f) { f.centro.clear(); }, "Nenhum centro de custo foi selecionado."},
        {1, [](auto& f) { f.centro.clear(); f.centrosOriginais = true; }, ""},
        {1, [](auto& f) { f.portador.clear(); }, "Nenhum Banco Origem foi selecionado."},
        {1, [](auto& f) { f.destino.clear(); }, "Nenhum Banco Destino foi selecionado."},
        {1, [](auto& f) { f.tipoLan = "DESP"; }, "O tipo de lançamento deve ser TRANSF."},
    };
    for (const Caso& c : casos) {
        CamposDadosDebite f = camposValidos();
        // The baseline goes from CC1 to B1, the reverse of the transfers above, and already has
        // TRANSF, so a row fails on its one change.
        f.tipoLan = "TRANSF";
        f.portador = "CC1";
        f.destino = "B1";
        c.muda(f);
        const auto r = ChecaEstornoSaldo(f, c.selecionados);
        EXPECT_EQ(r ? r->mensagem : QString(), QString::fromUtf8(c.mensagem));
    }
}

// The steps share one set of fields, and a flag set in one step stays set for those after it, so
// their order matters.
TEST(DadosDebite, ChecasDosDebitesSelecionados)
{
    ConsultasFalsas c;
    CamposDadosDebite f = camposValidos();
    const QList<DebiteAPagar> semUnidade{{.numero = 1, .unidade = "U1", .moeda = "R$"}, {.numero = 2, .moeda = "R$"}};
    f.unidadesOriginais = true;
    // unidadesOriginais requires a unit in each selected expense, and the second one has none.
    EXPECT_EQ(ChecaDebitesDadosDebite(f, semUnidade, c)->mensagem, "Existe registros de debites sem unidade cadastrada !");
    f.unidadesOriginais = false;
    EXPECT_FALSE(ChecaDebitesDadosDebite(f, {}, c)); // the empty selection is refused after the closed month
    f.multiplasMoedas = true;
    EXPECT_EQ(ChecaDebitesDadosDebite(f, {}, c)->mensagem, MensagemNenhumDebite);
    f.transferencia = true;
    // B2 is missing from contasReal, so it is refused as destination for expenses in R$; CC1 is
    // listed and passes.
    f.portador = "B1";
    f.destino = "B2";
    EXPECT_EQ(ChecaDebitesDadosDebite(f, semUnidade, c)->mensagem,
              "A conta bancária (Destino) selecionada não está na moeda dos debites. Impossível prosseguir.");
    f.destino = "CC1";
    EXPECT_FALSE(ChecaDebitesDadosDebite(f, semUnidade, c));
    // In dollars both lookups fail: contaPorMoeda has no US$ entry and contaNaMoeda accepts R$
    // alone. The expected text is about the client's account, so that check comes before the
    // destination's.
    const QList<DebiteAPagar> dolar{{.numero = 1, .moeda = "US$"}};
    EXPECT_EQ(ChecaDebitesDadosDebite(f, dolar, c)->mensagem,
              "O cliente selecionado não tem conta bancária cadastrada na moeda dos debites. Impossível prosseguir.");
}

// The first call adds valorAdv, 10 + 5 = 15, and the second valorT, 12 + 6 = 18. Each text is
// number#sector@unit, and the @ stays when the unit is empty. The first observation lists the
// numbers and the second writes a block per expense; a line feed then precedes the typed text,
// even an empty one.
TEST(DadosDebite, ColetaEPerguntaDeCobrados)
{
    const QList<DebiteAPagar> d{
        {.numero = 7, .setor = "S1", .unidade = "U1", .advogado = "A1", .obs = "táxi", .valorAdv = Currency(10), .valorT = Currency(12)},
        {.numero = 9, .setor = "S2", .advogado = "A2", .obs = "", .valorAdv = Currency(5), .valorT = Currency(6)}};
    const ColetaDadosDebite adv = ColetaDebites(d, false, false, "obs");
    EXPECT_EQ(adv.textos, (QStringList{"7#S1@U1", "9#S2@"}));
    EXPECT_EQ(adv.numeros, "7, 9");
    EXPECT_EQ(adv.total, Currency(15));
    EXPECT_EQ(adv.observacao, "7, 9, \nobs");
    const ColetaDadosDebite cli = ColetaDebites(d, true, true, "");
    EXPECT_EQ(cli.total, Currency(18));
    EXPECT_EQ(cli.observacao, "\rDebite: 7\rtáxi\r\rDebite: 9\r\r\n");

    // True needs the flag on and the given lawyer on one of the expenses: A2 has number 9, A3 has
    // none, and an empty code matches nobody.
    EXPECT_TRUE(PerguntaCobradosDadosDebite(d, "A2", true));
    EXPECT_FALSE(PerguntaCobradosDadosDebite(d, "A2", false));
    EXPECT_FALSE(PerguntaCobradosDadosDebite(d, "A3", true));
    EXPECT_FALSE(PerguntaCobradosDadosDebite(d, "", true));
}

// Shares are rounded to cents and the last sector takes what is left: 100 over three equal sectors
// gives 33.33, 33.33 and 100 - 66.66 = 33.34. fromRaw counts ten-thousandths, so 333300 is 33.33.
TEST(DadosDebite, RateioComArredondamentoNoUltimo)
{
    const QList<GrupoSetor> tres{{"A", Currency(10)}, {"B", Currency(10)}, {"C", Currency(10)}};
    EXPECT_EQ(RateiaSetoresDebite(tres, Currency(30), Currency(100), 0),
              (QList<Currency>{Currency::fromRaw(333300), Currency::fromRaw(333300), Currency::fromRaw(333400)}));
    const QList<GrupoSetor> dois{{"A", Currency(30)}, {"B", Currency(10)}};
    EXPECT_EQ(RateiaSetoresDebite(dois, Currency(40), Currency(80), 0), (QList<Currency>{Currency(60), Currency(20)}));
    // A total of zero cannot be a divisor, so the result is empty; a caller cannot count on one
    // share per sector.
    EXPECT_TRUE(RateiaSetoresDebite(dois, Currency(0), Currency(80), 0).isEmpty());
    // A net value of 0 apportions zeros, nothing corrected.
    EXPECT_EQ(RateiaSetoresDebite(dois, Currency(40), Currency(0), 0), (QList<Currency>{Currency(0), Currency(0)}));
}

// Groups are ordered by sector with the empty one first, and A joins 7 + 1 = 8. When units split
// them too, A|U1 comes before A|U2 although its expense was given later. An expense of value 0
// still forms its group.
TEST(DadosDebite, SeparacaoPorSetorEUnidade)
{
    const QList<DebiteAPagar> d{{.numero = 1, .setor = "B", .unidade = "U1", .obs = "b1", .valorAdv = Currency(5)},
                                {.numero = 2, .setor = "A", .unidade = "U2", .obs = "a2", .valorAdv = Currency(7)},
                                {.numero = 3, .setor = "A", .unidade = "U1", .obs = "a3", .valorAdv = Currency(1)},
                                {.numero = 4, .setor = "", .unidade = "U1", .valorAdv = Currency(0)}};
    // Gives one string per group, so a comparison covers the order of the groups and of their
    // expense numbers as well as the values.
    const auto resumo = [](const QList<GrupoSeparacao>& gs) {
        QStringList r;
        for (const GrupoSeparacao& g : gs) {
            QStringList n;
            for (int x : g.debites) n << QString::number(x);
            r << g.setor + "|" + g.unidade + "|" + g.valor.toString() + "|" + n.join(',');
        }
        return r;
    };
    const auto porSetor = SeparaPorSetor(d, false, false, false, "obs");
    EXPECT_EQ(resumo(porSetor), (QStringList{"||0.00|4", "A||8.00|2,3", "B||5.00|1"}));
    EXPECT_EQ(porSetor[1].observacao, "obs");
    const auto porUnidade = SeparaPorSetor(d, false, true, true, "obs");
    EXPECT_EQ(resumo(porUnidade), (QStringList{"|U1|0.00|4", "A|U1|1.00|3", "A|U2|7.00|2", "B|U1|5.00|1"}));
    // The observation lists the sector's expenses, whatever their unit.
    EXPECT_EQ(porUnidade[1].observacao, "\rDebite: 2\ra2\r\rDebite: 3\ra3\r");

    // A list of unpaid sectors replaces the success text, with an empty code written as (sem
    // setor). The blanks around the success texts are part of the comparison.
    EXPECT_EQ(MensagemFimSeparacao(true, {}), " CPR gerada com sucesso. ");
    EXPECT_EQ(MensagemFimSeparacao(false, {}), "Conta(s) Baixada(s) gerada com sucesso. ");
    EXPECT_EQ(MensagemFimSeparacao(true, {"B", ""}), "Os debites dos setores a seguir não foram pagos: B, (sem setor).");
}

// The balance is used up in list order. From 150 the first 100 is covered in full and keeps its
// status, the remaining 50 leaves 50 of the second to invoice, and the third is invoiced whole. A
// negative balance counts as zero, so 100 stays 100 and does not become 120.
TEST(DadosDebite, SaldoDoClienteConsumidoPorDebite)
{
    const auto r = ConsomeSaldoCliente(Currency(150), {Currency(100), Currency(100), Currency(30)});
    ASSERT_EQ(r.size(), 3);
    EXPECT_TRUE(r[0].mantemStatus);
    EXPECT_EQ(r[0].valorFaturar, Currency(0));
    EXPECT_FALSE(r[1].mantemStatus);
    EXPECT_EQ(r[1].valorFaturar, Currency(50));
    EXPECT_FALSE(r[2].mantemStatus);
    EXPECT_EQ(r[2].valorFaturar, Currency(30));
    const auto negativo = ConsomeSaldoCliente(Currency(-20), {Currency(100)});
    EXPECT_FALSE(negativo[0].mantemStatus);
    EXPECT_EQ(negativo[0].valorFaturar, Currency(100));
}

// The net value stops at zero: 100 - 130 gives 0. The three dates differ, so the returned one
// shows which was chosen. 7 March 2026 is a Saturday, and the question comes up with modoCPR as
// the valid fields have it, but not when it is off.
TEST(DadosDebite, LiquidoEDataDeReferencia)
{
    EXPECT_EQ(LiquidoDebite(Currency(100), Currency(30)), Currency(70));
    EXPECT_EQ(LiquidoDebite(Currency(100), Currency(130)), Currency(0));
    const QDate data(2026, 3, 10), comp(2026, 3, 1), hoje(2026, 3, 5);
    EXPECT_EQ(DataReferenciaRetencaoDebite("P", data, comp, hoje, false, false, true), comp);
    EXPECT_EQ(DataReferenciaRetencaoDebite("P", data, comp, hoje, false, true, false), data);
    EXPECT_EQ(DataReferenciaRetencaoDebite("R", data, comp, hoje, true, false, true), hoje);
    EXPECT_TRUE(PerguntaDiaUtilDadosDebite(camposValidos(), QDate(2026, 3, 7), false));
    CamposDadosDebite pagamento = camposValidos();
    pagamento.modoCPR = false;
    EXPECT_FALSE(PerguntaDiaUtilDadosDebite(pagamento, QDate(2026, 3, 7), false));
}

} // namespace
