#include "ui_common/pickers/montaconsultaentrada.h"

#include "platform/dataset/recordset.h"

namespace lavrix::ui_common {

ContextoEntrada contextoEntrada() { return {}; }

ConsultaEntrada MontaConsultaEntrada(db::Database&, const PedidoEntrada& pedido, const CaixasEntrada&,
                                     const EstadoEntrada&, const ContextoEntrada&)
{
    ConsultaEntrada c;
    c.modo = pedido.Modo;
    return c;
}

void AbreConsultaEntrada(db::RecordSet&, db::Database&, const ConsultaEntrada&) {}

QString ColunaChaveEntrada(int, bool, bool) { return QStringLiteral("Codigo"); }

} // namespace lavrix::ui_common
