#pragma once
// The tab "Nota" of the invoice register: the header of the current invoice
// bound to the register's record set (number, dates, taker, values, unit,
// observation), with "Próximo número", "Selecionar Cliente", "Acessar o
// cadastro do cliente", the unit's picker and clear buttons and the bank
// number's button; the screen answers them.
#include "platform/dataset/recordset.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace lavrix::invoices {

class PainelNotaF : public QWidget {
    Q_OBJECT
public:
    PainelNotaF(db::RecordSet* notas, QWidget* parent = nullptr);

    // Masks the taker on screen (an invoice without taker), or shows it.
    void mascaraTomador(bool mascarar);
    // What may be changed in the state the record set is in; "NFSe sem
    // tomador" only for the invoices of São Paulo.
    void atualizaEstado(bool editando, bool temRps, bool saoPaulo);
    // The caption of "Fatura" and its text size (an installation's order number).
    void defineRotuloFatura(const QString& rotulo);

    QLineEdit* edtNumero = nullptr;
    QPushButton* btnProximoNumero = nullptr;
    QLineEdit* edtData = nullptr;
    QLineEdit* edtCliente = nullptr;
    QPushButton* btnSelecionarCliente = nullptr;
    QPushButton* btnCadastroCliente = nullptr;
    QLineEdit* edtNome = nullptr;
    QLineEdit* edtEndereco = nullptr;
    QLineEdit* edtEnderecoNumero = nullptr;
    QLineEdit* edtBairro = nullptr;
    QLineEdit* edtCidade = nullptr;
    QLineEdit* edtUF = nullptr;
    QLineEdit* edtCEP = nullptr;
    QLineEdit* edtIE = nullptr;
    QLineEdit* edtEmail = nullptr;
    QLineEdit* edtFatura = nullptr;
    QLineEdit* edtDup = nullptr;
    QLineEdit* edtVencimento = nullptr;
    QLineEdit* edtValor = nullptr;
    QLineEdit* edtDesconto = nullptr;
    QLineEdit* edtAliquotaISS = nullptr;
    QLineEdit* edtValorISS = nullptr;
    QCheckBox* chkIssRetido = nullptr;
    QLineEdit* edtUnidade = nullptr;
    QToolButton* btnUnidade = nullptr;       // the active-unit picker
    QToolButton* btnLimpaUnidade = nullptr;
    QLineEdit* edtNossoNumero = nullptr;
    QPushButton* btnNossoNumero = nullptr;   // a new bank number (no account issues slips)
    QCheckBox* chkSemTomador = nullptr;      // "NFSe sem tomador" (São Paulo)
    QPlainTextEdit* memObs = nullptr;

signals:
    void descontoDeixado();

private:
    db::RecordSet* m_notas;
    bool m_mascarado = false;
    QLabel* m_rotuloFatura = nullptr;
};

} // namespace lavrix::invoices
