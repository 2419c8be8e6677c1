/*
 * Looks up a client's role in a fixed table of opposing roles and turns the match into two
 * captions for a folder. The table is built on the first call and shared by later ones, so the
 * lookup does not rebuild it. A role may stand on either side of a pair, and the client's own role
 * comes first in the result.
 */
#include "core/routines/papeisdemanda.h"

namespace lavrix::core {

const QList<QPair<QString, QString>>& ParesDemanda()
{
    // Static, so the reference returned stays valid until the program ends.
    static const QList<QPair<QString, QString>> pares = [] {
        static const char* const p[][2] = {
            {"Acordante", "Acordado"},         {"Agravante", "Agravado"},
            {"Apelante", "Apelado"},           {"Assistente", "Assistido"},
            {"Autor", "Réu"},                  {"Consignante", "Consignatário"},
            {"Consulente", "Outra Parte"},     {"Denunciado", "Denunciante"},
            {"Embargante", "Embargado"},       {"Excipiente", "Excepto"},
            {"Exequente", "Executado"},        {"Impetrante", "Autoridade Coatora"},
            {"Impugnante", "Impugnado"},       {"Interditante", "Interditado"},
            {"Inventariante", "Inventariado"}, {"Litisconsortes", "Outra Parte"},
            {"Notificante", "Notificado"},     {"Opoente", "Oposto"},
            {"Querelante", "Querelado"},       {"Reclamante", "Reclamado"},
            {"Recorrente", "Recorrido"},       {"Representante", "Representado"},
            {"Requerente", "Requerido"},       {"Terceiro-Interessado", "Outra Parte"},
            {"Vítima", "Acusado"},
        };
        QList<QPair<QString, QString>> r;
        for (const auto& par : p) r.append({QString::fromUtf8(par[0]), QString::fromUtf8(par[1])});
        return r;
    }();
    return pares;
}

PapeisDemanda PapeisDaDemanda(const QString& papelCliente)
{
    PapeisDemanda r;
    const QString dois = QStringLiteral(":");
    for (const auto& [ativo, oposto] : ParesDemanda()) {
        // "Réu" matches the second side of its pair and gives "Réu:" and "Autor:". The loop does
        // not stop at a match: "Outra Parte" is the opposite in three pairs, and the last of them
        // leaves "Terceiro-Interessado:" as the other side.
        if (papelCliente == ativo) {
            r.cliente = ativo + dois;
            r.outraParte = oposto + dois;
        } else if (papelCliente == oposto) {
            r.cliente = oposto + dois;
            r.outraParte = ativo + dois;
        }
    }
    return r;
}

} // namespace lavrix::core
