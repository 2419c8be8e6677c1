#include "billing/rules/contagemfirma.h"

#include "billing/data/contagemfirmadados.h"
#include "billing/rules/ajustefaturamento.h"
#include "platform/text/texthelpers.h"

#include <QHash>
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace lavrix::billing {

using ::lavrix::text::s;

// The count a worksheet reads once for its counted kinds.
struct ContagemFirma {
    QList<QString> setores;                  // in the engine's order
    QList<dados::ContratoFirma> contratos;   // in the engine's order of numbers
    // A contract's folders of one sector: all of them, and those the
    // main-folders rule bills.
    struct Grupo {
        int contrato = 0;
        int setor = 0;
        int total = 0;
        int principais = 0;
    };
    std::vector<Grupo> grupos; // by contract, then sector
};

namespace {

// The embedded engine's order of texts: their UTF-8 bytes, that is their
// code points (UTF-16 units put the characters past U+FFFF too early).
bool antesBinario(const QString& a, const QString& b)
{
    const auto peso = [](char16_t u) -> unsigned {
        if (u >= 0xD800 && u < 0xE000) return u + 0x2000u;
        return u >= 0xE000 ? u - 0x800u : u;
    };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x != y) return peso(x) < peso(y);
    }
    return a.size() < b.size();
}

bool semFiltros(const ContextoTipos& ctx)
{
    const CriteriosFatCont& c = ctx.c;
    return ctx.emMemoria && !ctx.soContratos && !ctx.porPasta && !ctx.minimo && !c.contaIdentificadora &&
           c.cliente.isEmpty() && c.clienteVinculado.isEmpty() && c.conta.isEmpty() && c.pasta.isEmpty() &&
           c.setor.isEmpty() && c.unidade.isEmpty();
}

std::shared_ptr<const ContagemFirma> contagem(ContextoTipos& ctx)
{
    if (ctx.contagemLida) return ctx.contagem;
    ctx.contagemLida = true;
    auto out = std::make_shared<ContagemFirma>();
    out->contratos =
        dados::LeContratosFirma(ctx.db, TemAjusteFaturamento(ctx.c.perfil, DiferencaFaturamento::FaixaSempreFixa));
    const bool comApensos = std::any_of(out->contratos.cbegin(), out->contratos.cend(),
                                        [](const dados::ContratoFirma& k) { return k.soPrincipal == 1; });
    dados::PastasFirma pastas = dados::LePastasFirma(
        ctx.db, {.statusProcesso = ctx.c.statusProcesso,
                 .naoCobra = TemAjusteFaturamento(ctx.c.perfil, DiferencaFaturamento::NaoCobra),
                 .comApensos = comApensos});
    out->setores = std::move(pastas.setores);
    // The governing contracts of a folder: its contract's number when that
    // contract is its client's, or its client's masters when it names none
    // (the columns are compared as the engine compares them, exactly).
    QHash<QString, int> porNumero;
    QHash<QString, QList<int>> mastersDoCliente;
    for (int i = 0; i < out->contratos.size(); ++i) {
        const dados::ContratoFirma& k = out->contratos[i];
        porNumero.insert(k.numero, i);
        if (k.master && !k.cliente.isNull()) mastersDoCliente[k.cliente].append(i);
    }
    QHash<qint64, int> porGrupo;
    QList<int> casados;
    for (const dados::ContagemPastasFirma& p : pastas.contagens) {
        if (p.cliente.isNull()) continue;
        casados.clear();
        if (!p.contrato.isNull())
            if (const auto it = porNumero.constFind(p.contrato);
                it != porNumero.cend() && out->contratos[*it].cliente == p.cliente && !out->contratos[*it].cliente.isNull())
                casados.append(*it);
        if (p.contrato.isEmpty())
            for (const int i : mastersDoCliente.value(p.cliente))
                if (!casados.contains(i)) casados.append(i);
        for (const int i : casados) {
            const int soPrincipal = out->contratos[i].soPrincipal;
            const qint64 chave = (qint64(i) << 32) | qint64(p.setor);
            auto it = porGrupo.constFind(chave);
            if (it == porGrupo.cend()) {
                it = porGrupo.insert(chave, int(out->grupos.size()));
                out->grupos.push_back({i, p.setor, 0, 0});
            }
            ContagemFirma::Grupo& g = out->grupos[std::size_t(*it)];
            g.total += p.total;
            g.principais += soPrincipal == 0 ? p.total : soPrincipal == 1 ? p.total - p.apensos : 0;
        }
    }
    std::sort(out->grupos.begin(), out->grupos.end(), [](const ContagemFirma::Grupo& a, const ContagemFirma::Grupo& b) {
        return std::tie(a.contrato, a.setor) < std::tie(b.contrato, b.setor);
    });
    ctx.contagem = out;
    return ctx.contagem;
}

