#include "invoices/data/legendasnotaf.h"

#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::invoices {

namespace legendas_notaf {

struct Legenda {
    int codigo;
    const char* texto;
};

QString procura(const std::vector<Legenda>& tabela, int codigo)
{
    for (const Legenda& l : tabela)
        if (l.codigo == codigo) return QString::fromUtf8(l.texto);
    return {};
}

// The installations whose invoices become NFS-e: their status captions say so.
const char* const perfisLegendaNfse = "Ulvest";

} // namespace legendas_notaf

using legendas_notaf::Legenda;
using legendas_notaf::procura;

QString LegendaStatus(int status, const QString& perfil)
{
    const bool nfse = core::PerfilAbrange(QString::fromUtf8(legendas_notaf::perfisLegendaNfse), perfil);
    static const std::vector<Legenda> comum = {
        {0, "Aguardando Impressão"}, {1, "Impressa"}, {2, "Cancelada"}, {3, "Cancelada"},
        {4, "Cancelada\\Substituida"}};
    static const std::vector<Legenda> comNfse = {
        {0, "Aguardando Impressão ou Geração da NFS-e"}, {1, "Impressa ou Gerada NFS-e"}};
    if (nfse && (status == 0 || status == 1)) return procura(comNfse, status);
    return procura(comum, status);
}

QString LegendaRpsStatus(int rpsStatus)
{
    static const std::vector<Legenda> t = {
        {0, "Aguardando validação"}, {1, "Validado"}, {2, "Cancelado"}, {4, "Cancelada\\Substituida"}};
    return procura(t, rpsStatus);
}

namespace legendas_notaf {
struct Cidade {
    int codigo;
    const char* nome;
    const char* ibge;
};
const std::vector<Cidade>& cidades()
{
    static const std::vector<Cidade> t = {
        {1, "Belo Horizonte", "3106200"}, {2, "Nova Lima", "3144805"}, {3, "Porto Alegre", "4314902"},
        {4, "São Paulo", "3550308"},      {5, "Recife", "2611606"},    {99, "Importada de NFS-e", ""}};
    return t;
}
} // namespace legendas_notaf

QString LegendaCidadeNfse(int cidade)
{
    for (const auto& c : legendas_notaf::cidades())
        if (c.codigo == cidade) return QString::fromUtf8(c.nome);
    return {};
}

QString IbgeCidadeNfse(int cidade)
{
    for (const auto& c : legendas_notaf::cidades())
        if (c.codigo == cidade) return QString::fromUtf8(c.ibge);
    return {};
}

QString LegendaRpsTipo(int tipo)
{
    static const std::vector<Legenda> t = {
        {1, "Recibo Provisório de Serviços"}, {2, "RPS - Nota Fiscal Conjugada (mista)"}, {3, "Cupom"}};
    return procura(t, tipo);
}

QString LegendaNaturezaOperacao(int codigo, LayoutNfse layout)
{
    static const std::vector<Legenda> geral = {
        {1, "Tributação no município"},
        {2, "Tributação fora do município"},
        {3, "Isenção"},
        {4, "Imune"},
        {5, "Exigibilidade suspensa por decisão judicial"},
        {6, "Exigibilidade suspensa por procedimento administrativo"}};
    static const std::vector<Legenda> novaLima = {
        {1, "Exigível"},
        {2, "Não incidência"},
        {3, "Isenção"},
        {4, "Exportação"},
        {5, "Imunidade"},
        {6, "Exigibilidade suspensa por decisão judicial"},
        {7, "Exigibilidade suspensa por processo administrativo"}};
    static const std::vector<Legenda> saoPaulo = {
        {1, "T - Tributado em São Paulo"},
        {2, "F - Tributado Fora de São Paulo"},
        {3, "A - Tributado em São Paulo, porém Isento"},
        {4, "B - Tributado Fora de São Paulo, porém Isento"},
        {5, "M - Tributado em São Paulo, porém Imune"},
        {6, "N - Tributado Fora de São Paulo, porém Imune"},
        {7, "X - Tributado em São Paulo, porém Exigibilidade Suspensa"},
        {8, "V - Tributado Fora de São Paulo, porém Exigibilidade Suspensa"},
        {9, "P - Exportação de Serviços"}};
    static const std::vector<Legenda> issdsf = {
        {1, "'A'-Sem Dedução"},
        {2, "'B'-Com Dedução/Materiais"},
        {3, "'C' - Imune/Isenta de ISSQN"},
        {4, "'D' - Devolução/Simples Remessa"},
        {5, "'J' - Intemediação"}};
    switch (layout) {
    case LayoutNfse::NovaLima: return procura(novaLima, codigo);
    case LayoutNfse::SaoPaulo: return procura(saoPaulo, codigo);
    case LayoutNfse::Issdsf: return procura(issdsf, codigo);
    case LayoutNfse::Geral: break;
    }
    return procura(geral, codigo);
}

QString LegendaRegimeTributacao(int codigo, LayoutNfse layout)
{
    static const std::vector<Legenda> geral = {
        {0, "Não se enquadra em Regime Especial de Tributação"},
        {1, "Microempresa Municipal"},
        {2, "Estimativa"},
        {3, "Sociedade de Profissionais"},
        {4, "Cooperativa"},
        {5, "MEI - Simples Nacional"},
        {6, "ME EPP - Simples Nacional"}};
    static const std::vector<Legenda> issdsf = {
        {0, "C - Isenta de ISS"},
        {1, "E - Não Incidência no Município"},
        {2, "F - Imune"},
        {3, "K - Exigibilidd Susp.Dec.J/Proc.A"},
        {4, "N - Não Tributável"},
        {5, "T - Tributável"},
        {6, "G - Tributável Fixo"},
        {7, "H - Tributável S.N."},
        {8, "M - Micro Empreendedor Individual (MEI)"}};
    return procura(layout == LayoutNfse::Issdsf ? issdsf : geral, codigo);
}

QString LegendaOptanteSimples(int codigo, LayoutNfse layout)
{
    static const std::vector<Legenda> geral = {{1, "Sim"}, {2, "Não"}};
    static const std::vector<Legenda> saoPaulo = {
        {0, "Não optante pelo Simples Federal nem Municipal"},
        {1, "Optante pelo Simples Federal (Alíquota de 1,0%);"},
        {2, "Optante pelo Simples Federal (Alíquota de 0,5%);"},
        {3, "Optante pelo Simples Municipal."},
        {4, "Optante pelo Simples Nacional."}};
    return procura(layout == LayoutNfse::SaoPaulo ? saoPaulo : geral, codigo);
}

QString LegendaStatusGateway(int status)
{
    static const std::vector<Legenda> t = {
        {0, "Não Enviada"}, {1, "Pendente"},    {2, "Autorizada"},             {3, "Rejeitada"},
        {4, "Substituída"}, {5, "Cancelada"},   {6, "Aguardando Autorização"}, {7, "Outros"}};
    return procura(t, status);
}

QString LegendaAmbienteGateway(int ambiente, int statusGateway)
{
    if (statusGateway < 1) return {};
    static const std::vector<Legenda> t = {{0, "Homologação"}, {1, "Produção"}};
    return procura(t, ambiente);
}

QString LegendaSimNao(bool valor)
{
    return valor ? QStringLiteral("Sim") : QStringLiteral("Não");
}

} // namespace lavrix::invoices
