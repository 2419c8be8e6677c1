// The statistics condition builder: the lines and descriptions a tab's
// controls give, the catalogue loading, the pickers by caption and the
// shape check of a tab's lines.
#include "platform/money/currency.h"
#include "reports/rules/filtrocondicoes.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace lavrix::test {
namespace filtro_condicoes_teste {

using namespace reports;

// One field of each type, in the order of the index constants below. Entries refer to a field by
// its position here, so reordering the catalogue means changing those constants too.
CatalogoFiltros catalogoExemplo()
{
    return {{"Cliente", "Cliente", TipoFiltro::Texto, true},
            {"ValorCausa", "Valor da Causa", TipoFiltro::Numero, true},
            {"Dt_Entrada", "Data Entrada", TipoFiltro::Data, true},
            {"Obs", "Observação", TipoFiltro::Memo, false}};
}
constexpr int kTexto = 0, kNumero = 1, kData = 2, kMemo = 3;
// Positions in the operator list. Index 2 has no constant because these tests do not use it.
constexpr int kIgual = 0, kMaior = 1, kEntre = 3, kContem = 4, kVazio = 5;

// Builds what the tab's controls would give for a condition. Values are raw text as typed, and
// connector 0 is E while 1 is OU.
EntradaCondicao condicao(int campo, int operador, const QString& v1 = {}, const QString& v2 = {}, bool nao = false,
                         int conector = 0)
{
    EntradaCondicao e;
    e.campo = campo;
    e.operador = operador;
    e.valor1 = v1;
    e.valor2 = v2;
    e.nao = nao;
    e.conector = conector;
    return e;
}

// A parenthesis needs just its sign and a connector; field, operator and values keep their
// defaults.
EntradaCondicao parentese(const char* p, int conector = 0)
{
    EntradaCondicao e;
    e.tipo = QString::fromLatin1(p);
    e.conector = conector;
    return e;
}

// The connector goes on the line that opens a term. A condition right after "(" gets none, even
// when OU was chosen, because the parenthesis already carries it, and ")" gets none either. The
// double space in "Cliente  é igual" is the empty place of "não". Quotes inside a value are
// doubled, and "1.234,56" is shown as 1234.56.
TEST(FiltroCondicoes, LinhasEDescricoesComoOsControlesAsDao)
{
    struct Caso {
        const char* nome;
        QList<EntradaCondicao> entradas;
        QStringList descricoes;
        QList<ConectorCondicao> conectores;
    };
    const Caso casos[] = {
        {"primeira condição E", {condicao(kTexto, kIgual, "C1")}, {"E Cliente  é igual a 'C1'"}, {ConectorCondicao::E}},
        {"primeira condição OU", {condicao(kTexto, kIgual, "C1", {}, false, 1)}, {"OU Cliente  é igual a 'C1'"},
         {ConectorCondicao::Ou}},
        {"parêntese, igualdade, parêntese",
         {parentese("("), condicao(kTexto, kIgual, "O'Neil"), parentese(")")},
         {"E (", "Cliente  é igual a 'O''Neil'", ")"},
         {ConectorCondicao::E, ConectorCondicao::Nenhum, ConectorCondicao::Nenhum}},
        {"OU ( seguido de condição OU",
         {parentese("(", 1), condicao(kTexto, kIgual, "A", {}, false, 1), condicao(kTexto, kIgual, "B", {}, false, 1)},
         {"OU (", "Cliente  é igual a 'A'", "OU Cliente  é igual a 'B'"},
         {ConectorCondicao::Ou, ConectorCondicao::Nenhum, ConectorCondicao::Ou}},
        {"vazio sem e com não",
         {condicao(kTexto, kVazio), condicao(kNumero, kVazio, {}, {}, true), condicao(kData, kVazio)},
         {"E Cliente  é Vazio ''", "E Valor da Causa não é Vazio ''", "E Data Entrada  é Vazio ''"},
         {ConectorCondicao::E, ConectorCondicao::E, ConectorCondicao::E}},
        {"entre com não", {condicao(kData, kEntre, "01/02/2026", "28/02/2026", true)},
         {"E Data Entrada não está entre '01/02/2026' E '28/02/2026'"}, {ConectorCondicao::E}},
        {"número com milhar e vírgula", {condicao(kNumero, kMaior, "1.234,56")}, {"E Valor da Causa  é maior que '1234.56'"},
         {ConectorCondicao::E}},
        {"parêntese fechando primeiro", {parentese(")")}, {")"}, {ConectorCondicao::Nenhum}},
        {"dois está entre seguidos",
         {condicao(kNumero, kEntre, "1", "2"), condicao(kNumero, kEntre, "3", "4")},
         {"E Valor da Causa  está entre '1' E '2'", "E Valor da Causa  está entre '3' E '4'"},
         {ConectorCondicao::E, ConectorCondicao::E}},
    };
    const CatalogoFiltros cat = catalogoExemplo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ListaCondicoes lista;
        // Entries go into one growing list because the connector of a line depends on the line
        // before it.
        for (const EntradaCondicao& e : c.entradas) {
            const ResultadoCondicaoEstatistica r = AdicionaCondicao(e, cat, lista);
            EXPECT_EQ(r.estado, ResultadoCondicaoEstatistica::Estado::Adicionada);
            // After a successful add the returned values are empty, which is what clears the two
            // edit boxes.
            EXPECT_TRUE(r.valor1.isEmpty() && r.valor2.isEmpty());
        }
        EXPECT_EQ(lista.descricoes(), c.descricoes);
        // The sizes must agree before the loop, since it indexes both lists by the same counter.
        ASSERT_EQ(lista.size(), c.conectores.size());
        for (int i = 0; i < lista.size(); ++i) EXPECT_EQ(lista.linhas[i].conector, c.conectores[i]) << i;
    }
}

