#pragma once
// "Acompanhamento de processos": the follow-up sheet per folder read as a
// service contract (the fee contract's data, objects, places of the
// lawsuits and movements), optionally each principal folder followed by its
// linked folders.
#include "case_utilities/data/relatoriospastasdados.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::case_utilities {

class TForm_acompanhamento : public QWidget {
    Q_OBJECT
public:
    explicit TForm_acompanhamento(QWidget* parent = nullptr);

    void BitBtn1Click(); // "Relatorio"
    FiltroAcompanhamento filtro() const;
    // The account list follows the client typed or chosen.
    void recarregaContas();

    QLineEdit* Editcli;
    QToolButton* procbuton;
    QLineEdit* Edit3;
    QToolButton* SpeedButton1;
    QComboBox* dbUnidade;
    QComboBox* DBLookupComboBox18;
    QLineEdit* Edtadvoutraparte;
    QLineEdit* Edit1;
    QComboBox* cmbStatusPrc;
    QComboBox* dataUse;
    QLineEdit* DataI;
    QLineEdit* DataF;
    QComboBox* dblGrupoFinPesq;
    QComboBox* dblEmpPesq;
    QLabel* Label77;
    QCheckBox* chbRelac;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

private:
    void monta();
    QString m_clienteContas;
};

} // namespace lavrix::case_utilities
