/*
 * Groups a flat list of entries into lawyers, billing types, clients, accounts and entries, adding
 * up times and values at each level. It goes through the list twice: the first pass creates the
 * billing types and currencies from entries with the group rate, the second hangs clients and
 * accounts under the types that exist by then. Groups appear in the order first read, except
 * clients, which are sorted by name at the end.
 */
#include "timesheets/rules/conferenciaanalitica.h"

#include "timesheets/data/fichatempo.h"

#include <QMap>
#include <algorithm>

namespace lavrix::timesheets {

bool HoraExtra(const LinhaConferencia& l, const core::Feriados& feriados)
{
    return !core::DiaUtil(l.data, feriados) || l.taxaAtividade;
}

void TotaisConferencia::soma(const LinhaConferencia& l)
{
    tempo += MinutosDe(l.tempo);
    aprovado += MinutosDe(l.tempoSimplificado);
    valor += l.valorT;
}

namespace {

// Finds the matching item or appends an empty one. The caller must fill in the key fields straight
// away, or the next search would append a duplicate. The reference stays valid until the same
// vector grows again.
template <class T, class Chave>
T& itemConferencia(std::vector<T>& lista, const Chave& chave)
{
    auto it = std::find_if(lista.begin(), lista.end(), [&](const T& t) { return chave(t); });
    if (it != lista.end()) return *it;
    lista.emplace_back();
    return lista.back();
}

} // namespace

std::vector<AdvogadoConferencia> MontaConferenciaAnalitica(const std::vector<LinhaConferencia>& linhas,
                                                           const core::Feriados& feriados)
{
    std::vector<AdvogadoConferencia> advogados;
    // Billing types exist where an entry carries the group rate.
    for (const LinhaConferencia& l : linhas) {
        AdvogadoConferencia& a = itemConferencia(advogados, [&](const AdvogadoConferencia& x) { return x.codigo == l.advogado; });
        a.codigo = l.advogado;
        a.nome = l.nomeAdvogado;
        // A lawyer without any rated entry is still listed, with no types and no currencies.
        if (!l.taxaGrupo) continue;
        TipoConferencia& t = itemConferencia(
            a.tipos, [&](const TipoConferencia& x) { return x.tipo == l.tipoContrato && x.simbolo == l.simboloMoeda; });
        t.tipo = l.tipoContrato;
        t.simbolo = l.simboloMoeda;
        t.descricao = l.tipoContrato + QStringLiteral(" - ") + l.descricaoMoeda + QStringLiteral(" (") + l.simboloMoeda + QStringLiteral(")");
        const bool extra = HoraExtra(l, feriados);
        (extra ? t.extra : t.normal).soma(l);
        t.total.soma(l);
        // Currency totals run across contract types, so two types in the same currency add to one
        // item.
        MoedaConferencia& m = itemConferencia(a.moedas, [&](const MoedaConferencia& x) { return x.simbolo == l.simboloMoeda; });
        m.simbolo = l.simboloMoeda;
        m.descricao = l.descricaoMoeda;
        m.total.soma(l);
    }
    // Clients and accounts under each type count every entry of theirs.
    for (const LinhaConferencia& l : linhas) {
        AdvogadoConferencia& a = itemConferencia(advogados, [&](const AdvogadoConferencia& x) { return x.codigo == l.advogado; });
        auto t = std::find_if(a.tipos.begin(), a.tipos.end(), [&](const TipoConferencia& x) {
            return x.tipo == l.tipoContrato && x.simbolo == l.simboloMoeda;
        });
        // A separate pass is needed because an unrated entry may be read before the rated one that
        // creates its type. With an unrated entry of 60 minutes and a rated one of 30 in the same
        // type, the type's total shows 30 and the client's 90. Entries whose type was never
        // created are skipped.
        if (t == a.tipos.end()) continue;
        ClienteConferencia& c = itemConferencia(t->clientes, [&](const ClienteConferencia& x) { return x.codigo == l.cliente; });
        c.codigo = l.cliente;
        c.nome = l.nomeCliente;
        c.total.soma(l);
        ContaConferencia& p = itemConferencia(c.contas, [&](const ContaConferencia& x) { return x.codigo == l.conta; });
        p.codigo = l.conta;
        p.descricao = l.descricaoConta;
        p.total.soma(l);
        if (l.taxaGrupo) p.entradas.push_back({l, HoraExtra(l, feriados)});
    }
    // Sorting waits until all entries are placed, because it moves the clients within their
    // vectors. Clients with equal names keep the order read.
    for (AdvogadoConferencia& a : advogados)
        for (TipoConferencia& t : a.tipos)
            std::stable_sort(t.clientes.begin(), t.clientes.end(),
                             [](const ClienteConferencia& x, const ClienteConferencia& y) { return x.nome < y.nome; });
    return advogados;
}

} // namespace lavrix::timesheets
