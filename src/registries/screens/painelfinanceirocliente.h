#pragma once
// The pages of the client registry's "Financeiro" tab: "Complementos"
// (currency, billing day, discount, accounting code, bank account, the
// responsible lawyer, tax retention, the invoice cover and the invoice
// notes) and "Informações Adicionais" (the notes), bound to the client
// record. The window connects the cover file button to its handler.
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

class PainelComplementosCliente : public QWidget {
    Q_OBJECT
public:
    PainelComplementosCliente(db::RecordSet* cliente, db::RecordSet* advogados, QWidget* parent = nullptr);

    QLineEdit* edtCodContabil;
    QLineEdit* edtContaBancaria;
    QComboBox* cbResponsavel;
    QGroupBox* gbContaBancaria;
    QGroupBox* gbCapaFatura;
    QPushButton* btnArqCapa;
};

class PainelInfAdicionaisCliente : public QWidget {
    Q_OBJECT
public:
    explicit PainelInfAdicionaisCliente(db::RecordSet* cliente, QWidget* parent = nullptr);
};

} // namespace lavrix::registries
