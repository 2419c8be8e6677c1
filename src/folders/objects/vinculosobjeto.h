#pragma once
// The links that make an object's value a percentage of other objects of
// its folder (Rirod_VinculoObj: destination, origin, the origin's value and
// the destination's share of it).
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>

namespace lavrix::folders {

// Writes into every link of the destination, in the order read, its share
// ValorOrigem × percentual / 100 and answers their sum (0 when it is not
// above 0): the destination's new ValorObj.
Currency RecalculaVinculosObjeto(db::Database& db, qlonglong destino, double percentual);

// Whether a link takes part of the object's value (an origin cannot become
// a percentage object nor be deleted).
bool ObjetoEhOrigemVinculo(db::Database& db, qlonglong objeto);
// Whether any of the objects is an origin.
bool AlgumObjetoEhOrigemVinculo(db::Database& db, const QList<qlonglong>& objetos);

// The share of an origin's value at the percentage (one rounding).
Currency ParteVinculo(Currency valorOrigem, double percentual);

} // namespace lavrix::folders
