/*
 * Sets the Abaco service's style for the ABRASF 1.00 requests the base class builds. Each request
 * first takes layout() to write and sign its document, then passes the finished bytes to
 * envelope(); the answer is looked for under elementoResposta().
 */
#include "invoices/nfse/providers/provedorabaco.h"

namespace lavrix::invoices {

namespace abacodetail {
const QString kWs = QStringLiteral("http://www.e-nfs.com.br");
} // namespace abacodetail

abrasf::Layout1 ProvedorAbaco::layout() const
{
    abrasf::Layout1 l;
    l.ns = QStringLiteral("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd");
    l.atributoId = QStringLiteral("id");
    l.aliquotaPercentual = true;
    l.assinaLoteSempre = true;
    return l;
}

PedidoNFSe ProvedorAbaco::envelope(const QString& operacao, const QByteArray& documento) const
{
    using abacodetail::kWs;
    const QByteArray cabecalho = abrasf::cabecalho(kWs, QStringLiteral("1.00"));
    // The SOAP action repeats the operation in capitals behind an A: RecepcionarLoteRps gives an
    // ending of action/ARECEPCIONARLOTERPS.Execute, while the body element keeps the mixed case.
    return PedidoNFSe{operacao, documento,
                      abrasf::envelopeSoap(kWs, operacao + QStringLiteral(".Execute"),
                                           {{QStringLiteral("Nfsecabecmsg"), QString::fromUtf8(cabecalho)},
                                            {QStringLiteral("Nfsedadosmsg"), QString::fromUtf8(documento)}},
                                           true),
                      (kWs + QStringLiteral("action/A") + operacao.toUpper() + QStringLiteral(".Execute")).toUtf8()};
}

QString ProvedorAbaco::elementoResposta() const { return QStringLiteral("Outputxml"); }

} // namespace lavrix::invoices
