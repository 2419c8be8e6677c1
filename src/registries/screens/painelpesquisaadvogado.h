#pragma once
// The search tab of the lawyer registry: name, company name, code, state,
// city, status, unit (with the lawyers without one), group, hiring and
// leaving dates, position and salary, correspondents and back office only,
// the list order, "&Procurar" and "&Limpar".
#include "registries/rules/advogado_regras.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

class PainelPesquisaAdvogado : public QWidget {
    Q_OBJECT
public:
    // The unit and group boxes list the open lookups given.
    PainelPesquisaAdvogado(db::RecordSet* unidades, db::RecordSet* grupos, QWidget* parent = nullptr);

    FiltrosAdvogado filtros() const;
    // Empties every filter and orders by code.
    void limpa();

    QLineEdit* edtPesqNome;
    QLineEdit* edtPesqRazao;
    QLineEdit* edtPesqUF;
    QLineEdit* edtPesqCidade;
    QLineEdit* proc;
    QComboBox* ComboBox_Status;
    QComboBox* cbPesqUnidade;
    QCheckBox* chkSemUnidade;
    QComboBox* cbPesqGrupo;
    QLineEdit* edtEntradaDe;
    QLineEdit* edtEntradaAte;
    QLineEdit* edtSaidaDe;
    QLineEdit* edtSaidaAte;
    QLineEdit* edtPesqCargo;
    QComboBox* cbOperadorSalario;
    QLineEdit* edtSalario1;
    QLineEdit* edtSalario2;
    QLabel* lblSalarioE;
    QCheckBox* chkCorrespondentes;
    QCheckBox* chkBackOffice;
    QRadioButton* rbCodigo;
    QRadioButton* rbNome;
    QRadioButton* rbStatus;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton5;
};

} // namespace lavrix::registries
