#pragma once
// The client registry's "Controle" page (the client's status, who
// registered it and when) and its "Envio de e-mail" page (the NFS-e e-mail
// and the two e-mail texts), bound to the client record.
#include <QWidget>

class QComboBox;
class QLabel;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

class PainelControleCliente : public QWidget {
    Q_OBJECT
public:
    explicit PainelControleCliente(db::RecordSet* cliente, QWidget* parent = nullptr);

    QLabel* lblStatusCliente;
    QComboBox* cbStatus;
};

class PainelEmailCliente : public QWidget {
    Q_OBJECT
public:
    explicit PainelEmailCliente(db::RecordSet* cliente, QWidget* parent = nullptr);
};

} // namespace lavrix::registries
