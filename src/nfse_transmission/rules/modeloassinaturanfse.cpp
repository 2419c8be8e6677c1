#include "nfse_transmission/rules/modeloassinaturanfse.h"

#include "platform/xml/xmlwriter.h"

namespace lavrix::nfse_transmission {

namespace modeloassinaturadetail {

const QString kDsig = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");
const QString kC14n = QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");

void algoritmo(xml::XmlWriter& w, const char* elemento, const QString& uri)
{
    w.startElement(QLatin1String(elemento));
    w.attribute(QStringLiteral("Algorithm"), uri);
    w.endElement();
}

void vazio(xml::XmlWriter& w, const char* elemento)
{
    w.startElement(QLatin1String(elemento));
    w.endElement();
}

} // namespace modeloassinaturadetail

void EscreveModeloAssinatura(xml::XmlWriter& w, VarianteAssinatura variante, const QString& referencia, const QString& nome)
{
    using namespace modeloassinaturadetail;
    const bool telaNFSe = variante == VarianteAssinatura::TelaNFSe;
    w.startElement(QStringLiteral("Signature"), kDsig);
    if (telaNFSe) w.attribute(QStringLiteral("Id"), nome);
    w.startElement(QStringLiteral("SignedInfo"));
    algoritmo(w, "CanonicalizationMethod", telaNFSe ? kC14n + QStringLiteral("#WithComments") : kC14n);
    algoritmo(w, "SignatureMethod", kDsig + QStringLiteral("rsa-sha1"));
    w.startElement(QStringLiteral("Reference"));
    w.attribute(QStringLiteral("URI"), QLatin1Char('#') + referencia);
    w.startElement(QStringLiteral("Transforms"));
    algoritmo(w, "Transform", kDsig + QStringLiteral("enveloped-signature"));
    if (!telaNFSe) algoritmo(w, "Transform", kC14n);
    w.endElement();
    algoritmo(w, "DigestMethod", kDsig + QStringLiteral("sha1"));
    vazio(w, "DigestValue");
    w.endElement(); // Reference
    w.endElement(); // SignedInfo
    vazio(w, "SignatureValue");
    vazio(w, "KeyInfo");
    w.endElement(); // Signature
}

} // namespace lavrix::nfse_transmission