// The line keeps values in the type of its field, next to the text of its description: Currency
// for numbers, date and time for dates, plain text for the others.
TEST(FiltroCondicoes, ValoresTipadosPorTipoDeCampo)
{
    const CatalogoFiltros cat = catalogoExemplo();
    ListaCondicoes l;
    AdicionaCondicao(condicao(kNumero, kEntre, "1.234,56", "2000"), cat, l);
    AdicionaCondicao(condicao(kData, kEntre, "01/02/2026", "28/02/2026"), cat, l);
    AdicionaCondicao(condicao(kTexto, kContem, "50%"), cat, l);
    AdicionaCondicao(condicao(kMemo, kIgual, "texto inteiro"), cat, l);
    // 31 February is accepted as a line here, unlike a malformed number, and is caught later by
    // the check of the whole tab.
    AdicionaCondicao(condicao(kData, kIgual, "31/02/2026"), cat, l);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l.linhas[0].valor1.value<Currency>(), Currency::parse(u"1234.56").value());
    EXPECT_EQ(l.linhas[0].valor2.value<Currency>(), Currency(2000));
    EXPECT_EQ(l.linhas[1].valor1.toDateTime(), QDateTime(QDate(2026, 2, 1), QTime(0, 0, 0)));
    // The second date of a range is taken to the last second of its day, so records from any hour
    // of 28 February fall inside; the first date starts at midnight.
    EXPECT_EQ(l.linhas[1].valor2.toDateTime(), QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59)));
    // The percent sign stays as typed, and no wildcard is added to the stored value.
    EXPECT_EQ(l.linhas[2].valor1.toString(), "50%");
    EXPECT_EQ(l.linhas[3].tipoCampo, TipoFiltro::Memo);
    EXPECT_FALSE(l.linhas[4].valor1.isValid());  // a date that does not exist fails the tab's test
    EXPECT_FALSE(EstruturaCondicoesValida(l, cat));
    // Removing the bad date makes the same list valid, which shows that this line alone caused the
    // refusal.
    l.linhas.removeLast();
    EXPECT_TRUE(EstruturaCondicoesValida(l, cat));
}

