#pragma once
// Every statement of the paid-installment return file: the client list, the
// configuration's values, the payments of a period and their export mark.
#include "case_intake/record/retornowendal.h"
#include "platform/db/database.h"

#include <QList>

namespace lavrix::case_intake {

// The clients joined to their configurations, by name (one entry per
// configuration).
std::vector<ClienteConfigWendal> LeClientesConfigWendal(db::Database& db);
ConfigRetornoWendal LeConfigRetornoWendal(db::Database& db, qint64 codigoConf);

// Whether a payment the list would hold for that period was exported before.
bool ExisteRetornoExportado(db::Database& db, const ConfigRetornoWendal& cfg, const PeriodoRetornoWendal& periodo);

// The payments of the period, with the agreement's and the installment's
// sums, ordered by name, installment number and document.
std::vector<ParcelaPagaWendal> LeParcelasPagasWendal(db::Database& db, const ConfigRetornoWendal& cfg,
                                                     const PeriodoRetornoWendal& periodo);

// Marks exactly those payments exported; the rows changed.
int MarcaExportadoKeltra(db::Database& db, const QList<qint64>& baixas);

} // namespace lavrix::case_intake
