/*
 * Decides what opening a contact-book row leads to, without opening or writing anything itself.
 * The checks run in a fixed order, since permite may speak to the user, and the first one that
 * fails ends the decision. The result tells the caller which record to open and whether to write
 * the audit row.
 */
#include "case_utilities/rules/aberturaagenda.h"

#include "core/access/accesscodes.h"

namespace lavrix::case_utilities {

namespace {

AberturaAgenda abreAgenda(RegistroAgenda r, const char* par1)
{
    return {r, true, QString::fromUtf8(par1)};
}

} // namespace

AberturaAgenda DecideAberturaAgenda(const LinhaAgenda& linha, const std::function<bool(const QString&)>& permite,
                                    const std::function<bool()>& visualizaComoCliente)
{
    namespace access = core::access;
    const auto codigo = [](const char* c) { return QString::fromLatin1(c); };
    if (!permite(codigo(access::AgendaContatosAbre))) return {};
    // Without an identifier there is nothing to open, and the empty result also means no audit
    // row.
    if (linha.uniqueI.trimmed().isEmpty()) return {};
    const auto tipo = static_cast<TipoAgenda>(linha.tipoC);
    const bool contato = linha.tipo == QLatin1String("Contato");
    // A contact needs its second identifier too, whether the kind or the text marks it as one.
    if ((tipo == TipoAgenda::ContatoCliente || contato) && linha.uniqueM.trimmed().isEmpty()) return {};
    // A refused kind among the first three still leaves its audit row.
    const auto recusado = [] { return AberturaAgenda{RegistroAgenda::Nenhum, true, QString()}; };
    switch (tipo) {
    case TipoAgenda::OutraParte:
        if (!permite(codigo(access::OutraParteAgenda))) return recusado();
        return abreAgenda(RegistroAgenda::OutraParte, "Outra Parte");
    case TipoAgenda::ContatoCliente:
        if (!permite(codigo(access::AgendaContatosCliente))) return recusado();
        return abreAgenda(RegistroAgenda::ContatoCliente, "Contato Cliente");
    case TipoAgenda::Cliente:
        if (!permite(codigo(access::AgendaContatosCliente))) return recusado();
        return abreAgenda(RegistroAgenda::Cliente, "Cliente");
    case TipoAgenda::Fornecedor:
        // A refusal here leaves no audit row, unlike the kinds above.
        if (!permite(codigo(access::AgendaContatosFornecedor))) return {};
        // The question is asked only after supplier access is granted; a yes then needs client
        // access as well.
        if (linha.tipo == QLatin1String("Cliente/Fornecedor") && visualizaComoCliente()) {
            if (!permite(codigo(access::AgendaContatosCliente))) return recusado();
            return abreAgenda(RegistroAgenda::Cliente, "Cliente");
        }
        return abreAgenda(RegistroAgenda::Fornecedor, "Fornecedor");
    case TipoAgenda::Advogado:
        if (!permite(codigo(access::AgendaContatosAdvogado))) return {};
        return abreAgenda(RegistroAgenda::Advogado, "Advogado");
    }
    // Reached when tipoC matches none of the kinds.
    return {};
}

} // namespace lavrix::case_utilities
