#pragma once
// The court logins of Rirod_Tribunal_Senha that the monitoring window keeps:
// the firm-wide robot logins (kind 1: no lawyer, no lawsuit instance), the
// intimations service logins (kind 2) and their weekly capture hours. Rows of
// lawyers and of lawsuit instances belong to their own screens and are never
// touched here. Passwords cross this store in clear and are stored with the
// scrambler the outside robot reads.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::monitoring {

struct LoginTribunal {
    qlonglong id = 0; // 0: not stored yet
    QString tribunal;
    QString usuario;
    QString senha;    // in clear; empty when the stored form cannot be restored
    int tipo = 1;     // 1 robot login, 2 intimations login
    int modalidade = 0;  // kind 2: 1 "Novas", 2 "Sem ciência"
    int status = 0;      // kind 2: 0 pending, 1 OK, 2 problem, 3 failure
    QDateTime dataValidacao;
    QString idEnvioAgenda, agendaEnviada;
};

// One schedule entry: a weekday row and its hour row.
struct EntradaAgenda {
    qlonglong idHora = 0, idDia = 0, idLogin = 0;
    int diaSemana = 0; // 1 Sunday … 7 Saturday
    QString hora;      // "hh:00"
};

// Kind 1, ordered by court.
QList<LoginTribunal> ListaLoginsRobo(db::Database& db);
// Kind 2, ordered by court and user.
QList<LoginTribunal> ListaLoginsIntimacao(db::Database& db);
std::optional<LoginTribunal> LeLoginTribunal(db::Database& db, qlonglong id);

// Whether another kind-1 login than `exceto` holds the court.
bool TribunalRoboConfigurado(db::Database& db, const QString& tribunal, qlonglong exceto);

// Inserts (id 0) or updates a login of its kind, giving its id. Errors reach
// the caller.
qlonglong GravaLoginTribunal(db::Database& db, const LoginTribunal& login);
// Deletes one kind-1 login.
void ApagaLoginRobo(db::Database& db, qlonglong id);

// The outcome of one validation at the intimations service: a valid login
// turns to 1 with a new date; an invalid one turns to 2 when it had worked
// (status 1 or 2, date kept), else to 3 with a new date.
int StatusAposValidacao(int statusAtual, bool valido);
void RegistraValidacao(db::Database& db, qlonglong id, bool valido);

// What the intimations service answered to a schedule sent for the login.
void RegistraAgendaEnviada(db::Database& db, qlonglong id, const std::optional<QString>& idEnvio, const QString& agenda);

// Schedule entries of a login, ordered by day and hour.
QList<EntradaAgenda> EntradasAgenda(db::Database& db, qlonglong idLogin);
int ContaHorasAgenda(db::Database& db, qlonglong idLogin);
// Whether the login has an entry of that day and hour other than the hour row `exceto`.
bool EntradaAgendaExiste(db::Database& db, qlonglong idLogin, int diaSemana, const QString& hora, qlonglong exceto);
// A new entry: a fresh weekday row and its hour row, in one transaction.
EntradaAgenda InsereEntradaAgenda(db::Database& db, qlonglong idLogin, int diaSemana, const QString& hora);
// The day of an entry (0 when it is gone).
int DiaDaEntradaAgenda(db::Database& db, qlonglong idHora);
void AlteraHoraAgenda(db::Database& db, qlonglong idHora, const QString& hora);
void ApagaHoraAgenda(db::Database& db, qlonglong idHora);

// Removes a kind-2 login with its hours and weekdays, in one transaction.
void ApagaLoginIntimacao(db::Database& db, qlonglong idLogin);

} // namespace lavrix::monitoring
