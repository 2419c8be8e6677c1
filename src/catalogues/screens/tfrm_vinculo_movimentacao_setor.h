#pragma once
// Movement codes per cost sector in one step: every marked code with every
// marked sector becomes a Rirod_Mov_Setor row; pairs already stored are
// skipped and counted. A modal dialog of the movement-code registry, which
// passes its sector-grid refresh as AtualizaOrigem.
#include "catalogues/screens/tfrm_vinculo_movimentacao_decisao.h"

namespace lavrix::catalogues {

class TFrm_Vinculo_Movimentacao_Setor : public TFrm_Vinculo_Movimentacao_Decisao {
    Q_OBJECT
public:
    explicit TFrm_Vinculo_Movimentacao_Setor(QWidget* parent = nullptr);
};

} // namespace lavrix::catalogues
