#pragma once
// "Contrato de Cliente" (Controle de Contratos de Clientes): the instruments
// clients send the firm, searched, entered and moved along their statuses by
// actions. The rules decide; this window wires the search and record panels,
// the grid, the action panel and the buttons.
#include "contracts/rules/contratocliente.h"
#include "ui_common/telacontratocliente.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QStandardItemModel;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::contracts {

class PainelDadosContratoCliente;
class PainelPesquisaContratoCliente;

class TfrmCadastroContratoCliente : public QWidget, public ui_common::TelaContratoCliente {
    Q_OBJECT
public:
    explicit TfrmCadastroContratoCliente(QWidget* parent = nullptr);

    // The agenda's owner key: the instrument searched and shown.
    void ProcuraInstrumento(const QString& ident) override;

    void btnProcuraClick();
    void btnInserirClick();
    void btnEditarClick();
    bool btnGravarClick();
    void btnCancelarClick();
    void btnApagarClick();
    void btnOkClick();
    void btnExecutarAcaoClick();
    void btnAditivoClick();
    void btnNovaFTClick();
    void btnAtualizarArqClick();
    // "&Listagem": the instruments of the last search, grouped.
    void btnListagemClick();
    // "Imprimir" of the tab "Controle": the control report of the period.
    void btnImprimirControleClick();

    QTabWidget* pgcPadrao;
    QWidget* tbsPesquisa;
    QWidget* tbsDados;
    QWidget* tbsControle;
    PainelPesquisaContratoCliente* pnlPesquisa;
    PainelDadosContratoCliente* pnlDados;
    QPushButton* btnProcura;
    // The search result; the user's column layout is kept between openings.
    ui_common::Grid* dbgPadraoCx;
    QPlainTextEdit* memCadastro;
    QPlainTextEdit* memHistorico;
    QLineEdit* edtRelDe;
    QLineEdit* edtRelAte;
    QPushButton* btnImprimirControle;
    QWidget* pnlAcoes;
    QComboBox* cbxAcao;
    QLabel* lblInfoAcao;
    QPlainTextEdit* memInfoAcao;
    QPushButton* btnExecutarAcao;
    QPushButton* btnInserir;
    QPushButton* btnEditar;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;
    QPushButton* btnApagar;
    QPushButton* btnOk;
    QPushButton* btnCopiarCodigo;
    QPushButton* btnGED;
    QPushButton* btnAtualizarArq;
    QPushButton* btnNovaFT;
    QPushButton* btnAditivo;
    QPushButton* btnListagem;
    QCheckBox* chkExibirControle;
    QCheckBox* chkFrenteVerso;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Estado { Navegando, Inserindo, Editando };
    void montaBotoes(QWidget* rodape);
    void montaAcoes(QWidget* pai);
    void mostraGrade(int identSelecionado);
    void linhaMudou();
    void aplicaEstado();
    void atualizaPrevisao();
    void instrumentoEscolhido();
    void acaoEscolhida();
    // The save of the record (edit, insert or action); answers the result.
    ResultadoGravacaoInstrumento grava(InstrumentoCliente r, bool acao);
    std::optional<InstrumentoCliente> atual() const;

    ContextoContratoCliente m_ctx;
    QStandardItemModel* m_modeloGrade;
    QString m_layoutAberto;
    QList<InstrumentoCliente> m_lista;
    QList<StatusContratoCliente> m_status;
    InstrumentoCliente m_registro;
    Estado m_estado = Estado::Navegando;
    bool m_aditivo = false;
    // The conditions of the last search, which the listing prints.
    std::optional<FiltroInstrumentosCliente> m_filtroListagem;
};

} // namespace lavrix::contracts
