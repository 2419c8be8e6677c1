#pragma once
// The stored NFS-e leaving and entering the database: the documents of
// listed invoices mailed to their takers (one message per client, with the
// XML and PDF, shown in the program's mail composer for the user to send),
// one invoice's documents mailed from the register, a city hall's returned
// file stored with its invoices, and the gateway's XML downloaded.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace lavrix::invoices {

// The export folder of the e-mails: XMLExport under the temporary folder.
QString PastaExportacaoEmailNFSe();

// One NFS-e's stored XML (with comPdf also its PDF) exported silently into
// the folder for a message, stale copies of those names removed first; the
// files that exist, XML first. Nothing for a number that cannot name a file
// or an invoice without a stored XML.
QStringList ExportaAnexosEmailNFSe(db::Database& db, const QString& pasta, const QString& nota, const QString& numeroNFSe,
                                   bool comPdf);

// EnviaEmailNFSeOutlook: the stored documents of the listed invoices, by
// client; a client without address is warned about ("Não existe e-mail
// cadastrado para o cliente " + name). Answers how many messages were shown.
int EnviaEmailNFSeOutlook(db::Database& db, const QStringList& notas);

// The register's "No" path of "Enviar por E-mail": the invoice's XML and
// PDF exported silently into the export folder and the composer opened to
// the invoice's address. False when nothing was attached (told).
bool EnviaEmailNFSeNota(db::Database& db, const QString& nota, const QString& numeroNFSe, const QString& email,
                        const QString& unidade);

// GravaRetornoXMLNFSe: each NFS-e of the city hall's file ("1" Belo
// Horizonte, "2" Nova Lima; a ".xml" file in any case) stored with its
// invoice (by NFS-e number and verification code) and saved as
// <number>.xml in Lavrix/XML under the temporary folder; an NFS-e without
// invoice is skipped. Answers how many were stored.
int GravaRetornoXMLNFSe(db::Database& db, const QString& cidade, const QString& arquivo);

// BaixaXMLNotazz: the gateway's XML of the invoice with that id_nf, stored
// (a stored one replaced only when the user agrees). False when nothing
// was stored; a failed download keeps the stored document.
bool BaixaXMLNotazz(db::Database& db, const QString& idNf, const QString& link);

} // namespace lavrix::invoices
