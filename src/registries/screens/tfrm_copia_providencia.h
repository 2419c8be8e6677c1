#pragma once
// "Copia de Providência": copies a correspondent's price to another city,
// state or service type, or every service of a city at once.
#include "registries/rules/correspondente_regras.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

struct OrigemProvidencia {
    QString advogado, tipoServico, comarca, uf, valor, email, outrosEmails;
};

class TFrm_Copia_Providencia : public QDialog {
    Q_OBJECT
public:
    TFrm_Copia_Providencia(const OrigemProvidencia& origem, QWidget* parent = nullptr);

    // "Aplicar": the copy, then the question whether to go on.
    void aplica();
    // The city picker of the destination.
    void pesquisaComarca();
    // What "Aplicar" would copy, as the dialog's boxes stand.
    PedidoCopiaProvidencia pedido() const;

    QComboBox* cbComarcaOrigem;
    QComboBox* cbTipoOrigem;
    QLineEdit* edtUFOrigem;
    QLineEdit* edtValorOrigem;
    QLineEdit* edtEmailOrigem;
    QLineEdit* edtOutrosOrigem;
    QComboBox* cbComarcaDestino;
    QLineEdit* edtUFDestino;
    QComboBox* cbTipoDestino;
    QLineEdit* edtValorDestino;
    QLineEdit* edtEmailDestino;
    QLineEdit* edtOutrosDestino;
    QPushButton* btnAplicar;

private:
    OrigemProvidencia m_origem;
};

} // namespace lavrix::registries