// A condition of the kind that only its statement can test.
bool temRestrita(const ContagemFirma& k, bool dados::CondicaoFirma::*doTipo)
{
    for (const dados::ContratoFirma& c : k.contratos)
        for (const dados::CondicaoFirma& f : c.condicoes)
            if (f.*doTipo && f.restrita) return true;
    return false;
}

bool comFaixa(const dados::CondicaoFirma& f) { return f.faixaIni.value_or(0) != 0 || f.faixaFim.value_or(0) != 0; }

// The conditions' HAVING of kinds 4 and 5.
bool passaCondicao(const dados::CondicaoFirma& f, int n)
{
    return n - f.franquia.value_or(0) > 0 &&
           (!comFaixa(f) || (n >= f.faixaIni.value_or(0) && n <= f.faixaFim.value_or(0)));
}

// The period as the statements bind it.
QString periodo(const ContextoTipos& ctx)
{
    return s(" processos ativos no período de ") + ctx.params.value(s("txti")).toString() + s(" a ") +
           ctx.params.value(s("txtf")).toString();
}

QList<LinhaPlanilha> tipo1(const ContextoTipos& ctx, const ContagemFirma& k)
{
    QList<LinhaPlanilha> out;
    // A period that ends before it starts bills nothing.
    if (ctx.inicio > ctx.fim) return out;
    out.reserve(qsizetype(k.grupos.size()));
    const VarianteDescricao v = ctx.variante();
    const bool resumo = TemAjusteFaturamento(ctx.c.perfil, DiferencaFaturamento::ColunasResumo);
    const QString cabeca = s("Fatura referente a ");
    const QString meio = periodo(ctx);
    const QString contrato = s(" - Contrato: ");
    // Grouped by contract number, sector and client: the contract gives the client.
    for (const ContagemFirma::Grupo& g : k.grupos) {
        const dados::ContratoFirma& c = k.contratos[g.contrato];
        if (!c.fatProjAtivo || g.principais <= 0) continue;
        LinhaPlanilha l;
        l.cliente = c.cliente;
        l.setor = k.setores[g.setor];
        const QString n = QString::number(g.principais);
        if (v == VarianteDescricao::A) l.descricao1 = cabeca + n + meio + contrato + c.numero + QLatin1Char('.');
        l.valor = *c.fatProjAtivo * std::int64_t(g.principais);
        l.contrato = c.numero;
        l.tipo = 1;
        l.tipoFat = 1;
        if (resumo) l.movimentacao = cabeca + n + meio;
        out.append(std::move(l));
    }
    return out;
}

// One group of kinds 4 to 6: a contract's condition over a sector (or, -1,
// every sector) and the folders it counts.
struct GrupoCondicao {
    int contrato = 0;
    int setor = -1;
    const dados::CondicaoFirma* f = nullptr;
    int n = 0;
    int maiorSetor = -1; // kind 5: the greatest sector that is not NULL
};

