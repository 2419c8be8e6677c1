#pragma once
// The PDF of an invoice issued through the Notazz gateway, read from the
// link the gateway returned: HTTPS only (certificate verified, TLS 1.2 or
// later), a body that is a readable PDF.
#include <QString>

namespace lavrix::invoices {

// Extra trust anchors for the gateway's server: the installation setting
// Notazz/CaFile; empty uses the system's store.
QString CaFileNotazz();

// Downloads the link into destino; the reason of a failure (destino then
// not written), empty on success.
QString BaixaPDFNotazz(const QString& link, const QString& destino, const QString& caFile);

} // namespace lavrix::invoices
