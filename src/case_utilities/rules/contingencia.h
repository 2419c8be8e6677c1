#pragma once
// The tax contingency report's decisions: the value filter's numbers, the
// value text of a folder and the captions of the two layouts.
#include "case_utilities/data/contingenciadados.h"

#include <QString>
#include <optional>

namespace lavrix::case_utilities {

// The comparison of the "Valor:" list ("" none, then "igual a" … "entre").
ComparaValor ComparaDoItem(int indice);

// The typed numbers of the value filter ("1.234,56", "1234.5", "1000"): the
// first always, the second only for "entre"; nullopt when one that counts
// is not a number. No comparison: both zero.
struct ValoresFiltro {
    Currency valor1, valor2;
};
std::optional<ValoresFiltro> LeValoresFiltro(ComparaValor c, const QString& texto1, const QString& texto2);

// "R$ " and the value in the Brazilian form, or "Não informado".
QString TextoValorCausa(const std::optional<Currency>& valor);

struct LayoutContingencia {
    QString assunto, garantias, valor;
    qreal valorX = 0; // mm from the block's left where the value starts
};
LayoutContingencia CaptionsContingencia(bool administrativo);

} // namespace lavrix::case_utilities
