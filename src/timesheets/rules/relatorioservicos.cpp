/*
 * Folds a flat list of service rows into clients, folders and entries in one pass, adding up
 * minutes at each level. A row is compared just with the last client and the last folder, so rows
 * must arrive grouped by client and, within it, by folder.
 */
#include "timesheets/rules/relatorioservicos.h"
#include "core/routines/papeisdemanda.h"

#include "timesheets/data/fichatempo.h"

#include "platform/text/texthelpers.h"

namespace lavrix::timesheets {

using ::lavrix::text::s;

RotulosPartes RotulosDemanda(const QString& demanda)
{
    const core::PapeisDemanda p = core::PapeisDaDemanda(demanda);
    return {p.cliente, p.outraParte};
}

namespace {

QString ouPadrao(const QString& valor, const char* padrao) { return valor.isEmpty() ? s(padrao) : valor; }

PastaServicos pastaDaLinha(const LinhaServico& l)
{
    PastaServicos p;
    p.codigo = l.pasta;
    p.ident = l.descricaoConta.isEmpty() ? l.nomeCliente : l.descricaoConta;
    p.outraParte = l.outraParte;
    p.processo = ouPadrao(l.processo, "Não informado");
    p.tipoAcao = ouPadrao(l.tipoAcao, "Não informado");
    p.localizacao = ouPadrao(l.tribunal, "Não Informado") + s("/") + ouPadrao(l.vara, "Não Informada") + s(" - ")
                    + ouPadrao(l.comarca, "Não Informada");
    // The default text is applied before the role lookup, so an empty role is looked up as "Não
    // informado".
    p.rotulos = RotulosDemanda(ouPadrao(l.demanda, "Não informado"));
    return p;
}

} // namespace

RelatorioServicos MontaRelatorioServicos(const std::vector<LinhaServico>& linhas)
{
    RelatorioServicos r;
    for (const LinhaServico& l : linhas) {
        // Rows for clients A, A, B, A would give three groups, the second A apart from the first.
        if (r.clientes.empty() || r.clientes.back().codigo != l.cliente) r.clientes.push_back({l.cliente, l.nomeCliente, 0, {}});
        ClienteServicos& c = r.clientes.back();
        if (c.pastas.empty() || c.pastas.back().codigo != l.pasta) c.pastas.push_back(pastaDaLinha(l));
        PastaServicos& p = c.pastas.back();
        // Converted once and added to the three totals, so they cannot drift apart.
        const int m = MinutosDe(l.tempo);
        p.minutos += m;
        c.minutos += m;
        r.minutos += m;
        p.entradas.push_back(l);
    }
    return r;
}

} // namespace lavrix::timesheets