auto chaveCondicao(const GrupoCondicao& g)
{
    return std::make_tuple(g.setor, g.f->franquia, g.f->valor, g.f->faixaIni, g.f->faixaFim);
}

// The groups of the conditions doTipo over every sector's folders
// (porSetor) or a contract's, counted as the kind counts them; equal
// conditions of a contract add up, as the statement groups their values.
std::vector<GrupoCondicao> gruposCondicao(const ContagemFirma& k, bool dados::CondicaoFirma::*doTipo, bool porSetor,
                                          bool principais, bool soAgrupaSetorFaixa = false)
{
    std::vector<GrupoCondicao> grupos;
    for (const ContagemFirma::Grupo& g : k.grupos) {
        const int n = principais ? g.principais : g.total;
        if (n <= 0 || (soAgrupaSetorFaixa && !k.contratos[g.contrato].agrupaSetorFaixa)) continue;
        for (const dados::CondicaoFirma& f : k.contratos[g.contrato].condicoes)
            if (f.*doTipo) grupos.push_back({g.contrato, porSetor ? g.setor : -1, &f, n, k.setores[g.setor].isNull() ? -1 : g.setor});
    }
    const auto antes = [](const GrupoCondicao& a, const GrupoCondicao& b) {
        return std::make_pair(a.contrato, chaveCondicao(a)) < std::make_pair(b.contrato, chaveCondicao(b));
    };
    std::stable_sort(grupos.begin(), grupos.end(), antes);
    std::vector<GrupoCondicao> out;
    for (const GrupoCondicao& g : grupos) {
        if (!out.empty() && !antes(out.back(), g) && !antes(g, out.back())) {
            out.back().n += g.n;
            out.back().maiorSetor = std::max(out.back().maiorSetor, g.maiorSetor);
        } else {
            out.push_back(g);
        }
    }
    return out;
}

std::optional<QList<LinhaPlanilha>> tipos4e5(const ContextoTipos& ctx, const ContagemFirma& k, int tipoFat)
{
    const VarianteDescricao v = ctx.variante();
    const auto doTipo = tipoFat == 4 ? &dados::CondicaoFirma::doTipo4 : &dados::CondicaoFirma::doTipo5;
    if (v == VarianteDescricao::B || temRestrita(k, doTipo)) return std::nullopt;
    std::vector<GrupoCondicao> grupos = gruposCondicao(k, doTipo, tipoFat == 4, true);
    // Grouped by client (then sector for kind 4), the condition's values and
    // the contract number, in that order.
    std::sort(grupos.begin(), grupos.end(), [&](const GrupoCondicao& a, const GrupoCondicao& b) {
        const QString& ca = k.contratos[a.contrato].cliente;
        const QString& cb = k.contratos[b.contrato].cliente;
        if (ca != cb) return antesBinario(ca, cb);
        const auto ta = chaveCondicao(a), tb = chaveCondicao(b);
        if (ta != tb) return ta < tb;
        return a.contrato < b.contrato;
    });
    QList<LinhaPlanilha> out;
    out.reserve(qsizetype(grupos.size()));
    const QString cabeca = s("Fatura referente ao total de  ");
    const QString meio = tipoFat == 4 ? s(" processo(s) condicionado(s) ao valor unitário de ")
                                      : s(" processo(s) no valor total de ");
    for (const GrupoCondicao& g : grupos) {
        const dados::CondicaoFirma& f = *g.f;
        if (!passaCondicao(f, g.n)) continue;
        const dados::ContratoFirma& c = k.contratos[g.contrato];
        LinhaPlanilha l;
        l.cliente = c.cliente;
        const int setor = tipoFat == 4 ? g.setor : g.maiorSetor;
        if (setor >= 0) l.setor = k.setores[setor];
        if (v == VarianteDescricao::A)
            l.descricao1 = cabeca + QString::number(g.n) + meio + f.valorTexto + f.caudas;
        l.valor = tipoFat == 4 ? f.valor * std::int64_t(g.n - f.franquia.value_or(0)) : f.valor;
        l.contrato = c.numero;
        l.tipo = 4;
        l.tipoFat = tipoFat;
        out.append(std::move(l));
    }
    return out;
}

