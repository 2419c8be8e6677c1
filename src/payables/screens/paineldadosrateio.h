#pragma once
// The line data group of the apportionment screen (gbDadosRateio): cost
// sector with its picker, business unit (active units while the list is
// open), entry type, the costing-unit type and code with the picker of the
// type, and the three linked amounts. It only holds and shows the line; the
// screen applies the rules when an amount is left.
#include "payables/data/rateioscusteio.h"

#include <QComboBox>
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace lavrix::payables {

// A unit list that offers only the active units while it is dropped down.
class ComboUnidadeRateio : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    QStringList ativas;
    void showPopup() override;
    void hidePopup() override;
};

class PainelDadosRateio : public QGroupBox {
    Q_OBJECT
public:
    explicit PainelDadosRateio(QWidget* parent = nullptr);

    // The origin's client, for the folder and contract pickers.
    void defineCliente(const QString& cliente) { m_cliente = cliente; }
    void preencheUnidades(const QList<ItemLista>& unidades);

    LinhaRateioCusteio linha() const;          // id and value are the caller's
    void mostraLinha(const LinhaRateioCusteio& linha, const QString& descSetor, const QString& descTipoLan);
    void mostraValores(const ValoresLinha& v); // the three edits, "#,##0.00"
    void mostraZeros();                        // percentage and gross "0,00"
    void limpa();

    QLineEdit* edtSetor = nullptr;
    QToolButton* btnSetor = nullptr;
    QLabel* lblDescSetor = nullptr;
    ComboUnidadeRateio* cmbUnidade = nullptr;
    QToolButton* btnApagarUnidade = nullptr;
    QLineEdit* edtTipoLan = nullptr;
    QToolButton* btnTipoLan = nullptr;
    QLabel* lblDescTipoLan = nullptr;
    QGroupBox* rgTipoUnidadeCusteio = nullptr;
    QButtonGroup* grupoTipoCusteio = nullptr;
    QToolButton* btnApagarTipoCusteio = nullptr;
    QLineEdit* edtUnidadeCusteio = nullptr;
    QToolButton* btnUnidadeCusteio = nullptr;
    QLabel* lblDescCusteio = nullptr;
    QLineEdit* edtValor_R = nullptr;
    QLineEdit* edtValorBruto = nullptr;
    QLineEdit* edtPercentual = nullptr;

    int tipoCusteio() const;
    void defineTipoCusteio(int tipo);

signals:
    void setorDigitado();

private:
    void escolheCusteio();
    QString m_cliente;
};

} // namespace lavrix::payables
