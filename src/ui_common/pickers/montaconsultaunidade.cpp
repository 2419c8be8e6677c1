#include "ui_common/pickers/montaconsultaunidade.h"

namespace lavrix::ui_common {

ConsultaEntrada MontaConsultaUnidade(const CaixasEntrada&)
{
    ConsultaEntrada c;
    c.modo = 18;
    return c;
}

} // namespace lavrix::ui_common
