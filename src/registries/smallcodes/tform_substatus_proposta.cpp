#include "registries/smallcodes/tform_substatus_proposta.h"

namespace lavrix::registries {

TForm_SubStatus_Proposta::TForm_SubStatus_Proposta(QWidget* parent)
    : JanelaCodigoProposta({QStringLiteral("Rirod_SubStatus_Proposta"), QStringLiteral("Sub Status Proposta"),
                            QStringLiteral("SubStatus"), QStringLiteral("Cód."), QStringLiteral("Lista por"),
                            QStringLiteral(" O SubStatus de Proposta "), 100},
                           parent)
{
    setObjectName(QStringLiteral("Form_SubStatus_Proposta"));
}

} // namespace lavrix::registries
