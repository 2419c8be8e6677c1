#pragma once
// The history lines of payables, receivables and payments. The history only
// grows: a line is appended by the database itself, never by rewriting the
// text read earlier.
#include <QDateTime>
#include <QString>

namespace lavrix::payables {

// A line break, then the text with the moment ("dd/mm/yyyy hh:mm:ss"),
// " por: " and the user's code: "- Baixa Cancelada em  " gives
// "\r\n- Baixa Cancelada em  18/12/2026 08:30:00 por: ANA".
QString linhaHistorico(const QString& texto, const QDateTime& momento, const QString& usuario);

// The SET item that appends :linhaHistorico to the column Historico.
QString acrescentaHistoricoSql();

} // namespace lavrix::payables

namespace lavrix::payables {

// The dated note of "Controle": "--- Em  " + the moment + " por " + the
// user's code + " --- " + the text, after the old history and a CR LF
// (alone when the history is empty).
QString NotaControleCPR(const QString& historico, const QString& texto, const QDateTime& momento, const QString& usuario);

} // namespace lavrix::payables
