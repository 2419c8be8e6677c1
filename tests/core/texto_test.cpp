#include "core/routines/numeros.h"
#include "core/routines/texto.h"
#include "platform/text/texthelpers.h"

#include <QLocale>
#include <QDate>
#include <gtest/gtest.h>

using namespace lavrix::core;
using lavrix::Currency;

namespace {
using ::lavrix::text::s;
}

TEST(Texto, WidthsAndFilters)
{
    EXPECT_EQ(ZerosEsquerda(s("123456"), 4), s("1234"));
    EXPECT_EQ(ZerosEsquerda(s("12"), 4), s("0012"));
    EXPECT_EQ(CompletaZeros(s("123456"), 4), s("123456"));
    EXPECT_EQ(CompletaZeros(s("12"), 4), s("0012"));
    EXPECT_EQ(BrancosDireita(s("abcdef"), 3), s("abc"));
    EXPECT_EQ(BrancosDireita(s("ab"), 4), s("ab  "));
    EXPECT_EQ(PreencheTexto(s("a\rb"), s("0"), s("E"), 5), s("00a b"));
    EXPECT_EQ(PreencheTexto(s("abc"), s("xy"), s("D"), 4), s("abcxy"));
    EXPECT_EQ(PreencheTexto(s("abcdef"), s("0"), s("E"), 4), s("abcd"));
    EXPECT_EQ(AjustaTamanho(s("ABCDEF"), s("0"), 4), s("ABCD"));
    EXPECT_EQ(AjustaTamanho(s("AB"), s("0"), 5), s("AB000"));
    EXPECT_EQ(AjustaTamanho(s("AB"), s("xy"), 5), s("ABxyxyxy"));
    EXPECT_EQ(PreencheZerosEsquerda(3, 12345), s("123"));
    EXPECT_EQ(PreencheZerosEsquerda(5, 42), s("00042"));

    EXPECT_TRUE(EstaVazio(s("  /  /    "), true));
    EXPECT_FALSE(EstaVazio(s("  /  /    "), false));
    EXPECT_TRUE(EstaVazio(s("   ")));
    EXPECT_EQ(TextoOuPadrao(s("  "), s("x")), s("x"));
    EXPECT_EQ(ApenasNumeros(s("12.345-6/7a")), s("1234567"));
    EXPECT_EQ(ApenasAlfanumericos(s("Aé-1_b")), s("A1b"));
    EXPECT_TRUE(ContemNaoDigito(s("")));
    EXPECT_TRUE(ContemNaoDigito(s("12a")));
    EXPECT_FALSE(ContemNaoDigito(s("0123")));
    EXPECT_EQ(RetiraAcentos(s("Ação nº 1ª Ñ")), s("Acao n  1  Ñ"));
    EXPECT_EQ(RemoveAcentos(s("Ação nº 1ª")), s("Acao n  1ª"));
    EXPECT_EQ(NormalizaTexto(s(" Razão Social "), 0), s("RAZAOSOCIAL"));
    EXPECT_EQ(NormalizaTexto(s("Razão Social"), 1), s("razaosocial"));
    EXPECT_EQ(TiraEspacosDuplos(s("a   b  c")), s("a b c"));
    EXPECT_EQ(RetiraAliasCampo(s("P.Codigo")), s("Codigo"));
    EXPECT_EQ(RetiraAliasCampo(s("Codigo")), s("Codigo"));
    EXPECT_EQ(TextoEntreColchetes(s("Erro [campo] x]")), s("campo"));
    EXPECT_EQ(RetiraZerosEsquerda(s("000")), s("000"));
    EXPECT_EQ(RetiraZerosEsquerda(s("00120")), s("120"));
    EXPECT_EQ(RetiraZerosEsquerda(s("")), s(""));
    EXPECT_EQ(LimpaIdentificador(s("Tmp-ab_C1")), s("T_C1"));
    EXPECT_EQ(LimpaNomeDiretorio(s("PASTA 01-a_B")), s("PASTA01-_B"));
    EXPECT_EQ(LimpaNomeComponente(s("col 1_x")), s("col1_x"));
    EXPECT_EQ(LimpaNomeComponente(s("---")), s("---"));
    EXPECT_TRUE(UFValida(s("sp")));
    EXPECT_FALSE(UFValida(s("XX")));
}

