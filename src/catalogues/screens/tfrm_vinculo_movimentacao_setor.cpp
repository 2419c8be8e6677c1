/*
 * Fixes the link dialog to the bulk movement-and-sector mode; the inherited dialog does the rest.
 */
#include "catalogues/screens/tfrm_vinculo_movimentacao_setor.h"

namespace lavrix::catalogues {

TFrm_Vinculo_Movimentacao_Setor::TFrm_Vinculo_Movimentacao_Setor(QWidget* parent)
    : TFrm_Vinculo_Movimentacao_Decisao(parent, ModoMovimentacaoSetorEmLote())
{
    setObjectName(QStringLiteral("Frm_Vinculo_Movimentacao_Setor"));
}

} // namespace lavrix::catalogues
