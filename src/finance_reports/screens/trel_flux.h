#pragma once
// "Fluxo de Caixa": the parameter dialog of "&Transferir dados". One dialog
// for the session (a module of the start sequence): it keeps its entries.
#include "finance_reports/record/diafluxo.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace lavrix::finance_reports {

class TRel_Flux : public QDialog {
    Q_OBJECT
public:
    explicit TRel_Flux(QWidget* parent = nullptr);
    static TRel_Flux* instancia();

    // The currency panel shows with several currencies.
    void preparaMoedas(bool multiplasMoedas);
    // What the last "&OK" kept (the unit is the screen's).
    ParametrosFluxo parametros() const { return m_parametros; }
    // The symbol of the chosen currency, empty when none.
    QString simboloMoeda() const;

    QLineEdit* DataI;
    QLineEdit* DataF;
    QLineEdit* EditSetor;
    QToolButton* SpeedButton1;
    QLineEdit* EditBanco;
    QToolButton* SpeedButton2;
    QGroupBox* Tiporel;
    QRadioButton* TiporelNaoUsar;
    QRadioButton* TiporelUsar;
    QRadioButton* TiporelVencApos;
    QLineEdit* MaskEdit1;
    QGroupBox* Bancgrp;
    QRadioButton* BancgrpNaoUsar;
    QRadioButton* BancgrpUsar;
    QWidget* PanelMoeda;
    QComboBox* DBLookMoeda;
    QPushButton* BtnLimpaMoeda;
    QPushButton* BtnOk;
    QPushButton* BtnCancela;

private:
    void BtnOkClick();

    ParametrosFluxo m_parametros;
    QDate m_vencApos; // the last good due-after date
};

} // namespace lavrix::finance_reports
