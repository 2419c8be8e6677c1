#pragma once
// The limit panel of the "Franquia" tab: the quantities, ceiling, value cap,
// non-working-day percentage, the "Por Meses" window and the balance option
// of the contract, each shown only for the limit kinds that use it. The
// regime and the kind are chosen on the contract's data; the panel follows
// them when it is shown.
#include "contracts/data/contrato.h"

#include "contracts/screens/painelcamposcontrato.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace lavrix::contracts {

class CampoData;

class PainelFranquia : public PainelCamposContrato {
    Q_OBJECT
public:
    explicit PainelFranquia(TForm_Contratos& tela, QWidget* parent = nullptr);

    void mostraContrato(const Contrato& c) override;
    // The values typed, once the user changed one since the contract was shown.
    void completaContrato(Contrato& c) const;
    // The panels of the regime, kind and count now chosen.
    void ajusta();

    // Hosts of the lists of franchise periods (kind 9) and of flexible grace
    // windows (kind 10).
    QGroupBox* periodos() const { return pnlPeriodos; }
    QGroupBox* carenciaFlexivel() const { return pnlCarenciaFlex; }

protected:
    void showEvent(QShowEvent* e) override;

private:

    QWidget* pnlFranquia = nullptr;
    QLabel* lblQuantidade = nullptr;
    QDoubleSpinBox* spQuantLimFt = nullptr;
    QLabel* lblQtdEntre = nullptr;
    QLabel* lblE = nullptr;
    QLineEdit* edtValorTeto = nullptr;
    QLabel* lblValorCap = nullptr;
    QLineEdit* edtValorCap = nullptr;
    QLabel* lblAdicional = nullptr;
    QSpinBox* spAdicional = nullptr;
    QWidget* pnlPorMeses = nullptr;
    QDoubleSpinBox* spHorasPeriodo = nullptr;
    CampoData* edtDtFranquiaIni = nullptr;
    CampoData* edtDtFranquiaFim = nullptr;
    QCheckBox* chkAcumulaSaldo = nullptr;
    QGroupBox* pnlPeriodos = nullptr;
    QGroupBox* pnlCarenciaFlex = nullptr;
};

} // namespace lavrix::contracts
