#pragma once
// The record tab of the client contract control: the instrument's fields,
// its read-only state (status, phase, situation, return), and with the new
// fields on, the contract terms and the cost sectors.
#include "contracts/data/contratocliente.h"
#include "contracts/rules/contratocliente.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace lavrix::contracts {

class PainelDadosContratoCliente : public QWidget {
    Q_OBJECT
public:
    explicit PainelDadosContratoCliente(QWidget* parent);
    void carregaListas(db::Database& db);
    // The profile's folder row and the new fields.
    void ajusta(bool mostraPasta, bool novosCampos);
    // Shows the instrument (status and client names from the lists).
    void mostra(const InstrumentoCliente& r, const QString& descricaoStatus, const QStringList& setores);
    // What the user typed, over the instrument being edited.
    void preenche(InstrumentoCliente& r) const;
    void defineEditavel(bool editando, bool podeMudarPrazo);
    QStringList setores() const;
    // Adds the chosen sector; answers false when it was already there.
    bool adicionaSetor();
    void removeSetor();
    // The control of a required field (painted as required at creation).
    QWidget* controleObrigatorio(CampoObrigatorioContrato campo) const;

    QLineEdit* edtCliente;
    QPushButton* btnCliente;
    QLabel* lblNomeCliente;
    QDateTimeEdit* dtpEntrada;
    QLineEdit* edtOutraParte;
    QLineEdit* edtSolicitante;
    QComboBox* cbxInstrumento;
    QSpinBox* spnPrazo;
    QLineEdit* edtPrevisao;
    QPlainTextEdit* memObs;
    QLineEdit* edtStatus;
    QComboBox* cbxResponsavel;
    QLineEdit* edtFase;
    QCheckBox* chkUrgente;
    QLineEdit* edtAdvogado;
    QLineEdit* edtMeio;
    QLineEdit* edtDevolucao;
    QLineEdit* edtCodigo;
    QLineEdit* edtCoordenador;
    QComboBox* cbxTipoDemanda;
    QComboBox* cbxAreaResponsavel;
    QWidget* linhaConta;
    QLineEdit* edtConta;
    QPushButton* btnConta;
    QLineEdit* edtSituacao;
    QLineEdit* edtAcaoRequerida;
    QWidget* linhaPasta;
    QLineEdit* edtPasta;
    QPushButton* btnPasta;
    // The new fields.
    QGroupBox* grpNovosCampos;
    QComboBox* cbxSetor;
    QPushButton* btnAdicionaSetor;
    QPushButton* btnRemoveSetor;
    QListWidget* lstSetores;
    QLineEdit* edtFornecedor;
    QPushButton* btnFornecedor;
    QLabel* lblNomeFornecedor;
    QLineEdit* edtNumeroFisico;
    QPlainTextEdit* memObjeto;
    QComboBox* cbxTipoContrato;
    QComboBox* cbxTipoCusto;
    QLineEdit* edtValor;
    QComboBox* cbxReajuste;
    QLineEdit* edtPeriodicidade;
    QComboBox* cbxTipoRecisao;
    QPlainTextEdit* memRecisao;
    QPlainTextEdit* memPenalidade;
    QComboBox* cbxTipoGarantia;
    QLineEdit* edtPorcentagem;
    QLineEdit* edtVigencia;
    QLabel* lblInfoAdicional;
    QPlainTextEdit* memInfoAdicional;
    QSpinBox* spnAvisoDias;

private:
    void montaNovosCampos();
    QString m_instalacaoCliente;
};

} // namespace lavrix::contracts
