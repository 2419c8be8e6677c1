#pragma once
// "Relatório de Movimentações": the movements of the folders chosen by the
// filters, grouped by folder or by the folder's lawyer, with the values
// summed.
#include "case_utilities/data/relatoriospastasdados.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::case_utilities {

class Trel_mov : public QDialog {
    Q_OBJECT
public:
    explicit Trel_mov(QWidget* parent = nullptr);

    void BitBtn4Click(); // "&Preview"
    FiltroMovimentos filtro() const;

    QComboBox* dbladv;
    QComboBox* dblmov;
    QComboBox* dbldecisao;
    QLineEdit* proc;
    QToolButton* procbuton;
    QLineEdit* Edit11;
    QToolButton* SpeedButton6;
    QComboBox* DblUnidade;
    QLineEdit* Edit3;
    QToolButton* SpeedButton5;
    QComboBox* dblAdvPastas;
    QLineEdit* edtPasta;
    QToolButton* SpeedButton7;
    QComboBox* RdgMov;
    QComboBox* dataUse;
    QLineEdit* DataI;
    QLineEdit* DataF;
    QComboBox* dblGrupoFinPesq;
    QComboBox* dblEmpPesq;
    QLabel* Label77;
    QCheckBox* cbAgrupar_AdvPastas;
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
