#pragma once
// " Baixa Manual Boleto": a slip paid outside any return file settled by
// hand. It shows the slip, its receivables and how the received value
// splits over them, and settles them all as kind 1 "Manual"; the notes typed
// per receivable and the general note go into their payment rows.
#include "bankslips/rules/baixamanualboleto.h"
#include "bankslips/rules/regrasgerenciador.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace lavrix::bankslips {

// How the slip manager opens the dialog by name: the slip id as the entry.
inline QString TelaBaixaBoleto() { return QStringLiteral("TFrm_Gerenciador_Boleto_Baixa"); }
inline QString EntradaBaixaBoleto(int codigoBoleto)
{
    return QStringLiteral("CarregarBoleto(%1)").arg(codigoBoleto);
}

class TFrm_Gerenciador_Boleto_Baixa : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Gerenciador_Boleto_Baixa(QWidget* parent = nullptr);

    // Loads the slip, its account and its receivables (false: no such slip).
    bool CarregarBoleto(int codigoBoleto);
    bool baixou() const { return m_baixou; }

    // " Pagamento : "
    QLineEdit* edtDataCredito;
    QLineEdit* edtDataBaixa;
    QLineEdit* edtValorJuros;
    QLineEdit* edtValorDesconto;
    QLineEdit* edtValorRecebido;
    QLineEdit* edtJurosManual;
    // " Informações : "
    QLineEdit* edtSacado;
    QLineEdit* edtVencimento;
    QLineEdit* edtNossoNumero;
    QLineEdit* edtValorBoleto;
    // " Dados Bancários : "
    QLineEdit* edtBanco;
    QComboBox* cbConta;
    // " Lista de CPR : "
    QTableWidget* gridCPR;
    QPushButton* SB_EditObs;
    QPushButton* SB_SalvaObs;
    QWidget* pnlObs;
    QLineEdit* edtNumeroCPR;
    QPlainTextEdit* memoObsCPR;
    // "Observação Geral : "
    QComboBox* cbTipoDocumento;
    QPlainTextEdit* memoObsGeral;
    QPushButton* Btn_Baixa;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QGroupBox* montaPagamento();
    QGroupBox* montaInformacoes();
    QGroupBox* montaDadosBancarios();
    QGroupBox* montaListaCPR();
    QGroupBox* montaObservacaoGeral();

    void FormShow();
    void CalcularRecebimento();
    void SB_EditObsClick();
    void SB_SalvaObsClick();
    void Btn_BaixaClick();
    void editaObs(bool editando);

    int m_codigoBoleto = 0;
    QString m_conta;
    CargaBaixaManual m_carga;
    ListaContasBancarias m_contas;
    QList<ItemTipoDocumento> m_tipos;
    QStringList m_obs; // the note of each listed receivable
    int m_linhaObs = -1;
    bool m_mostrado = false;
    bool m_contaValida = true;
    bool m_baixou = false;
};

} // namespace lavrix::bankslips
