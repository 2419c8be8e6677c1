#pragma once
// The page "Boleto/Pagamento de Fornecedor" of the bank and cash account
// registry: the bank's number and account, the slip manager's settings,
// interest and protest, the return and remittance files, and the supplier
// payment files.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::payables {

struct PaginasBanco;

class PainelBoletoBanco : public QWidget {
    Q_OBJECT
public:
    PainelBoletoBanco(db::RecordSet* qry, QWidget* parent = nullptr);

    QLineEdit* edtNumeroBanco;
    QLabel* lblNomeBanco;
    QLineEdit* edtAgenciaBol;
    QLineEdit* edtAgenciaDv;
    QLineEdit* edtContaBol;
    QLineEdit* edtContaDv;
    QToolButton* btnAjudaDvAgencia;
    QToolButton* btnAjudaDvConta;
    QLineEdit* edtCnpjEmpresa;
    QCheckBox* chkGerBoleto;
    QCheckBox* chkPagFor;
    QTabWidget* pgcBoletoPagamento;  // "Boleto Informações", "Pagamento de Fornecedor"
    QTabWidget* pgcBoletoInfo;       // "Configurações", "Juros Multa \ Outras Config", "Arquivo retorno", "Arquivo Remessa"
    QWidget* tsConfiguracoes;
    QWidget* tsJurosMulta;
    QWidget* tsArqRetorno;
    QWidget* tsArqRemessa;
    QWidget* tsPagamentoFornecedor;
    QTabWidget* pgcPagFor;           // "Bradesco" and the page of 033, 341 and 001
    QWidget* tsBradesco;
    QWidget* tsSantander;
    QGroupBox* pnlBradesco;
    QGroupBox* pnlSantanderItau;
    QLineEdit* edtNossoNumero;
    QComboBox* cbLayoutImpressao;
    QPlainTextEdit* memMensagem;
    QPlainTextEdit* memLocalPagto;
    QPushButton* btnTestarBoleto;
    QCheckBox* chkProtestar;
    QLineEdit* edtDiasProtestar;
    QComboBox* cbProtestoTipo;
    QGroupBox* gbOpcoesMora;
    QRadioButton* rbMoraValorDia;
    QRadioButton* rbMoraMensal;
    QRadioButton* rbMoraIsento;
    QLineEdit* edtDirRetorno;
    QToolButton* btnDirRetorno;
    QLineEdit* edtDirRemessa;
    QToolButton* btnDirRemessa;
    QCheckBox* chkMultiPag;
    QLineEdit* edtInstrucaoMovimento;
    QToolButton* btnAjudaMovimento;
    QLineEdit* edtSugsPastaRemessa;
    QToolButton* btnSugsPastaRemessa;

    // The slip pages and fields follow "Ativar Gerenciador de Boleto" (all
    // hidden and disabled while nothing is open).
    void AtualizaAbasBoleto(bool aberto);
    // Whether the current account has the slip manager on.
    bool gerenciadorAtivo() const;
    // The supplier-payment pages and the mora options of the bank number.
    void mostraPaginasBanco(const PaginasBanco& p);

private:
    db::RecordSet* m_qry;
};

} // namespace lavrix::payables
