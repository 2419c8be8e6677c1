#pragma once
// "Relatório de Fichas Tempo - Analítico": the period, optionally one
// lawyer (and, where the installation offers it, one client), for the
// analytic billing check per lawyer.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::timesheets {

class TfrmRelFTAnalitico : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelFTAnalitico(QWidget* parent = nullptr);

    void btnImprimirClick();

private:
    bool m_restrito = false; // only the user's own lawyer
    QComboBox* cmbAdvogado;
    QToolButton* btnLimpaAdvogado;
    QLineEdit* edtInicio;
    QLineEdit* edtFim;
    QLabel* lblCliente;
    QLineEdit* edtCliente;
    QToolButton* btnCliente;
    QCheckBox* chkFrenteVerso;
    QPushButton* btnImprimir;
};

} // namespace lavrix::timesheets
