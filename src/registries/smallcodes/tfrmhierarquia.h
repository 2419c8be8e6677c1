#pragma once
// "Hierarquia" (Rirod_Hierarquia): the hierarchy a case folder may carry.
#include "registries/smallcodes/cadastrodescricaopasta.h"

namespace lavrix::registries {

class TfrmHierarquia : public CadastroDescricaoPasta {
    Q_OBJECT
public:
    explicit TfrmHierarquia(QWidget* parent = nullptr);
};

} // namespace lavrix::registries
