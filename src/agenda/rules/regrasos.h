#pragma once
// The rules a service type gives a new service order: warning days and the
// correspondent's due date.
#include "core/routines/datas.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace lavrix::agenda {

struct RegrasOrdem {
    int avisoDias = 5;
    QDateTime prazoCorrespondente;
};

// agora plus dias working days, then moved to a working day; agora itself
// for 0 days (even on a holiday).
QDateTime PrazoCorrespondente(int dias, const QDateTime& agora, const core::Feriados& feriados);

// aviso_dias_antes of the movement code when positive (else 5) and the due
// date from its Prazo_Cumprir_Corresp, counted from agora (the server's time).
RegrasOrdem RegrasOS(db::Database& db, const QString& codMov, const QDateTime& agora);

} // namespace lavrix::agenda

namespace lavrix::agenda {

// "Prioridade (0-10 …)": the refusal of the typed priority, or nullopt.
std::optional<QString> VerificaPrioridadeOS(const QString& prioridade);

// What "&Gerar" writes.
struct PedidoOS {
    QString pasta;
    QVariant mov;             // the movement reference; NULL for a folder alone
    bool backOffice = false;  // "Enviar O.S. para Back Office"
    QString solicitante;      // back office: the requesting lawyer
    QString nomeSolicitante;  // ... as shown
    QString correspondente;   // otherwise: the correspondent
    QString dono;             // "Inserido Por (Dono)" / "Back Office"
    QString codMov;
    QString obs;
    int prioridade = 5;
    bool somenteCorrespondentes = false; // the price is read only then
    QDateTime inicio;         // "Existe data de Início": the typed date/time
    bool temInicio = false;
    int avisoDias = 1;        // with temInicio
};

// The order row, its correspondent history, the audit row and the deadline
// history line, in one transaction; the new order's number (its own
// identity). agora is the server's time.
int GeraOS(db::Database& db, const PedidoOS& pedido, const QString& login, const QDateTime& agora);

} // namespace lavrix::agenda

namespace lavrix::agenda {

// The address a task of an agenda entry goes to ("Tarefa"): a service order
// (Ag_EOS 1) uses its correspondent's e-mail for the service in the folder's
// state and district; any other entry its responsible lawyer's E_mail.
// Without an address, aviso holds the information to show instead.
struct EmailTarefa {
    QString email;
    QString aviso;
};
EmailTarefa EmailTarefaPrazo(db::Database& db, int ident);

} // namespace lavrix::agenda
