#include "ui_common/pickers/montaconsultacontatos.h"

namespace lavrix::ui_common {

ConsultaEntrada MontaConsultaContatos(const PedidoContatos&) { return {}; }

} // namespace lavrix::ui_common
