#pragma once
// Billing helpers of the main data module: the billing central's invoiced
// marks, a distributed franchise's balance, the dated snapshot of the
// payables and receivables, the hours left on a folder's budget and the
// condition over several launch-type groups. Each runs on the program's
// connection; database errors reach the caller.
#include "platform/db/sqlcondition.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lavrix::core {

// Marks the central rows of a date, contract, client and kind as invoiced by
// the document (partial: Parcial = 1, else 0). With an account only the rows
// of that account; without, only the rows without one (NULL or empty).
void AtualizaCentralFat(const QString& contrato, const QString& cliente, const QDateTime& data, const QString& tipo,
                        const QString& numdoc, const QString& conta, bool parcial);
// Every central row of the document and kind back to not invoiced (the
// partial flag unchanged).
void CancelaCentralFat(const QString& numdoc, const QString& tipo);

// Writes a distributed franchise row's consumption and balance (hours).
void AtualizaSaldoFranquia(int ident, double consumo, double saldo);

// Copies every payable/receivable, payment and their apportionment rows
// into the history tables under the date, in one transaction: either all
// four copies are written or none.
void GravaHistoricoCPR(const QDateTime& dataHist);

// The hours text of a number of minutes: the whole hours with at least two
// digits, ":", the remaining minutes with two digits (the sign of negative
// minutes becomes a 0); "00:00" becomes five blanks.
QString Transforma_Min_Hora_Brisco(int minutos);

// The hours left on a folder's budget after its time sheets, one line per
// budget row ("\rRestante <instância> - Grupo <grupo> : <hh:mm> hora(s)"),
// "Todas" standing for all instances or groups; a budget row without time
// sheets counts no use. "\rBudget de horas não utilizado" without budget.
QString SaldoBudgetHoras(const QString& pasta);

// prefix + column LIKE each non-empty group code followed by anything, the
// terms joined by OR (the codes taken literally, "_" and "%" included); an
// empty condition for an empty list. prefix: empty or a table alias with or
// without its point. Throws std::invalid_argument for a column that is not
// an identifier.
db::SqlCondition MultiplosGruposTipoLancto(const QStringList& grupos, const QString& prefixo, const QString& coluna);

} // namespace lavrix::core
