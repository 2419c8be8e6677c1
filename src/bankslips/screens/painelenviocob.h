#pragma once
// The three tabs of the collection remittance screen (TForm_EnviaCob), each
// a panel of controls named as the screen's handlers and tests find them:
// the agreement and the run's fields ("Operação"), the filters and the
// receivables found ("Critérios de Busca") and the work table ("Enviar
// Arquivo").
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace lavrix::bankslips {

class PainelOperacaoEnvioCob : public QWidget {
    Q_OBJECT
public:
    explicit PainelOperacaoEnvioCob(QWidget* parent = nullptr);
    // The fields of a run enabled (locked) or not, the lookup the other way.
    void habilita(bool travado);

    QComboBox* cbxBanco = nullptr;  // "Seleciona Banco:"
    QPushButton* btnTravado = nullptr;
    QPushButton* btnLivre = nullptr;
    QPushButton* btnCancelar = nullptr;
    // The agreement, read only.
    QLineEdit *edtNumero, *edtAgencia, *edtDVAgencia, *edtConta, *edtDVConta, *edtContaCredito, *edtDVContaCredito,
        *edtNome, *edtCodigoEmpresa, *edtContrato, *edtMora, *edtProtesto, *edtDesconto, *edtOrigem, *edtDestino,
        *edtBordero;
    QCheckBox* chkAceite = nullptr;
    // The run's fields.
    QLineEdit *edtCarteira, *edtInstrucao1, *edtInstrucao2, *edtMensagem, *edtPath, *edtConvenio, *edtOcorrencia,
        *edtMulta, *edtSequencial, *edtRazao, *edtCNPJ;
    QToolButton* btnArquivo = nullptr;
    QLabel* lblEspecie = nullptr;
    QComboBox *cbxEspecie, *cbxTipoCob, *cbxPadrao, *cbxEmissao;
    QPushButton* btnBuscaUnidades = nullptr;

private:
    QList<QWidget*> m_campos;
};

class PainelBuscaEnvioCob : public QWidget {
    Q_OBJECT
public:
    explicit PainelBuscaEnvioCob(QWidget* parent = nullptr);

    QLineEdit *edtCliente, *edtOperacao, *edtTipoDoc, *edtNumDoc, *edtRepr, *edtBancoCliente, *edtNumDocOr,
        *edtTipoDocOr, *edtNotaFiscal, *edtValor, *edtUnidade, *edtCidade, *edtPortador, *edtValorEnviar;
    QToolButton *btnCliente, *btnBancoOperacao, *btnLimpaUnidade;
    QCheckBox *chkExcluiSelecionadas, *chkUsarDatas, *chkAgrupar;
    QComboBox *cbxStatusSistema, *cbxStatusCobranca, *cbxUsarData, *cbxListarPor;
    QDateEdit *dtInicio, *dtFim;
    QPushButton *btnProcurar, *btnTodos, *btnMarcados;
    QToolButton *btnPrimeiro, *btnAnterior, *btnProximo, *btnUltimo;
    QTableWidget* grdContas = nullptr;
    QLabel *lblContas, *lblAberto, *lblValor;
    QProgressBar* pbSelecao = nullptr;
};

class PainelEnvioEnvioCob : public QWidget {
    Q_OBJECT
public:
    explicit PainelEnvioEnvioCob(QWidget* parent = nullptr);

    QTableWidget* grdTitulos = nullptr;
    QLabel *lblContas, *lblValor;
    QPushButton *btnApagarSel, *btnApagarTodos, *btnImprime, *btnGeraCnab, *btnConfirmaEnvio;
};

} // namespace lavrix::bankslips
