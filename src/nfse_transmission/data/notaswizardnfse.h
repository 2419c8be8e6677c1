#pragma once
// The city NFS-e wizard's statements over Rirod_NotaF and Rirod_Default_:
// the register's invoices as the wizard reads them, the settings' XML
// folder and last batch, the look-ups by protocol and RPS, the count of
// invoices sent without protocol and the recovered invoices' marks.
#include "nfse_transmission/rules/regraswizardnfse.h"
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::nfse_transmission {

// The listed invoices in the given order (numbers that do not exist are left out).
QList<NotaWizardNFSe> LeNotasWizardNFSe(db::Database& db, const QStringList& numeros);
// One row of the invoice register's record set (its columns are those of Rirod_NotaF).
NotaWizardNFSe NotaWizardDoRegistro(const db::RecordSet& notas, int linha);
// Rps_Path_Xml of the settings row (empty without one).
QString RpsPathXmlWizard(db::Database& db);
// The number of the next default files: Rps_Ultimo_Lote + 1, 0 without a settings row.
qint64 ProximoLoteArquivosWizard(db::Database& db);
// The unit of the invoice carrying that protocol or that RPS (empty when none).
QString UnidadeDoProtocoloNFSe(db::Database& db, const QString& protocolo);
QString UnidadeDoRpsNFSe(db::Database& db, const QString& rps);
// The invoices with that protocol (batch number, invoice number), by number.
QList<std::pair<QString, QString>> NotasDoProtocoloNFSe(db::Database& db, const QString& protocolo);
// Invoices of the whole table sent without protocol and without NFS-e number.
int NotasSemProtocoloNFSe(db::Database& db);
// After a consult by RPS, in one transaction: Status 1 on the invoices with
// that RPS now numbered and verified, and the protocol "REC" + ddmmyyyy +
// "_" + hhmmss on those of them without one.
void MarcaRecuperadasNFSe(db::Database& db, const QString& rps, const QDateTime& quando);

} // namespace lavrix::nfse_transmission
