#include "registries/smallcodes/tform_identificador_proposta.h"

namespace lavrix::registries {

TForm_Identificador_Proposta::TForm_Identificador_Proposta(QWidget* parent)
    : JanelaCodigoProposta({QStringLiteral("Rirod_Ident_Proposta"), QStringLiteral("Identificador Proposta"),
                            QStringLiteral("Identificador Proposta"), QStringLiteral("Código"), QStringLiteral("Listar Por"),
                            QStringLiteral(" O identificador da proposta "), 200},
                           parent)
{
    setObjectName(QStringLiteral("Form_Identificador_Proposta"));
}

} // namespace lavrix::registries
