#include "core/services/correcaomonetaria.h"

#include "core/serviceregistry.h"

namespace lavrix::core {

std::optional<Currency> CorrigeValorMoeda(const QDate& de, const QDate& ate, const QString& indice, Currency valor)
{
    CorrecaoMonetaria* c = service<CorrecaoMonetaria>();
    if (!c) return std::nullopt;
    return c->CorrigeValorMoeda(de, ate, indice, valor);
}

} // namespace lavrix::core
