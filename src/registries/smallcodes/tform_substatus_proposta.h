#pragma once
// "Sub Status Proposta" (Rirod_SubStatus_Proposta): the sub-statuses of a
// client's proposals.
#include "registries/smallcodes/janelacodigoproposta.h"

namespace lavrix::registries {

class TForm_SubStatus_Proposta : public JanelaCodigoProposta {
    Q_OBJECT
public:
    explicit TForm_SubStatus_Proposta(QWidget* parent = nullptr);
};

} // namespace lavrix::registries
