#pragma once
// What a folder's deletion asks of the subsystems that keep rows of a folder:
// the rows that keep the folder from being deleted, a guard that may refuse,
// and the deletion of their rows in the deletion's transaction. The folder
// record knows its own tables (lawsuits, objects with their value entries,
// links and provision history, movements, linked folders, lawyer lists,
// physical folders and loans, other-party rows, legal opinions); every other
// owner registers a participant at start. Time sheets, expenses and
// deadlines are never deleted with a folder.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace lavrix::folders {

struct ParticipanteExclusaoPasta {
    // Unique; registering the same name again replaces the participant.
    QString nome;
    // Order among the participants (their lines and their deletes).
    int ordem = 100;
    // Lines ("Existe(m) 2 prazo(s).") of the folder's rows that keep it from
    // being deleted while PermiteExcluirPastaComRegistro is off.
    std::function<QStringList(db::Database& db, const QString& pasta)> dependencias;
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

// The folder's lawsuits, objects and movements, then the participants'
// lines, each ended by a line break; true when there is none.
bool VerificaDependenciasPasta(db::Database& db, const QString& pasta, QString& mensagem);

// Deletes every row that hangs on the folder: its own tables, then the
// participants'. The caller holds the transaction.
void ApagaDependentesPasta(db::Database& db, const QString& pasta, int idPasta);

} // namespace lavrix::folders
