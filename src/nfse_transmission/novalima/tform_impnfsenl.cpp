/*
 * Copies the object's print options into a request fixed to the Nova Lima layout and leaves the
 * printing or mailing to the shared city routine.
 */
#include "nfse_transmission/novalima/tform_impnfsenl.h"

#include "invoices/reports/impressaonfsecidade.h"

namespace lavrix::nfse_transmission {

bool TForm_ImpNFSeNL::btnImprimirVariasClick()
{
    invoices::PedidoNFSeCidade p;
    p.cidade = invoices::LayoutCidadeNFSe::NovaLima;
    p.notas = edtNF;
    p.ordem = edtOrdenacaoImp;
    p.enderecoCobranca = cbImpEnderecoCob;
    p.enviaEmail = chkEnviaEmail;
    return invoices::ImprimeNFSeCidade(m_db, p);
}

} // namespace lavrix::nfse_transmission
