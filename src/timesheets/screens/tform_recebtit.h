#pragma once
// TForm_RecebTit: the handheld time tracker's export read into time sheets
// of the chosen lawyer, cost sector and service type; the grid lists the
// entries of the last run.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace lavrix::timesheets {

class TForm_RecebTit : public QDialog {
    Q_OBJECT
public:
    explicit TForm_RecebTit(QWidget* parent = nullptr);
    const QString& marca() const { return m_marca; }
    void BuscaRetorno();

private:
    void mostraFichas();

    QString m_marca;
    QComboBox* cmbAdvogado = nullptr;
    QComboBox* cmbSetor = nullptr;
    QComboBox* cmbTipoServico = nullptr;
    QLineEdit* edtPath = nullptr;
    QTableWidget* grdFichas = nullptr;
};

} // namespace lavrix::timesheets
