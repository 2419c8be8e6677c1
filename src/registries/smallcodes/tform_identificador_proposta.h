#pragma once
// "Identificador Proposta" (Rirod_Ident_Proposta): the identifiers that a
// client's proposals refer to.
#include "registries/smallcodes/janelacodigoproposta.h"

namespace lavrix::registries {

class TForm_Identificador_Proposta : public JanelaCodigoProposta {
    Q_OBJECT
public:
    explicit TForm_Identificador_Proposta(QWidget* parent = nullptr);
};

} // namespace lavrix::registries
