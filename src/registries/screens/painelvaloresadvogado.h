#pragma once
// The "Valores" tab of the lawyer registry: the clients, and the lawyer's
// pay per client (kind, share, hour value) with its buttons and grid; a
// client dragged from the first grid onto the second adds its row.
#include <QWidget>

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class BotoesListaFilha;

class PainelValoresAdvogado : public QWidget {
    Q_OBJECT
public:
    PainelValoresAdvogado(db::RecordSet* clientes, db::RecordSet* horas, QWidget* parent = nullptr);

    // The drag format of a client code dragged from the client list onto the hour values.
    inline static const QString mimeCliente = QStringLiteral("application/x-lavrix-cliente");

    BotoesListaFilha* botoes;
    ui_common::Grid* gridClientes = nullptr;
    ui_common::Grid* gridHoras = nullptr;

signals:
    // A client dropped on the hour values.
    void clienteSolto(const QString& cliente);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::RecordSet* m_clientes;
};

} // namespace lavrix::registries
