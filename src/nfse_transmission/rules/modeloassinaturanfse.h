#pragma once
// The empty XML-Signature templates the city NFS-e builders write and
// ExecutaAssinatura fills: RSA-SHA1, one Reference to "#" + the reference
// with the enveloped-signature transform, SHA-1, empty DigestValue,
// SignatureValue and KeyInfo. The batch screen's has no Id and
// canonicalises with C14N 1.0 without comments (also as a second
// transform); the NFS-e screen's is named by an Id and canonicalises with
// C14N 1.0 with comments.
#include <QString>

namespace lavrix::xml {
class XmlWriter;
}

namespace lavrix::nfse_transmission {

enum class VarianteAssinatura { TelaLote, TelaNFSe };

// nome: the Signature's Id (the NFS-e screen's only).
void EscreveModeloAssinatura(xml::XmlWriter& w, VarianteAssinatura variante, const QString& referencia,
                             const QString& nome = {});

} // namespace lavrix::nfse_transmission
