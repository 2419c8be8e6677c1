#include "registries/rules/tabelasnfse.h"

namespace lavrix::registries {

const TabelaNfse& NaturezaOperacaoPadrao()
{
    static const TabelaNfse t{{1, "Tributação no município"},
                              {2, "Tributação fora do município"},
                              {3, "Isenção"},
                              {4, "Imune"},
                              {5, "Exigibilidade suspensa por decisão judicial"},
                              {6, "Exigibilidade suspensa por procedimento administrativo"}};
    return t;
}

const TabelaNfse& NaturezaOperacaoLista2()
{
    static const TabelaNfse t{{1, "Exigível"},
                              {2, "Não incidência"},
                              {3, "Isenção"},
                              {4, "Exportação"},
                              {5, "Imunidade"},
                              {6, "Exigibilidade suspensa por decisão judicial"},
                              {7, "Exigibilidade suspensa por processo administrativo"}};
    return t;
}

const TabelaNfse& NaturezaOperacaoSaoPaulo()
{
    static const TabelaNfse t{{1, "T - Tributado em São Paulo"},
                              {2, "F - Tributado Fora de São Paulo"},
                              {3, "A - Tributado em São Paulo, porém Isento"},
                              {4, "B - Tributado Fora de São Paulo, porém Isento"},
                              {5, "M - Tributado em São Paulo, porém Imune"},
                              {6, "N - Tributado Fora de São Paulo, porém Imune"},
                              {7, "X - Tributado em São Paulo, porém Exigibilidade Suspensa"},
                              {8, "V - Tributado Fora de São Paulo, porém Exigibilidade Suspensa"},
                              {9, "P - Exportação de Serviços"}};
    return t;
}

const TabelaNfse& NaturezaOperacaoIssdsf()
{
    static const TabelaNfse t{{1, "'A'-Sem Dedução"},
                              {2, "'B'-Com Dedução/Materiais"},
                              {3, "'C' - Imune/Isenta de ISSQN"},
                              {4, "'D' - Devolução/Simples Remessa"},
                              {5, "'J' - Intemediação"}};
    return t;
}

const TabelaNfse& RegimeTributacaoPadrao()
{
    static const TabelaNfse t{{0, "Não se enquadra em Regime Especial de Tributação"},
                              {1, "Microempresa Municipal"},
                              {2, "Estimativa"},
                              {3, "Sociedade de Profissionais"},
                              {4, "Cooperativa"},
                              {5, "MEI - Simples Nacional"},
                              {6, "ME EPP - Simples Nacional"}};
    return t;
}

const TabelaNfse& RegimeTributacaoIssdsf()
{
    static const TabelaNfse t{{0, "C - Isenta de ISS"},
                              {1, "E - Não Incidência no Município"},
                              {2, "F - Imune"},
                              {3, "K - Exigibilidd Susp.Dec.J/Proc.A"},
                              {4, "N - Não Tributável"},
                              {5, "T - Tributável"},
                              {6, "G - Tributável Fixo"},
                              {7, "H - Tributável S.N."},
                              {8, "M - Micro Empreendedor Individual (MEI)"}};
    return t;
}

const TabelaNfse& OptanteSimplesSaoPaulo()
{
    static const TabelaNfse t{{0, "Não optante pelo Simples Federal nem Municipal"},
                              {1, "Optante pelo Simples Federal (Alíquota de 1,0%);"},
                              {2, "Optante pelo Simples Federal (Alíquota de 0,5%);"},
                              {3, "Optante pelo Simples Municipal."},
                              {4, "Optante pelo Simples Nacional."}};
    return t;
}

QString LegendaTabelaNfse(const TabelaNfse& tabela, int codigo)
{
    for (const auto& [c, texto] : tabela)
        if (c == codigo) return QString::fromUtf8(texto);
    return {};
}

} // namespace lavrix::registries
