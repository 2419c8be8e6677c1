/*
 * Supplies what the shared ABRASF 1.00 code needs for this service: the layout, the SOAP wrapping
 * and the answer element. envelope() takes the header's namespace and version from layout(), so a
 * change there reaches the header too.
 */
#include "invoices/nfse/provedorbhiss.h"

namespace lavrix::invoices {

namespace bhissdetail {
const QString kWs = QStringLiteral("http://ws.bhiss.pbh.gov.br");
} // namespace bhissdetail

abrasf::Layout1 ProvedorBHISS::layout() const
{
    abrasf::Layout1 l;
    l.ns = QStringLiteral("http://www.abrasf.org.br/nfse.xsd");
    l.versao = QStringLiteral("1.00");
    return l;
}

PedidoNFSe ProvedorBHISS::envelope(const QString& operacao, const QByteArray& documento) const
{
    using bhissdetail::kWs;
    const QByteArray cabecalho = abrasf::cabecalho(layout().ns, layout().versao);
    // The action keeps the bare operation name while the body element gains a suffix: CancelarNfse
    // travels as CancelarNfseRequest.
    return PedidoNFSe{operacao, documento,
                      abrasf::envelopeSoap(kWs, operacao + QStringLiteral("Request"),
                                           {{QStringLiteral("nfseCabecMsg"), QString::fromUtf8(cabecalho)},
                                            {QStringLiteral("nfseDadosMsg"), QString::fromUtf8(documento)}}),
                      (kWs + QLatin1Char('/') + operacao).toUtf8()};
}

QString ProvedorBHISS::elementoResposta() const { return QStringLiteral("outputXML"); }

} // namespace lavrix::invoices
