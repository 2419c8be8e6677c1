#pragma once
// The "Dados" page of the bank and cash account registry: the account's
// general data, its opening balance and, with several currencies, its
// currency and owner.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::payables {

class PainelDadosBanco : public QWidget {
    Q_OBJECT
public:
    PainelDadosBanco(db::RecordSet* qry, QWidget* parent = nullptr);

    QLineEdit* edtCodigo;
    QLabel* lblGrupo;
    QLineEdit* edtDescricao;
    QLineEdit* edtConta;
    QLineEdit* edtAgencia;
    QLineEdit* edtContato;
    QComboBox* cbUnidade;
    QPushButton* btnLimpaUnidade;
    QLineEdit* edtCodContabil;
    QCheckBox* chkCaixa;
    QCheckBox* chkAtivo;
    QGroupBox* rgBanco;
    QRadioButton* rbDaEmpresa;
    QRadioButton* rbOutraEmpresa;
    QGroupBox* gbSaldoAnterior;
    QDateEdit* edtDataSdAnt;
    QPushButton* btnLimpaDataSdAnt;
    QLineEdit* edtValorSdAnt;
    QWidget* pnlMoeda;
    QComboBox* cbMoeda;
    QGroupBox* rgPertence;
    QRadioButton* rbNenhum;
    QRadioButton* rbCliente;
    QRadioButton* rbAdvogado;
    QLabel* lblCliente;
    QLineEdit* edtCliente;
    QToolButton* btnCliente;
    QLabel* lblAdvogado;
    QLineEdit* edtAdvogado;
    QToolButton* btnAdvogado;
    QLabel* lblContrato;
    QLineEdit* edtContrato;
    QToolButton* btnContrato;

    // The owner kind chosen (0 none, 1 client, 2 lawyer).
    int donoEscolhido() const;
    // Shows the controls of the owner kind (client and contract, or lawyer).
    void mostraDono(int dono);

private:
    db::RecordSet* m_qry;
};

} // namespace lavrix::payables