std::optional<QList<LinhaPlanilha>> tipo6(const ContextoTipos& ctx, const ContagemFirma& k)
{
    const VarianteDescricao v = ctx.variante();
    if (v == VarianteDescricao::B || temRestrita(k, &dados::CondicaoFirma::doTipo6)) return std::nullopt;
    // Only the contracts that group their bands by sector; two bands of one
    // starting alike have no order of their own.
    for (const dados::ContratoFirma& c : k.contratos) {
        if (!c.agrupaSetorFaixa) continue;
        QList<int> inicios;
        for (const dados::CondicaoFirma& f : c.condicoes) {
            if (!f.doTipo6) continue;
            if (inicios.contains(f.faixaIni.value_or(0))) return std::nullopt;
            inicios.append(f.faixaIni.value_or(0));
        }
    }
    std::vector<GrupoCondicao> grupos = gruposCondicao(k, &dados::CondicaoFirma::doTipo6, true, false, true);
    // Ordered by contract number, sector and the band's start.
    std::sort(grupos.begin(), grupos.end(), [](const GrupoCondicao& a, const GrupoCondicao& b) {
        return std::make_tuple(a.contrato, a.setor, a.f->faixaIni.value_or(0)) <
               std::make_tuple(b.contrato, b.setor, b.f->faixaIni.value_or(0));
    });
    QList<LinhaPlanilha> out;
    out.reserve(qsizetype(grupos.size()));
    CaminhoFaixas caminho;
    const GrupoCondicao* anterior = nullptr;
    for (const GrupoCondicao& g : grupos) {
        const dados::CondicaoFirma& f = *g.f;
        if (g.n - f.franquia.value_or(0) <= 0 || g.n < f.faixaIni.value_or(0)) continue;
        const dados::ContratoFirma& c = k.contratos[g.contrato];
        // The statement's walk goes by the sector's text: NULL and empty side by side are one.
        if (!anterior || anterior->contrato != g.contrato || k.setores[anterior->setor] != k.setores[g.setor])
            caminho.inicia(g.n, f.franquia.value_or(0));
        anterior = &g;
        const auto [n, valor] = caminho.passo(f.faixaIni.value_or(0), f.faixaFim.value_or(0), f.valor);
        LinhaPlanilha l;
        l.cliente = c.cliente;
        l.setor = k.setores[g.setor];
        const QString descricao =
            v == VarianteDescricao::A
                ? s("Fatura referente ao total de  ") + QString::number(g.n) +
                      s(" processo(s) condicionado(s) ao valor unitário de ") + f.valorTexto + f.caudas
                : QString();
        l.descricao1 = descricao + s(", sendo ") + QString::number(n) + s(" nesta faixa.");
        l.valor = valor;
        l.contrato = c.numero;
        l.tipo = 0;
        l.tipoFat = 6;
        out.append(std::move(l));
    }
    return out;
}

} // namespace

std::optional<QList<LinhaPlanilha>> LinhasDaContagem(ContextoTipos& ctx, int tipoFat)
{
    if (!semFiltros(ctx)) return std::nullopt;
    if (tipoFat == 1 && ctx.c.projetoProcessoMesesAnteriores) return std::nullopt;
    // The conditions' place limits and exceptions test each folder.
    if (tipoFat != 1 && (ctx.comLocaisCondicao || ctx.comExcecoesCondicao)) return std::nullopt;
    const std::shared_ptr<const ContagemFirma> k = contagem(ctx);
    switch (tipoFat) {
    case 1: return tipo1(ctx, *k);
    case 4:
    case 5: return tipos4e5(ctx, *k, tipoFat);
    case 6: return tipo6(ctx, *k);
    default: return std::nullopt;
    }
}

} // namespace lavrix::billing