// There are two ways to be turned down. A warning has a message and names the control to focus; a
// refusal is silent, moves no focus and hands back the number with its thousands dots removed, so
// "1.2a" returns as "12a". "1,2,3" has no dots and returns unchanged. In both cases the list stays
// empty and the controls are not cleared.
TEST(FiltroCondicoes, AvisosERecusaNadaMudam)
{
    struct Caso {
        const char* nome;
        EntradaCondicao entrada;
        ResultadoCondicaoEstatistica::Estado estado;
        const char* aviso;
        ResultadoCondicaoEstatistica::Foco foco;
        const char* valor1;
    };
    using E = ResultadoCondicaoEstatistica::Estado;
    using F = ResultadoCondicaoEstatistica::Foco;
    const Caso casos[] = {
        {"sem campo", condicao(-1, kIgual, "x"), E::Aviso, "Favor selecionar um campo.", F::Campo, "x"},
        {"sem operador", condicao(kTexto, -1, "x"), E::Aviso, "Favor selecionar um operador.", F::Operador, "x"},
        {"sem valor", condicao(kTexto, kIgual), E::Aviso, "Favor informar um valor.", F::Valor1, ""},
        {"entre sem segundo", condicao(kTexto, kEntre, "a"), E::Aviso, "Favor informar um valor.", F::Valor2, "a"},
        {"número inválido", condicao(kNumero, kIgual, "1.2a"), E::Recusada, "", F::Nenhum, "12a"},
        {"número com duas vírgulas", condicao(kNumero, kIgual, "1,2,3"), E::Recusada, "", F::Nenhum, "1,2,3"},
    };
    const CatalogoFiltros cat = catalogoExemplo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ListaCondicoes l;
        const ResultadoCondicaoEstatistica r = AdicionaCondicao(c.entrada, cat, l);
        EXPECT_EQ(r.estado, c.estado);
        EXPECT_EQ(r.aviso, QString::fromUtf8(c.aviso));
        EXPECT_EQ(r.foco, c.foco);
        EXPECT_EQ(r.valor1, QString::fromUtf8(c.valor1));
        EXPECT_FALSE(r.limpaControles());
        EXPECT_TRUE(l.isEmpty());
    }
}

// Removing at -1, the index a list box gives when nothing is selected, must leave the list alone.
// The "between" operator shows the second value box and narrows the first to 68 to make room; with
// equality it is 156 wide.
TEST(FiltroCondicoes, RemoverLimparEOperador)
{
    const CatalogoFiltros cat = catalogoExemplo();
    ListaCondicoes l;
    AdicionaCondicao(condicao(kTexto, kIgual, "A"), cat, l);
    AdicionaCondicao(condicao(kTexto, kIgual, "B"), cat, l);
    RemoveCondicao(l, -1);
    EXPECT_EQ(l.size(), 2);
    RemoveCondicao(l, 0);
    EXPECT_EQ(l.descricoes(), QStringList{"E Cliente  é igual a 'B'"});
    LimpaCondicoes(l);
    EXPECT_TRUE(l.isEmpty());
    EXPECT_TRUE(AjustaOperador(kEntre).segundoValorVisivel);
    EXPECT_EQ(AjustaOperador(kEntre).larguraValor1, 68);
    EXPECT_FALSE(AjustaOperador(-1).segundoValorVisivel);
    EXPECT_EQ(AjustaOperador(kIgual).larguraValor1, 156);
}