TEST(Texto, HierarchicalCodes)
{
    EXPECT_EQ(GrupoPai(s("1.2.3.")), s("1.2."));
    EXPECT_EQ(GrupoPai(s("1.2.3")), s("1.2."));
    EXPECT_EQ(GrupoPai(s("1.")), s("1."));
    EXPECT_EQ(IndentaPorNivel(s("1.2."), s("X")), s("     X"));
    EXPECT_EQ(IndentaPorNivel(s("1.2.3"), s("X")), s("          X"));
    EXPECT_TRUE(EhGrupo(s("1.2.")));
    EXPECT_EQ(MontaFiltroHierarquia(s("1.2.3"), s("Codigo")), s(" or Codigo='1.2.' or Codigo='1.'"));
    EXPECT_EQ(MontaFiltroHierarquia(s("123"), s("Codigo")), s(""));
    EXPECT_EQ(MontaFiltroHierarquiaIN(s("Codigo"), s("1.2.3")), s(" AND ( Codigo IN ( '1.2.3','1.2.','1.') )"));
    EXPECT_EQ(MontaFiltroHierarquiaIN(s("Codigo"), s("12")), s(" AND ( Codigo IN ( '12') )"));
    // A quote in a code cannot end the literal.
    EXPECT_EQ(MontaFiltroHierarquiaIN(s("Codigo"), s("1'")), s(" AND ( Codigo IN ( '1''') )"));
}

TEST(Texto, ListsAndSqlText)
{
    QStringList l{s("old")};
    SeparaPorPontoVirgula(s("a b;;c"), l);
    EXPECT_EQ(l, (QStringList{s("a"), s("b"), s("c")}));
    SeparaPorPontoVirgula(s(""), l);
    EXPECT_EQ(l.size(), 3);
    EXPECT_TRUE(AlgumPreenchido({s(""), s("x")}));
    EXPECT_FALSE(AlgumPreenchido({s(""), s("")}));
    QString a = s("a"), b = s("b");
    LimpaTextos({&a, &b});
    EXPECT_TRUE(a.isEmpty() && b.isEmpty());
    const lavrix::db::Params p{{s("cod"), s("O'Neil")}, {s("codigo"), 7}, {s("dia"), QDate(2026, 12, 15)}};
    EXPECT_TRUE(ExisteParamQuery(p, s("COD")));
    EXPECT_FALSE(ExisteParamQuery(p, s("x")));
    EXPECT_EQ(MontaSQLParametros(s("WHERE a = :codigo AND b = :cod AND d = :dia AND t::text = :x"), p),
              s("WHERE a = 7 AND b = 'O''Neil' AND d = '20261215' AND t::text = :x"));
}

TEST(Texto, ScrambleIsReversibleAndPrintable)
{
    const QString original = s("ESTAÇÃO-01 monitor: senha=abc123!~ ") + QString(70, QLatin1Char('A'));
    const QString e = EmbaralhaTexto(original);
    EXPECT_NE(e, original);
    EXPECT_EQ(EmbaralhaTexto(e), original);
    for (QChar c : e) EXPECT_GE(c.unicode(), 0x20) << "control character in scrambled text";
}

