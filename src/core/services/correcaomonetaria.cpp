#include "core/services/correcaomonetaria.h"

#include "core/money/valormoeda.h"
#include "core/serviceregistry.h"

namespace lavrix::core {

std::optional<Currency> CorrigeValorMoeda(const QDate& de, const QDate& ate, const QString& indice, Currency valor)
{
    // Without an installed correction the index values of the shared
    // database answer, as everywhere else in the program; an index without
    // the values to apply gives no corrected value (that routine's 0).
    if (CorrecaoMonetaria* c = service<CorrecaoMonetaria>()) return c->CorrigeValorMoeda(de, ate, indice, valor);
    const Currency corrigido = Fun_CorrigeValorMoeda(indice, de, ate, valor);
    if (corrigido.isZero() && !valor.isZero()) return std::nullopt;
    return corrigido;
}

} // namespace lavrix::core
