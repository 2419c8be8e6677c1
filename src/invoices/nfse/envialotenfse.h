#pragma once
// The NFS-e send queue: a list of service invoices checked, turned into RPS
// per business unit and municipality, sent in the lots each provider takes,
// and consulted in the same run so that the issued NFS-e come back before
// it ends. The waits go through ui::Aguarda (the wait window stays painted,
// user input waits until the run ends).
#include "invoices/nfse/nfseengine.h"
#include "platform/db/database.h"

#include <QStringList>

class QProgressBar;

namespace lavrix::invoices {

// True when every listed note may be sent; otherwise one warning with a
// line per failing note, and ui::Abort before anything is written.
bool ValidaCadastroNFSe(db::Database& db, const QStringList& notas);

// EnviaLoteNFSe: the listed notes (their Numero) sent and consulted.
// progresso may be null. True when the run reached its end, false when the
// consultation phase failed after its pending-lot step. The validation's
// and the unit configuration's aborts (ui::Abort) reach the caller, as do
// those of the pending-lot consultation.
bool EnviaLoteNFSe(db::Database& db, NfseEngine& motor, const QStringList& notas, QProgressBar* progresso, bool homologacao,
                   int tamanhoLote);

} // namespace lavrix::invoices
