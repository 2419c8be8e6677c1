#pragma once
// "Tipo de Contato (CRM)" (Rirod_Tipo_Contato): the kinds of contact,
// proposal and collection of the CRM; a renamed description follows into the
// contact records.
#include "registries/screens/classicregistrywindow.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace lavrix::registries {

class TForm_Tipoc : public ClassicRegistryWindow {
    Q_OBJECT
public:
    explicit TForm_Tipoc(QWidget* parent = nullptr);

    QComboBox* cbxPesqTipo = nullptr;
    QComboBox* cbxTipo = nullptr;
    QLabel* lblPercentual = nullptr;
    QLineEdit* edtPercentual = nullptr;

protected:
    void novoRegistro(db::RecordSet& rs) override;
    bool podeApagar() override;
    void imprime() override;
    db::SqlCondition condicaoExtra() const override;
    void estadoMudou() override;

private:
    void mostraPercentual();
};

} // namespace lavrix::registries
