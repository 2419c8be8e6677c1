#pragma once
// The fee-contract screen "Contratos": the search with the contract tree,
// the contract's data, insert, edit, save under the save rules, cancel,
// delete, the summary report and the document store button. The tabs that
// keep the contract's child tables plug in through AbaContrato.
#include "contracts/data/contrato.h"
#include "contracts/data/listasworkflow.h"
#include "contracts/rules/configuracaotela.h"
#include "contracts/screens/abacontrato.h"
#include "core/services/telacontratos.h"
#include "ui_common/telacontrato.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::contracts {

class PainelDadosContrato;
class PainelPesquisaContratos;

class TForm_Contratos : public QWidget, public ui_common::TelaContrato, public ui_common::TelaContratoNumero {
    Q_OBJECT
public:
    enum class Estado { Navegando, Editando, Inserindo };

    explicit TForm_Contratos(QWidget* parent = nullptr);
    ~TForm_Contratos() override;

    // Entries.
    // Runs the search with the filter controls; true when a contract is listed.
    bool Abrecpr();
    // The exact-number filter set to the number, then the search.
    bool Abrecpr(const QString& numero) override;
    // The contracts whose number is LIKE the text.
    void abreext(const QString& texto) override;
    void Inicia();
    // Inserts a contract with these values and saves it; false when refused.
    bool insereContrato(const core::NovoContrato& novo);

    // Operations of the buttons.
    void BtInsereClick();
    bool Grava();
    void BtCancelaClick();
    void BtApagaClick();
    void BtOkClick();
    void BtProcuraClick();
    void BtRelatorioClick();
    void BtGEDClick();
    void PageControl1Change(int indice);
    // Each time the screen is shown: value formats, grids, the search's
    // client kind, the user's rules, the workflow condition and lists.
    void FormShow();
    // A tab's control of the contract record was changed in browse state:
    // the contract enters edit mode when the user may edit it.
    void pedeEdicao() { edicaoPedida(); }
    // The same, answering whether the contract is now being edited.
    bool garanteEdicao()
    {
        edicaoPedida();
        return m_estado != Estado::Navegando;
    }

    Estado estado() const { return m_estado; }
    QString numeroAtual() const { return m_atual.numero; }
    const Contrato& contratoAtual() const { return m_atual; }
    db::RecordSet* lista() const { return m_lista; }
    ui_common::Grid* arvore() const { return m_arvore; }
    PainelDadosContrato* dados() const { return m_dados; }
    PainelPesquisaContratos* pesquisa() const { return m_pesquisa; }
    // What the installation and the settings decide (read at creation; the
    // value formats and the workflow condition again at each show).
    const ConfiguracaoTelaContratos& configuracao() const { return m_config; }
    // The lists the workflow tab's executions choose from (read at each show).
    const ListasWorkflow& listasWorkflow() const { return m_listasWorkflow; }

signals:
    // The current contract changed (empty: none); the tabs follow it.
    void contratoAtualMudou(const QString& numero);
    // "&Procurar" was pressed: the receivables tab resets its list.
    void procurarPressionado();
    void estadoMudou(lavrix::contracts::TForm_Contratos::Estado estado);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void criaControles();
    // What the installation and the settings decide, read before the tabs
    // are made (their captions follow it).
    void leConfiguracao();
    void criaAbas();
    void aplicaInstalacao();
    bool executaPesquisa(const QString& sql, const db::Params& params);
    void mostraContratoDaLista();
    void mostraContrato(const QString& numero);
    void edicaoPedida();
    void defineEstado(Estado e);
    void atualizaBotoes();
    void atualizaGED();
    void fechaAbas();
    Contrato valoresEditados() const;
    void abreAbaAtual();
    bool localiza(const QString& numero);
    bool temAcessoPerfil(const char* codigo, const char* codigoNorvik);

    Estado m_estado = Estado::Navegando;
    Contrato m_atual;     // the contract as read (a new one: its defaults)
    Contrato m_mostrado;  // the contract as last shown (the roll-over compares)
    QString m_numeroLembrado;
    bool m_mostrouUmaVez = false;
    ConfiguracaoTelaContratos m_config;
    ListasWorkflow m_listasWorkflow;

    db::RecordSet* m_lista = nullptr;
    ui_common::Grid* m_arvore = nullptr;
    QTabWidget* PageControl1 = nullptr;
    PainelPesquisaContratos* m_pesquisa = nullptr;
    PainelDadosContrato* m_dados = nullptr;
    QList<AbaContrato*> m_abas;
    QHash<AbaContrato*, QString> m_abertaPara;
    QPushButton* BtInsere = nullptr;
    QPushButton* BtGrava = nullptr;
    QPushButton* BtCancela = nullptr;
    QPushButton* BtApaga = nullptr;
    QPushButton* BtOk = nullptr;
    QPushButton* BtRelatorio = nullptr;
    QPushButton* BtGED = nullptr;
    QCheckBox* chkFrenteVerso = nullptr;
    QLabel* m_status1 = nullptr;
    QLabel* m_status2 = nullptr;
};

} // namespace lavrix::contracts