// An empty list is valid, as a tab without conditions is allowed. Parentheses must open before
// they close, hold at least one condition and not be nested: two opening signs in a row are
// refused even when both are closed later.
TEST(FiltroCondicoes, FormaDasLinhas)
{
    const CatalogoFiltros cat = catalogoExemplo();
    struct Caso {
        const char* nome;
        QList<EntradaCondicao> entradas;
        bool valida;
    };
    const Caso casos[] = {
        {"nada", {}, true},
        {"fecha primeiro", {parentese(")")}, false},
        {"abre sem fechar", {parentese("("), condicao(kTexto, kIgual, "A")}, false},
        {"par vazio", {parentese("("), parentese(")")}, false},
        {"dois abre seguidos", {parentese("("), parentese("("), condicao(kTexto, kIgual, "A"), parentese(")"), parentese(")")}, false},
        {"grupo e condição", {parentese("("), condicao(kTexto, kIgual, "A"), parentese(")"), condicao(kTexto, kIgual, "B", {}, false, 1)}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ListaCondicoes l;
        // The result is ignored on purpose: adding accepts these lines one by one, and the shape
        // is judged once the list is complete.
        for (const EntradaCondicao& e : c.entradas) AdicionaCondicao(e, cat, l);
        EXPECT_EQ(EstruturaCondicoesValida(l, cat), c.valida);
    }
    // A line on a field the catalogue does not have.
    ListaCondicoes l;
    AdicionaCondicao(condicao(kTexto, kIgual, "A"), cat, l);
    // The field is changed directly in the line because entries pick a field by catalogue index
    // and could not name a missing one.
    l.linhas[0].campo = "Outro";
    EXPECT_FALSE(EstruturaCondicoesValida(l, cat));
}

// The list mixes both parentheses, both connectors, a negated condition and number, date and text
// values, so a property lost in writing or reading would make the comparison fail.
TEST(FiltroCondicoes, RegistroDaLinhaIdaEVolta)
{
    const CatalogoFiltros cat = catalogoExemplo();
    ListaCondicoes l;
    AdicionaCondicao(parentese("(", 1), cat, l);
    AdicionaCondicao(condicao(kNumero, kEntre, "1,5", "2"), cat, l);
    AdicionaCondicao(condicao(kData, kMaior, "01/01/2026", {}, true, 1), cat, l);
    AdicionaCondicao(parentese(")"), cat, l);
    AdicionaCondicao(condicao(kTexto, kContem, "ab"), cat, l);
    for (const LinhaCondicao& linha : l.linhas) {
        const auto lida = LinhaCondicao::le(linha.serializa());
        ASSERT_TRUE(lida.has_value());
        EXPECT_EQ(*lida, linha) << linha.serializa().toStdString();
    }
    // The readable description is not the stored form, so reading it back must give nothing. The
    // next check refuses a JSON record with operator 9.
    EXPECT_FALSE(LinhaCondicao::le("E Cliente é igual a 'x'").has_value());
    EXPECT_FALSE(LinhaCondicao::le(R"({"linha":"condicao","conector":"E","tipo":"texto","operador":9,"campo":"X"})").has_value());
}

// A caption is matched without regard to case for ASCII letters, and pieces such as "Setor" are
// recognised inside a longer caption with a number after it. A caption that matches nothing gives
// an empty list, meaning no picker.
TEST(FiltroCondicoes, PesquisasPorLegenda)
{
    const struct {
        const char* rotulo;
        QStringList operacoes;
    } casos[] = {
        {"Cod_advogado", {"IniciaAdv"}},
        {"Cod_Movimentacao", {"IniciaTipoMov"}},
        {"Cod_Descisao", {"IniciaDecisao"}},
        {"Decisão", {"IniciaDecisaoDescricao"}},
        {"Instância", {"IniciaInstancia"}},
        {"INSTÂNCIA", {}},  // only ASCII letters change case
        {"AG_Setor", {"IniciaSetor"}},
        {"Unidade", {"IniciaUnidade"}},
        {"Código Setor (23)", {"IniciaSetor"}},
        {"Advogado_sol", {"IniciaAdv"}},
        {"Cliente", {}},
    };
    for (const auto& c : casos) EXPECT_EQ(PesquisasDoCampo(QString::fromUtf8(c.rotulo)), c.operacoes) << c.rotulo;
    // The report views' captions of their own: the field's name also counts, each picker once.
    EXPECT_EQ(PesquisasDoCampo("Código do Advogado", "Cod_advogado"), QStringList{"IniciaAdv"});
    EXPECT_EQ(PesquisasDoCampo("Código da Decisão", "Cod_Descisao"), QStringList{"IniciaDecisao"});
    EXPECT_EQ(PesquisasDoCampo("Código Setor (23)", "Cod_Setor"), QStringList{"IniciaSetor"});
    EXPECT_EQ(PesquisasDoCampo("Decisão", "Descisao"), QStringList{"IniciaDecisaoDescricao"});
}

// The field list is passed as a modifiable variable because loading may rewrite its captions. That
// is why the later blocks fetch new lists instead of using this one again.
TEST(FiltroCondicoes, CargaDoCatalogo)
{
    QList<CampoCatalogo> campos = camposDaAba(AbaEstatistica::Pastas);
    AjusteCargaCampos a;
    // A configured name takes the place of the caption it belongs to and shows up in the loaded
    // list like the built-in ones.
    a.camposConfig[0] = "Grupo de Trabalho";
    const CargaCampos c = CarregaCampos(campos, visaoDaAba(AbaEstatistica::Pastas), a);
    EXPECT_TRUE(c.avisos.isEmpty());
    // The computed corrected values are not offered as conditions.
    EXPECT_EQ(c.catalogo.size(), 209 - 8);
    EXPECT_TRUE(c.campos.contains("Grupo de Trabalho"));
    EXPECT_TRUE(c.campos.contains("Pasta (01)"));
    // The order is by character code, not by the rules of the language: "ó" is U+00F3 and comes
    // after "l" and "o", so "Código" sorts behind both "Cliente" and "Contrato".
    EXPECT_TRUE(std::is_sorted(c.campos.begin(), c.campos.end(), [](const QString& x, const QString& y) { return x < y; }));
    EXPECT_EQ(c.campos.indexOf("Cliente (04)") < c.campos.indexOf("Código Cliente (03)"), true);
    EXPECT_EQ(c.campos.indexOf("Código Cliente (03)") > c.campos.indexOf("Contrato (58)"), true);  // "ó" after ASCII
    const CargaCampos g = CarregaCamposAgrupamento(campos, a);
    EXPECT_EQ(g.catalogo.size(), 209);

    // The tax firm's words, the dataset's captions rewritten with them.
    QList<CampoCatalogo> obj = camposDaAba(AbaEstatistica::Objetos);
    AjusteCargaCampos m;
    m.merrow = true;
    const CargaCampos co = CarregaCampos(obj, visaoDaAba(AbaEstatistica::Objetos), m);
    EXPECT_FALSE(co.campos.join('|').contains("Objeto"));
    QList<CampoCatalogo> pastas = camposDaAba(AbaEstatistica::Pastas);
    const CargaCampos cp = CarregaCampos(pastas, VisaoRelatorio::Pastas, m);
    // The search goes by field name because the caption is the part this setting changes.
    const auto rito = std::find_if(cp.catalogo.begin(), cp.catalogo.end(), [](const TFiltros& f) { return f.NomeCampo == "Rito"; });
    ASSERT_NE(rito, cp.catalogo.end());
    EXPECT_EQ(rito->Rotulo, "Situação do Processo");

    // A field that cannot be read warns and loading goes on.
    QList<CampoCatalogo> ruins = {CampoCatalogo{"A", "Alfa"}, CampoCatalogo{"x;y", "Quebrado"}};
    const CargaCampos cr = CarregaCampos(ruins, VisaoRelatorio::Pastas, {});
    EXPECT_EQ(cr.avisos, QStringList{"Erro ao carregar a linha 1 - Quebrado"});
    EXPECT_EQ(cr.catalogo.size(), 2);
}

// Fields are addressed by position, so the test pins the total and two neighbouring entries;
// inserting a field before them would show up here.
TEST(FiltroCondicoes, CatalogoDosPrazos)
{
    const QList<CampoCatalogo> campos = camposDaAba(AbaEstatistica::Prazos);
    ASSERT_EQ(campos.size(), 45);
    EXPECT_EQ(campos[5].nome, "CodMov");
    EXPECT_EQ(campos[5].rotulo, "Tipo Prazo (CodMov)");
    EXPECT_EQ(campos[6].tipoColuna, 'M');
}

} // namespace filtro_condicoes_teste
} // namespace lavrix::test
