#pragma once
// Closed-month and retroactive-date checks. Each re-reads the settings row
// (a block date changed on another workstation counts at once), lets a date
// pass when its day is on or after the block date as stored, and otherwise
// shows its refusal and answers false; the caller stops its operation.
// An empty block date lets every date pass.
#include <QDateTime>
#include <QString>

namespace lavrix::core {

// Financial block date DT_FECHA_FIN; an invalid (absent) date passes.
bool VerificaMesFechadoFin(const QDateTime& data);
// Production block date Dt_Fecha.
bool VerificaMesFechado(const QDateTime& data);
// Expense block date dt_bloq_deb.
bool VerificaDataBloqueioDebite(const QDateTime& data);
// Time-sheet block date dt_bloq_ft.
bool VerificaDataBloqueioFicha(const QDateTime& data);

// Error box for data only an administrator can repair.
void ErroContateAdministrador(const QString& tabela, const QString& codigo, const QString& descricao);

} // namespace lavrix::core
