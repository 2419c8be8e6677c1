// The São Paulo NFS-e text export: its record lines, each record, the
// computed values and the document written from it (with empty unit
// settings), read back by the importer's list reader.
#include "expenses/rules/conversaotxtnfsesp.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/nfse/listanfse.h"

using namespace lavrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texto = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    int n = 0;
    for (const QString& linha : expenses::LinhasRegistroTXT_NFSe(texto)) {
        expenses::TTXT_NFSe r = expenses::LeRegistroTXT_NFSe(linha);
        r.valorLiquido = expenses::RetornaValorLiquidoNF(r.valorServicos, r.valorPis, r.valorCofins, r.valorIr, r.valorCsll);
        (void)expenses::RetornaConteudoFormatado(r.dataHoraEmissao, QStringLiteral("D"));
        (void)expenses::RetornaConteudoFormatado(r.valorServicos, QStringLiteral("V"));
        const QByteArray xml = expenses::XmlNFSeSP(r, expenses::DadosNFUnidade{});
        try {
            (void)invoices::LeListaNFSe(xml, QStringLiteral("sp.xml"));
        } catch (const invoices::ErroNFSe&) {
        }
        if (++n >= 32) break;
    }
    return 0;
}
