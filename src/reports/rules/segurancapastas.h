#pragma once
// The one set of folder-security conditions every report applies, so that no
// report shows a folder its user may not see:
//  - confidential folders (setting usa_pasta_confidencial) only for users
//    with the access "P6" and for the folder's lawyer, partner or signing
//    lawyer (rirod_pastas_adv), as the folder search builds it;
//  - the record-level rules of the folders (Rirod_Pastas, Codigo_Comp);
//  - the user's client-profile rule (codes IN, or NOT IN);
//  - the client of a user bound to one client;
//  - the unit of a user restricted to his unit (RestringeUsuarioUnidade,
//    without the all-units flag).
// The last two come from the session, never from the screens' controls.
#include "platform/db/sqlcondition.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lavrix::reports {

struct ContextoSegurancaPastas {
    bool usaPastaConfidencial = false; // setting usa_pasta_confidencial
    bool acessoConfidencial = false;   // access "P6"
    QString advogado;                  // the user's lawyer code
    QString clienteVinculado;          // the client the user is bound to
    QString unidadeFixa;               // the unit the user is restricted to
    // The client-profile rule: codes and whether they are refused (NOT IN).
    std::optional<QStringList> clientesPerfil;
    bool clientesPerfilNegados = false;
    // The record-level rule on a column holding folder codes.
    std::function<db::SqlCondition(const QString& colunaPasta)> regraRegistro;
};

// The context of the logged user (settings, access, session, rules installed).
ContextoSegurancaPastas contextoSegurancaDaSessao();

// Where the folder is read: an alias of Rirod_Pastas (its columns are
// compared directly) or a column holding folder codes (the views' Pasta;
// the folder's columns are then read through a subquery).
struct ReferenciaPasta {
    static ReferenciaPasta tabela(const QString& alias) { return {alias, {}}; }
    static ReferenciaPasta coluna(const QString& colunaPasta) { return {{}, colunaPasta}; }
    QString alias;
    QString colunaPasta;
};

// The conditions together (empty when nothing restricts the user). Column
// references are checked (std::invalid_argument otherwise); values bound.
db::SqlCondition CondicaoSegurancaPastas(const ContextoSegurancaPastas& contexto, const ReferenciaPasta& ref);
// Over the logged user's context.
db::SqlCondition CondicaoSegurancaPastas(const ReferenciaPasta& ref);

} // namespace lavrix::reports
