#pragma once
// The integration layout's "Dados" tab of the expense screen (parameter
// DebiteCabIntegracao), used instead of the standard one: the client as
// "Coligada", the identifier account as "Cliente", the type as "Tipo de
// Pagamento", the CPF, the bank reference with its picker and clear button,
// the due date, "Prazo Fatal" and "Prestação de Contas".
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::expenses {

class PainelDadosIntegracaoDebite : public QWidget {
    Q_OBJECT
public:
    PainelDadosIntegracaoDebite(db::RecordSet* registro, QWidget* parent = nullptr);

    void liberaPasta(bool livre);

    QLineEdit* edtData = nullptr;
    QComboBox* cbTipo = nullptr;
    QLineEdit* edtCliente = nullptr;
    QLabel* lblNomeCliente = nullptr;
    QLineEdit* edtPasta = nullptr;
    QLineEdit* edtAdvogado = nullptr;
    QLineEdit* edtConta = nullptr;
    QLineEdit* edtTipoDeb = nullptr;
    QLineEdit* edtCPF = nullptr;
    QLineEdit* edtBanco = nullptr;
    QPushButton* BtProcurarContas = nullptr;
    QPushButton* BtLimparContas = nullptr;
    QLineEdit* edtVencimento = nullptr;
    QLineEdit* edtPrazoFatal = nullptr;
    QComboBox* cbPrestacao = nullptr;
    QLineEdit* edtQuantidade = nullptr;
    QLineEdit* edtValorUnitAdv = nullptr;
    QPlainTextEdit* memObs = nullptr;

signals:
    void clienteSaiu();

private:
    db::RecordSet* m_registro = nullptr;
};

} // namespace lavrix::expenses
