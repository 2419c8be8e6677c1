#pragma once
// Record-level security and profile rules as conditions for searches, as
// the security subsystem installs them (RetornaSegurancaSQL, the profile's
// client rule and WherePerfilRegra). While none is installed nothing is
// restricted. Every condition names the caller's column and binds its values.
#include "platform/db/sqlcondition.h"

#include <QString>

namespace lavrix::core {

class SegurancaPesquisa {
public:
    virtual ~SegurancaPesquisa() = default;
    // The user's record-level security on a table's field, written over the
    // caller's column (the agenda passes Rirod_Pastas.Codigo_Comp over Pasta).
    virtual db::SqlCondition RetornaSegurancaSQL(const QString& tabela, const QString& campo, const QString& coluna) = 0;
    // The profile's client rule over the column (IN or NOT IN the profile's
    // clients); empty when the profile has none.
    virtual db::SqlCondition RegraClientePerfil(const QString& coluna) = 0;
    // The same rule as the listing filters rows with it: the text of the
    // rule (" IN ('A','B')" or " NOT IN (...)"), empty when none.
    virtual QString TextoRegraClientePerfil() = 0;
    // The profile's rule of one type over the column; empty when none.
    virtual db::SqlCondition WherePerfilRegra(const QString& coluna, const QString& chaveRegra) = 0;
};

} // namespace lavrix::core
