#pragma once
// "Baixa De Conta": records one payment of the payable or receivable that
// is current on the payables/receivables screen. The user confirms the
// document, the date, the account, the value and the interest; "&Sim" runs
// the checks in their order (each refusal leaves the dialog open), asks its
// questions, may print the receipt, and writes the payment, the interest
// row and the record's settlement in one transaction
// (payables/data/liberapgdados.h); "&Não" or closing writes nothing. A
// payment between two of the firm's own accounts is the transfer mode. The
// record in another currency is paid in reais at the rate found when the
// dialog opens, or under MultiplasMoedas in the account's currency through
// the currency panel (painelcambioliberapg.h); the tuition-collection
// extras are tform_liberapg_mensalidade.cpp.
#include "payables/data/liberapgdados.h"
#include "payables/rules/liberapg.h"
#include "payables/rules/mensalidadeliberapg.h"
#include "payables/screens/painelcambioliberapg.h"
#include "payables/screens/telaliberapg.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace lavrix::payables {

// The record the dialog settles.
struct EntradaLiberapg {
    int cprIdent = 0;
    db::Params lidos; // the record as read when it was put in edit (empty: read on opening)
    // After a save or a conflict: the record relocated and its payments
    // reopened (empty: the opener does it).
    std::function<void(int cprIdent)> recarrega;
    // The screen's "Usar data base para conversão da moeda": shown, ticked
    // and its date (invalid: empty).
    bool opcaoDataBase = false;
    bool dataBaseMarcada = false;
    QDate dataBase;
};

class TForm_Liberapg : public QDialog, public TelaLiberapg {
    Q_OBJECT
public:
    explicit TForm_Liberapg(QWidget* parent = nullptr);

    // Opening steps 1-5 (the dialog is not shown): the payment's defaults
    // (observation, a receivable's conciliation date, value, account, date,
    // "Gerar Juros"); false when the record does not exist. Mode 1 shows the
    // interest panel.
    bool prepara(int modo, const EntradaLiberapg& entrada);
    // TelaLiberapg: prepares and runs the dialog modally.
    DesfechoBaixaCPR inicia(int modo, const BaixaEmCursoCPR& baixa) override;

    // The settlement kind handed to the payment-recording step; the value
    // of this payment for the screen's receipt.
    int tipoBaixa() const { return m_tipoBaixa; }
    Currency valorPagoRecibo() const { return m_valorRecibo; }
    bool estadoRecibo() const { return m_estadoRecibo; }
    // The exchange rate of the record's currency (1 by default).
    double taxa() const { return m_taxa; }
    bool gravou() const { return m_desfecho.gravado; }
    const CPRLiberapg& cpr() const { return m_cpr; }

    // Event handlers by control.
    void DbEdit1Exit();
    void Button4Click();
    void SpeedButton1Click();
    void DBEdit4Exit();
    void DBValorPgExit();
    void btnOrigemClick();
    void btnDestinoClick();
    void cbTransContaClick();
    void btchequeClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void btnCalculaBaixaClick();
    // The interest rule; aoSairValor: run by leaving the value.
    void RegraJuros(bool aoSairValor);

    QLineEdit* DbEdit1;
    QLineEdit* DBEdit2;
    QPushButton* Button4;
    QLineEdit* DBEdit3;
    QLineEdit* DBEdit9;
    QToolButton* SpeedButton17;
    QLineEdit* DBValorPg;
    QLabel* lblBanco;
    QLineEdit* DBEdit4;
    QToolButton* SpeedButton1;
    QLabel* DBText1;
    QLineEdit* DBEdit6;
    QLineEdit* DBEdit8;
    QWidget* pnlJuros;
    QLineEdit* DBEdit7;
    QCheckBox* geraj;
    QPlainTextEdit* DBMemo1;
    QWidget* pnlTransferencia;
    QCheckBox* cbTransConta;
    QLineEdit* edtOrigem;
    QLineEdit* edtDestino;
    QToolButton* btnOrigem;
    QToolButton* btnDestino;
    PainelCambioLiberapg* pnlCambio;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* btcheque;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QLineEdit* campo(const char* nome, int tag = 0);
    Currency valorDigitado() const;
    Currency jurosDigitados() const;
    void mostraValor(QLineEdit* e, Currency v);
    QDateTime dataDe(const QLineEdit* e) const;
    bool transferencia() const;
    // The confirm (tform_liberapg_confirma.cpp): steps 1-20 answer whether
    // the settlement may be written; grava runs the transaction and its
    // failures.
    bool verifica(DigitadoLiberapg& d, bool& pagaJuros);
    void grava(const DigitadoLiberapg& d, bool pagaJuros);
    void imprimeRecibo(const DigitadoLiberapg& d);
    // After a failed save: the audit row "TCpr"/"Baixa_ERGB", the message
    // (an error, or a warning), the record reloaded after a conflict, the
    // dialog closed.
    void fechaComErro(const QString& mensagem, bool conflito, bool aviso = false);
    // The payment's currency: the account's (the record's when empty).
    QString moedaDaContaEscolhida() const;
    // The tuition extras (tform_liberapg_mensalidade.cpp): the interest
    // split and its refusals before anything is written; the rows and the
    // payable they add to the transaction; the tax payables afterwards.
    bool verificaMensalidade(const DigitadoLiberapg& d, bool pagaJuros);
    void acrescentaMensalidade(GravacaoBaixaConta& g, const DigitadoLiberapg& d) const;
    void lancaImpostosMensalidade(int status);

    QLabel* m_rotuloJuros = nullptr;
    EntradaLiberapg m_entrada;
    CPRLiberapg m_cpr;
    db::Params m_lidos;
    ConfiguracaoLiberapg m_config;
    bool m_multiplasMoedas = false;
    bool m_verificaDuplicidade = false;
    int m_modo = 1;
    int m_tipoBaixa = -1;
    double m_taxa = 1;
    Currency m_valorRecibo;
    bool m_estadoRecibo = false;
    DesfechoBaixaCPR m_desfecho;
    bool m_mostrado = false;
    // The cheque number is taken once per payment.
    bool m_chequeNumerado = false;
    // The tuition extras of this settlement: the flag, the configuration,
    // the folder and the interest split (none: usual interest).
    bool m_mensalidade = false;
    ConfigMensalidade m_configMensalidade;
    QString m_pasta;
    std::optional<DivisaoJurosAcordo> m_divisaoJuros;
};

// The document-type codes (the lookup "TDoc") offered as the field is typed.
void CompletaTiposDocLiberapg(QLineEdit* e);

// Registers "TForm_Liberapg", created for TelaLiberapg (createScreenWith);
// with the entry "inicia(1)" it is prepared on the current record of the
// payables/receivables screen given as parent (or the open one).
void registraTelaLiberapg();

} // namespace lavrix::payables
