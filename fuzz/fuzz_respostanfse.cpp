// The city halls' answers: the first byte picks the provider and the
// operation, the rest is the answer each provider's reader takes, and the
// Belo Horizonte walk over the same document.
#include "invoices/nfse/nfseengine.h"
#include "invoices/nfse/provedornfseengine.h"
#include "nfse_transmission/rules/percorreretorno.h"

using namespace lavrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    static const QStringList provedores{QStringLiteral("BHISS"), QStringLiteral("ISSDigital"), QStringLiteral("Abaco"),
                                        QStringLiteral("IssDSF"), QStringLiteral("Prodam"), QStringLiteral("Recife")};
    static const QStringList operacoes{QStringLiteral("enviar"), QStringLiteral("consultarLote"), QStringLiteral("consultarRps"),
                                       QStringLiteral("cancelar")};
    const QByteArray resposta(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const auto provedor = invoices::criaProvedorServico(provedores.at(data[0] % provedores.size()));
    if (provedor) {
        try {
            (void)provedor->leResposta(operacoes.at((data[0] / provedores.size()) % operacoes.size()), resposta);
        } catch (const invoices::ErroNFSe&) {
        }
    }
    if (const auto raiz = xml::parseXml(resposta)) {
        nfse_transmission::PercorreRetornoNFSe percurso;
        percurso.PercorreRetorno(*raiz);
    }
    return 0;
}
