#pragma once
// What a folder's deletion asks of the subsystems that keep rows of a folder:
// a guard that may refuse, and the deletion of their rows in the deletion's
// transaction. The folder record knows its own tables (lawsuits, objects with
// their value entries, links and provision history, movements, linked
// folders, lawyer lists, physical folders and loans, other-party rows,
// contacts, legal opinions); every other owner registers a participant at
// start. Time sheets, expenses and deadlines are never deleted with a
// folder. The rows that keep a folder from being deleted are counted by the
// folder data module (core::DadosPastas::VerificaDependenciasPasta).
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <functional>

namespace lavrix::folders {

struct ParticipanteExclusaoPasta {
    // Unique; registering the same name again replaces the participant.
    QString nome;
    // Order among the participants (their guards and their deletes).
    int ordem = 100;
    // A guard of the delete's checks, run at its step (4: synchronisation,
    // 6: receivables; see Tpastas::Apagar). False refuses: mensagemRecusa is
    // shown when it is not empty (else the guard has told the user).
    int etapa = 6;
    std::function<bool(db::Database& db, const QString& pasta, int idPasta)> podeExcluir;
    QString mensagemRecusa;
    // Deletes its rows of the folder, inside the deletion's transaction.
    std::function<void(db::Database& db, const QString& pasta, int idPasta)> apaga;
};

void registraParticipanteExclusaoPasta(ParticipanteExclusaoPasta participante);
void removeParticipanteExclusaoPasta(const QString& nome);
// By order, then by name.
QList<ParticipanteExclusaoPasta> participantesExclusaoPasta();

// Deletes every row that hangs on the folder: its own tables, then the
// participants'. The caller holds the transaction.
void ApagaDependentesPasta(db::Database& db, const QString& pasta, int idPasta);

} // namespace lavrix::folders
