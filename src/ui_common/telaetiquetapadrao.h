#pragma once
// What other screens ask of the label layout dialog ("TFrmEtiquetaPadrao",
// created by name with createScreenWith): the labels of a list of records.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace lavrix::ui_common {

struct PedidoEtiquetas {
    QString nomeTabela;          // the entity whose layouts are offered ("Clientes")
    QString campoChave;          // the records' key field ("Codigo")
    bool escolheTipo = false;    // the layout kind choice shown (otherwise "Normal" only)
    // The records to print, when the caller hands them over (otherwise the
    // dialog reads the entity's records itself): the columns, one value
    // list per record in the columns' order, and the display labels of the
    // columns (column, label) offered to the layouts.
    QStringList colunas;
    QList<QVariantList> linhas;
    QList<QPair<QString, QString>> rotulos;
    // The dialog runs modally inside IniciaEtiquetas (the caller does not
    // show it) and answers whether the labels were printed.
    bool modal = false;
};

class TelaEtiquetaPadrao {
public:
    virtual ~TelaEtiquetaPadrao() = default;
    // Prepares the labels of the request; with `modal` runs the dialog and
    // answers whether the labels were printed (false otherwise).
    virtual bool IniciaEtiquetas(const PedidoEtiquetas& pedido) = 0;
};

} // namespace lavrix::ui_common
