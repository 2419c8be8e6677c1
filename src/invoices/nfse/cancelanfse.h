#pragma once
// CancelaNFSe: the city hall asked, note by note, to cancel issued NFS-e;
// an accepted cancellation cancels the note with its open slips and frees
// its receivables in one transaction, a refusal is kept on the note.
#include "invoices/nfse/nfseengine.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace lavrix::invoices {

// The progress of a run: position and maximum (both 0 at the end).
using ProgressoCancelamentoNFSe = std::function<void(int posicao, int maximo)>;

// True when at least one note was cancelled. With more than one unit the
// certificate question ("Cancelar NFSe") comes before each unit; No aborts
// (ui::Abort), as does an IssDSF note without a reason, before its request
// leaves. Any other failure ends the run with its message.
bool CancelaNFSe(db::Database& db, NfseEngine& motor, const QStringList& notas, const QString& motivo,
                 const ProgressoCancelamentoNFSe& progresso = {}, bool silencioso = false);

// The open slips of a cancelled note cancelled through the bank-slip
// subsystem on the caller's connection (inside its transaction); a slip it
// refuses throws. Without the subsystem installed nothing is cancelled.
void CancelaBoletosNFSe(db::Database& db, const QList<int>& boletos);

// The messages of a refused cancellation: "Código : " + code, line break,
// "Mensagem : " + text, line break, for each.
QString MensagensCancelamentoNFSe(const RespostaNFSe& r);

} // namespace lavrix::invoices
