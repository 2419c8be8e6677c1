#pragma once
// "Relatório de Serviços": one lawyer, the period and optionally a sector,
// for the services report by lawyer.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::timesheets {

class TfrmRelServicos : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelServicos(QWidget* parent = nullptr);

    void btnImprimirClick();

private:
    QComboBox* cmbAdvogado;
    QToolButton* btnLimpaAdvogado;
    QLineEdit* edtInicio;
    QLineEdit* edtFim;
    QComboBox* cmbSetor;
    QToolButton* btnLimpaSetor;
    QCheckBox* chkFrenteVerso;
    QPushButton* btnImprimir;
};

} // namespace lavrix::timesheets
