// The NFS-e document list the expenses import reads (ABRASF 1.00 and 2.0x).
#include "invoices/nfse/nfseengine.h"
#include "invoices/nfse/listanfse.h"

using namespace lavrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const auto l = invoices::LeListaNFSe(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), QStringLiteral("f.xml"));
        for (const invoices::DocumentoNFSe& d : l) (void)d.dataEmissao.toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss"));
    } catch (const invoices::ErroNFSe&) {
    }
    return 0;
}
