/*
 * Turns the numeric codes of a service invoice into Portuguese captions through small fixed
 * tables. Codes with a table here go through procura; the operation nature, the tax regime and São
 * Paulo's Simples option are looked up in the registries tables, picked by layout. Both city
 * functions walk one shared table, which keeps a city's name and its IBGE code together. The
 * tables built here are constants created on first use.
 */
#include "invoices/data/legendasnotaf.h"

#include "core/routines/ajusteperfil.h"
#include "registries/rules/tabelasnfse.h"

#include <vector>

namespace lavrix::invoices {

namespace legendas_notaf {

struct Legenda {
    int codigo;
    const char* texto;
};

// Linear search returning the first match, so a code repeated in a table would hide its later
// entry. The texts are UTF-8 bytes, and fromUtf8 keeps accents such as those of "Não" intact.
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
    // comNfse holds codes 0 and 1 alone, so the status has to be tested first: status 2 under an
    // NFS-e profile must fall through to comum to read "Cancelada" instead of empty text.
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

// An empty result has two causes: city 99, whose entry has no code, or a city absent from the
// table. LegendaCidadeNfse tells them apart, since 99 has a name there.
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
    switch (layout) {
    case LayoutNfse::NovaLima: return registries::LegendaTabelaNfse(registries::NaturezaOperacaoLista2(), codigo);
    case LayoutNfse::SaoPaulo: return registries::LegendaTabelaNfse(registries::NaturezaOperacaoSaoPaulo(), codigo);
    case LayoutNfse::Issdsf: return registries::LegendaTabelaNfse(registries::NaturezaOperacaoIssdsf(), codigo);
    // Geral leaves the switch and takes the default table below. With no default label, a compiler
    // with switch warnings on can point out a layout added to the enum but not handled here.
    case LayoutNfse::Geral: break;
    }
    return registries::LegendaTabelaNfse(registries::NaturezaOperacaoPadrao(), codigo);
}

QString LegendaRegimeTributacao(int codigo, LayoutNfse layout)
{
    return registries::LegendaTabelaNfse(
        layout == LayoutNfse::Issdsf ? registries::RegimeTributacaoIssdsf() : registries::RegimeTributacaoPadrao(), codigo);
}

QString LegendaOptanteSimples(int codigo, LayoutNfse layout)
{
    static const std::vector<Legenda> geral = {{1, "Sim"}, {2, "Não"}};
    if (layout == LayoutNfse::SaoPaulo) return registries::LegendaTabelaNfse(registries::OptanteSimplesSaoPaulo(), codigo);
    return procura(geral, codigo);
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
    // This test comes before the lookup because environment 0 has a caption: an invoice with
    // gateway status 0 would otherwise read "Homologação".
    if (statusGateway < 1) return {};
    static const std::vector<Legenda> t = {{0, "Homologação"}, {1, "Produção"}};
    return procura(t, ambiente);
}

QString LegendaSimNao(bool valor)
{
    return valor ? QStringLiteral("Sim") : QStringLiteral("Não");
}

} // namespace lavrix::invoices
