#pragma once
// "Relatório de Identificadores de Contas": each client's identifier
// accounts that have folders, with the folders' partners and coordinators
// and the account's cost sector.
#include "case_utilities/data/relatoriospastasdados.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::case_utilities {

class TForm_RelCasos : public QDialog {
    Q_OBJECT
public:
    explicit TForm_RelCasos(QWidget* parent = nullptr);

    void BitBtn4Click(); // "&Preview"
    FiltroRelCasos filtro() const;

    QLineEdit* Editcli;
    QLineEdit* EditSetor;
    QLineEdit* edtSocio;
    QLineEdit* edtCoord;
    QComboBox* cbOrdem;
    QComboBox* rgOpcao;
    QComboBox* rgExibir;
    QCheckBox* chbAtivo;
    QCheckBox* chkBoxFrenteVerso;
    QPushButton* BitBtn4;
    QPushButton* BitBtn2;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void monta();
    bool m_mostrada = false;
};

} // namespace lavrix::case_utilities
