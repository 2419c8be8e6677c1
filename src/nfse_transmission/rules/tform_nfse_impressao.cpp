// TForm_NFSe's prints of issued Belo Horizonte NFS-e, in the city's layout.
#include "nfse_transmission/rules/tform_nfse.h"

#include "invoices/reports/impressaonfsecidade.h"

namespace lavrix::nfse_transmission {

namespace {

// Copies the form's print inputs afresh at each click, so a change made between two clicks counts.
// umaNota is the one field that differs between the two buttons.
invoices::PedidoNFSeCidade pedidoImpressaoBH(const TForm_NFSe& f, bool umaNota)
{
    invoices::PedidoNFSeCidade p;
    p.cidade = invoices::LayoutCidadeNFSe::BeloHorizonte;
    p.notas = f.edtNF;
    p.ordem = f.edtOrdenacaoImp;
    p.enderecoCobranca = f.cbImpEnderecoCob;
    p.enviaEmail = f.chkEnviaEmail;
    // The whole edtNF list travels even for a single print; only this flag tells the two requests
    // apart.
    p.umaNota = umaNota;
    return p;
}

} // namespace

bool TForm_NFSe::btnImprimirClick()
{
    return invoices::ImprimeNFSeCidade(m_db, pedidoImpressaoBH(*this, true));
}

bool TForm_NFSe::btnImprimirVariasClick()
{
    return invoices::ImprimeNFSeCidade(m_db, pedidoImpressaoBH(*this, false));
}

} // namespace lavrix::nfse_transmission
