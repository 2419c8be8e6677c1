#pragma once
// The returned NFS-e document of a note for the screens: stored (with the
// note marked issued), shown in a read-only text view, exported with its
// PDF into a folder, written as e-mail attachments, and fetched again from
// the gateway or the city hall. Failures are told to the user here.
#include "invoices/data/xmlnfse.h"
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace lavrix::invoices {

// Fills the logged user and the installation profile where empty.
void PreencheUsuarioGravacaoNFSe(GravacaoXMLNFSe& g);

// GravacaoXMLNFSe with the logged user and the installation profile filled
// when empty. A failure: "Erro ao gravar XML no banco de dados : " and its
// reason; false with nothing written.
bool GravaXMLNFSe(db::Database& db, GravacaoXMLNFSe g);

// A file name made of an NFS-e number: letters and digits only.
bool NumeroNFSeSeguroParaArquivo(const QString& numeroNFSe);

// The stored document (Nova Lima cut to its CompNfse) indented in the view;
// "Não foi encontrado o XML no banco de dados !" (unless silent) and an
// empty view when none is stored. Answers whether a document is shown.
bool VisualizaXMLNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe, QPlainTextEdit* vista,
                      bool silencioso);

// Writes <number>.XML (and with comPdf <number>.PDF: the gateway's, or the
// print of the note) into the folder, asked when it does not exist.
void ExportaXMLNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe, bool comPdf, bool silencioso,
                    const QString& pasta);

// The folder of the attachments: Log/NFSeXML under the user's data folder.
QString PastaAnexosNFSe();
// Writes the stored XML and its PDF (the per-unit layout when porUnidade)
// into PastaAnexosNFSe() and appends the files written to anexos.
bool GeraAnexosNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe, QStringList& anexos, bool porUnidade);

} // namespace lavrix::invoices
