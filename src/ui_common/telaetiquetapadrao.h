#pragma once
// What other screens ask of the label layout dialog ("TFrmEtiquetaPadrao",
// created by name with createScreenWith): the labels of a list of records.
#include <QString>

namespace lavrix::ui_common {

struct PedidoEtiquetas {
    QString nomeTabela;          // the entity whose layouts are offered ("Clientes")
    QString campoChave;          // the records' key field ("Codigo")
    bool escolheTipo = false;    // the layout kind choice shown (otherwise "Normal" only)
};

class TelaEtiquetaPadrao {
public:
    virtual ~TelaEtiquetaPadrao() = default;
    virtual void IniciaEtiquetas(const PedidoEtiquetas& pedido) = 0;
};

} // namespace lavrix::ui_common
