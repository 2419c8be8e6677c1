#pragma once
// Moving the time sheets billed under one receivable (the origin, of the
// settings' invoice entry type LanVenda) to another receivable of the same
// client with another entry type (the destination): the checks of the
// wizard's steps and the exchange itself, in one transaction.
#include "expenses/data/trocafaturaficha.h"
#include "platform/db/database.h"
#include "platform/ui/prompt.h"

#include <QDateTime>
#include <QString>

namespace lavrix::expenses {

// A step's answer: empty text when it passed, else the message and its kind.
struct MensagemTroca {
    ui::PromptKind tipo = ui::PromptKind::Information;
    QString texto;
    bool passou() const { return texto.isEmpty(); }
};

// The values the wizard keeps between its steps.
struct FaturaTroca {
    int cprIdent = 0;
    QString tipoLan;
    QString cliente;
    QString numDoc;
    QString tipoDoc;
};

// The search of one side: the document type and the number must be typed.
MensagemTroca VerificaPesquisaTroca(const QString& tipoDoc, const QString& numero, bool origem);
// The found receivables: none refuses; several warn with their count.
MensagemTroca AvisoReceitasEncontradas(int quantidade);

// The origin's "Próximo": its entry type must be lanVenda and it must have
// time sheets (its billing links, or else the client's time sheets whose
// Fatura is the receivable's number). Answers the count in fichas.
MensagemTroca VerificaOrigemTroca(db::Database& db, const ReceitaTroca& origem, const QString& lanVenda, int& fichas);
// The destination's "Próximo": another entry type, the same client.
MensagemTroca VerificaDestinoTroca(const FaturaTroca& origem, const FaturaTroca& destino);

FaturaTroca FaturaDaReceita(const ReceitaTroca& r);

// "Alterado número de fatura de <origem> para <destino> em <dd/mm/yyyy hh:nn:ss> por <login>".
QString LinhaHistoricoTroca(const QString& origem, const QString& destino, const QDateTime& momento,
                            const QString& login);

// "Trocar": the origin client's time sheets of the origin number get the
// destination number and the history line, the origin receivable (that one
// only) Status 5 with the line, its billing links move to the destination,
// and an audit row; all in one transaction, so a failure leaves nothing
// written. Refused without error when the origin is no longer an open
// receivable of its number.
MensagemTroca TrocaFaturaFichas(db::Database& db, const FaturaTroca& origem, const FaturaTroca& destino,
                                const QString& login, const QDateTime& momento);

} // namespace lavrix::expenses
