#pragma once
// The logged user's profile rules as a condition of a query: the column
// limited to the values of one rule key ("setor_custo", "unidade", ...).
// The profile-rule subsystem installs the provider at start; while none is
// installed, no rule applies (the condition is empty).
#include "platform/db/sqlcondition.h"

#include <QString>

namespace lavrix::core {

class CondicaoPerfilRegra {
public:
    virtual ~CondicaoPerfilRegra() = default;
    // campo IN (the user's values of the key), with the values bound; empty
    // when the user has no rule of that key.
    virtual db::SqlCondition WherePerfilRegra(const QString& campo, const QString& chave) = 0;
};

// The installed provider's condition; empty while none is installed.
db::SqlCondition WherePerfilRegra(const QString& campo, const QString& chave);

} // namespace lavrix::core
