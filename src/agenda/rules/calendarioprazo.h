#pragma once
// Deadlines carried into calendar programs as iCalendar files (RFC 5545):
// appointments (VEVENT) for the user's own calendar and calendar
// invitations (iTIP METHOD:REQUEST) of appointments and tasks (VTODO) sent
// to a colleague. An appointment's UID carries the marker "Tessar#" and the
// deadline's Ident, so that importing it again replaces the event.
#include "platform/db/database.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::agenda {

// What a calendar item of a deadline shows.
struct PrazoCalendario {
    int ident = 0;
    QString pasta, descricaoPasta, numPrc1, numProcAtual;
    QString advogado, advogadoNome, movimentacao; // "Prazo Para" and the shown movement
    QString cliente, outraParte, varas, tribunal, comarca, uf;
    QString obs, descMov;
    QDateTime dataPrazo;
    int avisoDias = 0;
    int agEos = 0;
    bool backOffice = false;
};

// The deadline as the agenda's listing shows it; nullopt when missing.
std::optional<PrazoCalendario> LePrazoCalendario(db::Database& db, int ident);

// Subject: lawyer " - " client " X " opposing party " - " lawsuit; for the
// installation "Pirk" lawsuit, client X party, lawyer and movement.
QString AssuntoCalendario(const PrazoCalendario& p, const QString& instalacao);
// The place: court division "/" court "/" district "-" state.
QString LocalCalendario(const PrazoCalendario& p);
// The description: "Local: ", observation, movement, folder and client lines.
QString CorpoCalendario(const PrazoCalendario& p);
// Minutes of the reminder before the start: warning days × 1440, else 20.
int MinutosAviso(int avisoDias);

// The marker of a deadline's appointments ("Tessar#" + Ident).
QString MarcadorCalendario(int ident);
// The database's identity in UIDs (database name and server, or the file name).
QString IdentidadeBanco(const db::Database& db);
// The UID of a deadline's appointment; a non-empty variant makes a second,
// distinct item of the same deadline.
QString UidCalendario(int ident, const QString& identidadeBanco, const QString& variante = {});

struct ItemCalendario {
    PrazoCalendario prazo;
    QString uid;
};

// An iCalendar file with one VEVENT per item (PUBLISH, no attendees).
QByteArray CalendarioCompromissos(const QList<ItemCalendario>& itens, const QString& instalacao);
// An invitation (METHOD:REQUEST) with one VEVENT (appointment) or VTODO
// (task), ORGANIZER the sender and ATTENDEE the recipient.
enum class TipoConvite { Compromisso, Tarefa };
QByteArray ConviteCalendario(TipoConvite tipo, const ItemCalendario& item, const QString& instalacao,
                             const QString& organizador, const QString& participante);

} // namespace lavrix::agenda
