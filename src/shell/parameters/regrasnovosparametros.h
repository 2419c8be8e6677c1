#pragma once
// What saving three named parameters does besides the row: the colour
// codes of the strategic-process highlight (CorProcessoEstrategico) and
// the unique indexes of the payables' and settlements' sector
// apportionments that UsaRateioUCusteio switches.
#include "platform/db/database.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::shell {

struct CorProcessoEstrategico {
    const char* nome; // objectName of the swatch
    const char* codigo; // what ParametroStr stores
    QColor cor;
};
// The five swatches in screen order.
const QList<CorProcessoEstrategico>& coresProcessoEstrategico();

// The (Setor, Rateio_Or) pairs held by more than one apportionment row, as
// lines "<table>: setor <s>, origem <n> (<count> linhas)"; tables that do
// not exist are skipped.
QStringList ParesRateioDuplicados(db::Database& db);

// The side effect of saving UsaRateioUCusteio, on the value stored before
// the edit and the value being saved, inside the caller's transaction:
// "F" to "V" drops the unique indexes (those missing are no failure); "V"
// to "F" creates them where absent, after refusing (a warning listing the
// pairs, then the silent abort) while duplicate pairs exist. Any other
// change does nothing. A failing statement reaches the caller.
void AplicaIndicesRateio(db::Database& db, const QString& antes, const QString& depois);

} // namespace lavrix::shell
