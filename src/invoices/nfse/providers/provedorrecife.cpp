/*
 * Adapts the shared ABRASF 1 provider to Recife by overriding its hooks: the layout settings, the
 * SOAP wrapping of a finished document and the name of the element that holds the answer.
 */
#include "invoices/nfse/providers/provedorrecife.h"

namespace lavrix::invoices {

namespace recifedetail {
// The closing slash matters: the SOAP action is this text with the operation name appended
// directly.
const QString kWs = QStringLiteral("http://nfse.recife.pe.gov.br/");
} // namespace recifedetail

abrasf::Layout1 ProvedorRecife::layout() const
{
    abrasf::Layout1 l;
    l.ns = QStringLiteral("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd");
    l.atributoId = QStringLiteral("id");
    l.assinaLoteSempre = true;
    l.assinaRpsSempre = true;
    return l;
}

PedidoNFSe ProvedorRecife::envelope(const QString& operacao, const QByteArray& documento) const
{
    using recifedetail::kWs;
    return PedidoNFSe{operacao, documento,
                      abrasf::envelopeSoap(kWs, operacao + QStringLiteral("Request"),
                                           {{QStringLiteral("inputXML"), QString::fromUtf8(documento)}}),
                      (kWs + operacao).toUtf8()};
}

QString ProvedorRecife::elementoResposta() const { return QStringLiteral("outputXML"); }

} // namespace lavrix::invoices
