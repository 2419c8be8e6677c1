#pragma once
// The agenda's deadline insert, as the agenda subsystem installs it for the
// rules of earlier subsystems that create deadlines (the folder workflow's
// notice deadlines, the contract workflows' deadlines). While none is
// installed those rules write the deadline row themselves.
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>

namespace lavrix::core {

struct NovoPrazo {
    QString pasta;
    QVariant idPasta;
    QString advogado;      // the recipient
    QString advogadoOr;    // the originating lawyer
    QString codMov;
    QVariant mov;          // the movement row (Mov); null when none
    QString unidade;
    QDateTime data;
    QDateTime dataPrazo;
    int avisoDias = 3;
    // First history line of the deadline and its observation (may be empty).
    QString historico;
    QString obs;
    // The contract workflow rule that made it (WF_Id), its fatal date and the
    // folder's client; empty: none.
    QVariant wfId;
    QDateTime prazoFatal;
    QString cliente;
};

class InsercaoPrazos {
public:
    virtual ~InsercaoPrazos() = default;
    // Inserts one open deadline inside the caller's transaction and answers
    // its Ident.
    virtual int InserePrazo(db::Database& db, const NovoPrazo& prazo) = 0;
};

// Inserts one open deadline inside the caller's transaction through the
// installed agenda service; without one the row (and its first history
// line) is written here.
// Answers the new Ident.
int insereNovoPrazo(db::Database& db, const NovoPrazo& prazo);

} // namespace lavrix::core
