#pragma once
// "Relatório de processos por tributo": the client group, the level of the
// object codes, the sphere and the correction of the letter, and its print.
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace lavrix::case_utilities {

class TfrmFennickTributo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFennickTributo(QWidget* parent = nullptr);

    void Button1Click(); // "Imprimir"
    void chbValorClick();
    // 0 "Municipal", 1 "Estadual", 2 "Federal", 3 "Todas".
    int esfera() const;

    QLineEdit* edtGrupo;
    QLineEdit* edtCliente;
    QToolButton* btnCliente;
    QSpinBox* edtDetalhe;
    QGroupBox* rdgEsfera;
    QButtonGroup* m_esferas;
    QCheckBox* chbValor;
    QComboBox* dblValor;
    QLineEdit* edtDestinatario;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_mostrada = false;
};

} // namespace lavrix::case_utilities
