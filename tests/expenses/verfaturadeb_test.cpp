// "&Ver Fatura" of the reimbursement invoicing screen: the restriction the
// marked rows give, the groups by client and sector, the balance scaling
// that adds up exactly, the figures and the checks of billing another client.
#include "expenses/rules/verfaturadeb.h"

#include <gtest/gtest.h>

namespace lavrix::test {
namespace {

using expenses::GrupoFaturaDeb;

Currency valorDeb(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

TEST(VerFaturaDeb, DuasLinhasMarcadasRestringemUmaNao)
{
    EXPECT_EQ(expenses::RestricaoFaturaDeb({}, {4, 7}), (QList<int>{4, 7}));
    EXPECT_TRUE(expenses::RestricaoFaturaDeb({}, {4}).isEmpty());
    EXPECT_EQ(expenses::RestricaoFaturaDeb({9}, {4, 7}), (QList<int>{9}));
}

TEST(VerFaturaDeb, GruposPorClienteESetorOuPorSetorDoClienteConstante)
{
    const std::vector<expenses::LinhaGrupoDeb> linhas{
        {"C2", "S1", 10}, {"C1", "S2", 5}, {"C1", "S1", 7}, {"C1", "S2", 1}};
    const auto porCliente = expenses::AgrupaFaturaDeb(linhas, {});
    ASSERT_EQ(porCliente.size(), 3u);
    EXPECT_EQ(porCliente[0].cliente, "C1");
    EXPECT_EQ(porCliente[0].setor, "S1");
    EXPECT_EQ(porCliente[1].total, Currency(6));
    EXPECT_EQ(porCliente[2].cliente, "C2");
    const auto doGrupo = expenses::AgrupaFaturaDeb(linhas, "G");
    ASSERT_EQ(doGrupo.size(), 2u);
    EXPECT_EQ(doGrupo[0].cliente, "G");
    EXPECT_EQ(doGrupo[0].total, Currency(17));
    EXPECT_EQ(doGrupo[1].total, Currency(6));
}

TEST(VerFaturaDeb, SaldoEscalaOsGruposESomaExatamente)
{
    struct Caso {
        const char* nome;
        std::vector<const char*> totais;
        const char* saldo;
        const char* soma;
        std::vector<const char*> esperado;
    };
    const std::vector<Caso> casos{
        {"600 sobre 1000", {"400", "600"}, "600", "1000", {"240", "360"}},
        {"terços", {"1", "1", "1"}, "100", "3", {"33.33", "33.33", "33.34"}},
        {"saldo acima dos debites", {"50", "50"}, "300", "100", {"150", "150"}},
        {"soma zero conta como um", {"2", "3"}, "10", "0", {"20", "30"}},
        {"grupo único", {"7"}, "5", "7", {"5"}},
    };
    for (const Caso& c : casos) {
        std::vector<GrupoFaturaDeb> grupos;
        for (const char* t : c.totais) grupos.push_back({"C1", "S", valorDeb(t)});
        expenses::EscalaPorSaldoDeb(grupos, valorDeb(c.saldo), valorDeb(c.soma));
        ASSERT_EQ(grupos.size(), c.esperado.size()) << c.nome;
        for (std::size_t i = 0; i < grupos.size(); ++i) EXPECT_EQ(grupos[i].total, valorDeb(c.esperado[i])) << c.nome;
    }
}

TEST(VerFaturaDeb, FigurasComDesconto)
{
    const auto f = expenses::CalculaFigurasDeb({{"C1", "S1", valorDeb("1234.5")}, {"C1", "S2", 10}}, valorDeb("44.5"));
    EXPECT_EQ(f.totalBruto, valorDeb("1244.5"));
    EXPECT_EQ(f.valorLiquido, Currency(1200));
    EXPECT_EQ(f.textoBruto.trimmed(), "1.244,50");
    EXPECT_EQ(f.textoLiquido.trimmed(), "1.200,00");
}

TEST(VerFaturaDeb, OutroCliente)
{
    const QString opcao = "Faturar para outro cliente";
    EXPECT_EQ(expenses::ValidaOutroClienteDeb(" ", "C1", false, opcao),
              "Campo Gerar CPR para o Cliente deve estar preenchido.");
    EXPECT_EQ(expenses::ValidaOutroClienteDeb("C1", "C1", true, opcao),
              "Cliente ao qual será emitida a fatura não pode ser o mesmo dos debites, quando for escolhido a opção de "
              "Faturar para outro cliente");
    EXPECT_EQ(expenses::ValidaOutroClienteDeb("C9", "C1", false, opcao),
              "Cliente a Faturar não encontrado na base de clientes.");
    EXPECT_FALSE(expenses::ValidaOutroClienteDeb("C2", "C1", true, opcao));
}

} // namespace
} // namespace lavrix::test