TEST(Numeros, FormataValor)
{
    struct Case { int w, d; double v; const char* out; };
    const Case cases[] = {
        {10, 2, 1234.5, "        1.234,50 "},
        {10, 2, -1234.5, "        1.234,50-"},
        {2, 0, 123, "****"},
        {2, 0, 12, "12 "},
        {13, 2, 1234567890.125, "    1.234.567.890,13 "},
        {3, 2, 0.005, "  0,01 "},
        {3, 2, -0.004, "  0,00-"}, // a negative value keeps its sign place even when it shows as zero
        {3, 0, -0.4, "  0-"},
        {3, 2, 0.004, "  0,00 "},
        {3, 2, -0.0, "  0,00 "},
    };
    for (const auto& c : cases) EXPECT_EQ(FormataValor(c.w, c.d, c.v), s(c.out)) << c.v;
    struct Plain { int w, d; double v; const char* out; };
    const Plain plain[] = {
        {3, 2, -0.004, "0,00-"},
        {3, 2, 0.004, "0,00 "},
        {4, 0, -0.3, "   0-"},
    };
    for (const auto& c : plain) EXPECT_EQ(FormataValorSemAlinhar(c.w, c.d, c.v), s(c.out)) << c.v;
    EXPECT_EQ(FormataValor(10, 2, 1234.5).size(), 17);
    EXPECT_EQ(FormataValorBanda(10, 2, -1234.5), FormataValor(10, 2, -1234.5));
    EXPECT_EQ(FormataValorSemAlinhar(10, 2, -1234.5), s("   1.234,50-"));
    EXPECT_EQ(FormataValorSemAlinhar(2, 0, 123), s("123 "));
    EXPECT_EQ(FormataValorSemAlinhar(1, 0, 123), s("***"));
    // The Brazilian form whatever the machine's locale.
    const QLocale antes;
    for (const QLocale& l : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(l);
        EXPECT_EQ(FormataValor(7, 2, 3150).trimmed(), s("3.150,00")) << l.name().toStdString();
    }
    QLocale::setDefault(antes);
}

TEST(Numeros, RoundingsAndTexts)
{
    EXPECT_EQ(FormataDecimais(2, false, 2.675), s("2,68"));
    EXPECT_EQ(FormataDecimais(2, true, 1234567.891), s("1.234.567,89"));
    EXPECT_EQ(FormataDecimais(9, false, 1.5), s("1,500000"));
    EXPECT_EQ(FormataDecimais(0, false, -2.5), s("-3"));
    EXPECT_DOUBLE_EQ(ArredondaDecimais(2, 1.005), 1.01);
    EXPECT_DOUBLE_EQ(ArredondaDecimais(1, -0.25), -0.3);
    EXPECT_EQ(ArredondaMoeda(2, false, *Currency::parse(u"10.125")), *Currency::parse(u"10.13"));
    EXPECT_EQ(ArredondaMoeda(2, false, *Currency::parse(u"-10.125")), *Currency::parse(u"-10.125"));
    EXPECT_DOUBLE_EQ(ArredondaFracao(0, 2.0125), 2.012);
    EXPECT_DOUBLE_EQ(ArredondaFracao(0, 2.0135), 2.014);
    EXPECT_DOUBLE_EQ(ArredondaFracao(3, 7.00125), 7.0012);
    EXPECT_DOUBLE_EQ(CorrigeArredondamento(2.125), 2.126);
    EXPECT_DOUBLE_EQ(CorrigeArredondamento(2.124), 2.124);
    EXPECT_EQ(CorrigeArredondamento(*Currency::parse(u"2.125")), *Currency::parse(u"2.126"));

    const Currency v = *Currency::parse(u"10.125");
    EXPECT_EQ(ArredondaImposto(2, v, 0), *Currency::parse(u"10.13"));
    EXPECT_EQ(ArredondaImposto(2, v, 1), *Currency::parse(u"10.12"));
    EXPECT_EQ(ArredondaImposto(2, *Currency::parse(u"10.129"), 2), *Currency::parse(u"10.12"));
    EXPECT_EQ(ArredondaImposto(0, *Currency::parse(u"10.1235"), 1), *Currency::parse(u"10.124"));

    EXPECT_EQ(TextoParaMoeda(s("12,34567")), Currency::fromRaw(123457));
    EXPECT_THROW(TextoParaMoeda(s("abc")), std::invalid_argument);
    EXPECT_EQ(TextoParaNumero(s("R$ 1.234,56")), *Currency::parse(u"1234.56"));
    EXPECT_EQ(TextoParaNumero(s("1,2,3")), *Currency::parse(u"1.23"));
    EXPECT_EQ(TextoParaNumero(s("")), Currency());
    EXPECT_EQ(FormataNumeroPonto(s("1234,5"), 2), s("1234.50"));
    EXPECT_EQ(FormataNumeroPonto(s("abc"), 2), s("abc"));
    EXPECT_EQ(NumeroComZeros(10, 0, 41), s("0000000041"));
    EXPECT_EQ(NumeroComZeros(4, 2, 1.5), s("000150"));
}
