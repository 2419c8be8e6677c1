#pragma once
// The returned NFS-e documents for the screens of subsystems that come
// before the service-invoice subsystem (NFS-e transmission, payables and
// receivables, bank slips), which installs it at start
// (core::installService<core::DocumentosNFSe>). While none is installed the
// callers attach nothing and their buttons answer the not-available message
// (core::requireService).
#include "core/serviceregistry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace lavrix::core {

class DocumentosNFSe {
public:
    virtual ~DocumentosNFSe() = default;
    // Stores a returned document and marks the note issued; false after
    // telling the user why.
    virtual bool GravaXMLNFSe(const QString& nota, const QString& numeroNFSe, const QByteArray& xml,
                              const QString& codVerificacao, const QString& provedor, const QString& competencia,
                              const QString& dataEmissao) = 0;
    // Fetches the note's document again (gateway link or city hall).
    virtual bool RecuperaXMLNFSe(const QString& nota, bool silencioso) = 0;
    // The stored document in a read-only text view.
    virtual bool VisualizaXMLNFSe(const QString& nota, const QString& numeroNFSe, QPlainTextEdit* vista,
                                  bool silencioso) = 0;
    // <number>.XML (and its PDF) into the folder, asked when it does not exist.
    virtual void ExportaXMLNFSe(const QString& nota, const QString& numeroNFSe, bool comPdf, bool silencioso,
                                const QString& pasta) = 0;
    // The XML and PDF files of an e-mail, appended to anexos.
    virtual bool GeraAnexosNFSe(const QString& nota, const QString& numeroNFSe, QStringList& anexos, bool porUnidade) = 0;
    // The stored documents of the listed notes mailed to their takers, one
    // message per client in the program's mail composer.
    virtual void EnviaEmailNFSeOutlook(const QStringList& notas) = 0;
    // A city hall's returned file ("1" Belo Horizonte, "2" Nova Lima)
    // stored with its notes; how many were stored.
    virtual int GravaRetornoXMLNFSe(const QString& cidade, const QString& arquivo) = 0;
};

} // namespace lavrix::core
