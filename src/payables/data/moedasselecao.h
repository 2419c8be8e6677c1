#pragma once
// The currencies the currency-and-date dialog and the financial screens
// offer: the registered ones with a symbol that are currencies (not
// indexes: Moeda_Indice 0), in the registry's order.
#include "platform/db/database.h"

#include <QString>
#include <vector>

namespace lavrix::payables {

struct MoedaRegistrada {
    QString codigo;
    QString simbolo;
    QString descricao;
};

std::vector<MoedaRegistrada> MoedasRegistradas(db::Database& db);

} // namespace lavrix::payables
