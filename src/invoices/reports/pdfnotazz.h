#pragma once
// The PDF and XML of an invoice issued through the Notazz gateway, read
// from the links the gateway returned: HTTPS only (certificate verified, TLS 1.2 or
// later), a body that is a readable PDF.
#include <QByteArray>
#include <QString>

namespace lavrix::invoices {

// Extra trust anchors for the gateway's server: the installation setting
// Notazz/CaFile; empty uses the system's store.
QString CaFileNotazz();

// The largest document a link may answer (bytes).
inline constexpr qint64 kTamanhoMaximoDocumentoNotazz = 20 * 1024 * 1024;

// The body a link answers: HTTPS only, status 200, at most
// kTamanhoMaximoDocumentoNotazz within two minutes; the reason of a
// failure in erro.
QByteArray BaixaLinkNotazz(const QString& link, const QString& caFile, QString* erro);

// Downloads the link into destino; the reason of a failure (destino then
// not written), empty on success.
QString BaixaPDFNotazz(const QString& link, const QString& destino, const QString& caFile);

} // namespace lavrix::invoices
