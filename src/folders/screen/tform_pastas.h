#pragma once
// The case-folder screen (TForm_Pastas): the child window on which folders
// are searched, opened, created, saved and deleted. It holds the main tabs
// in their order (each data tab puts its controls on its page and plugs in
// through ContextoPasta), the result tree of the search, the folder tab's
// key, client, unit and sector entry, the record buttons with their state
// table, the active-tab loader, docking beside the task list, the keys and
// the close guard. The "Pesquisa" page holds every criterion; the status bar
// shows the number of folders found. "&Procurar" (and Enter on the search page where the
// installation asks for it) refuses while the folder is being edited, then
// runs the search; after a search the lists that hang on the current folder
// are refreshed, or closed when nothing was found. The data tabs register
// those lists and their corrected-value boxes here; the screen stores its
// two per-machine search options when it closes.
//
// Where its parts live: the tab bar in abaspasta, the "Informações" page in
// painelinformacoespasta, the button row in painelbotoespasta; the record
// buttons and follow-ups in tform_pastas_comandos.cpp, the client, unit and
// sector entry in tform_pastas_chave.cpp, the settings and installation
// layout in tform_pastas_configuracao.cpp, tabs, keys, docking and closing in
// tform_pastas_janela.cpp; its statements in data/telapastasdados and its
// decisions in rules/telapastas_regras.
#include "core/clock.h"
#include "core/services/novamovimentacao.h"
#include "core/services/registropasta.h"
#include "folders/movements/lancamentosmovimento.h"
#include "folders/record/contextopasta.h"
#include "folders/screen/listaspasta.h"
#include "folders/record/telapastas.h"
#include "folders/record/tpastas.h"
#include "folders/rules/telapastas_regras.h"
#include "folders/search/pesquisapastas.h"
#include "ui_common/telamovimentacoespasta.h"
#include "folders/tabs/acoesworkflowpasta.h"

#include <QHash>
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;

namespace lavrix::folders {

class PaginaPesquisaPastas;
class ArvorePastas;
class AbaProcesso;
class PainelOutraParte;
class PainelBotoesPasta;
class PainelInformacoesPasta;
class AbaObjetos;
class AbaComplemento;

// The client a user is bound to (Cliente_codigo of Rirod_Sistema, matched
// by the user code); empty when none.
QString RetClienteUsuario(const QString& usuario);

// A list of the screen that hangs on the current folder (lawsuits,
// movements, other parties, objects, deadlines ...): closed by a refresh and
// when a search finds nothing, reopened for the current folder.
struct ListaDependente {
    QString nome;
    std::function<void()> fecha;
    std::function<void(const QString& pasta)> abre;
    // The movement list closes only while its tab is showing or when the
    // refresh asks for it.
    bool movimentos = false;
    std::function<bool()> abaAtiva;
};

class TForm_Pastas : public QWidget,
                     public TelaPastas,
                     public ContextoPasta,
                     public core::RegistroPasta,
                     public ui_common::TelaMovimentacoesPasta {
    Q_OBJECT
public:
    // The main tabs in their order (captions).
    static const QStringList& abas();
    // The insurer's data of a folder, appended to the description of an
    // expense started from it (the expense text's own rule).
    static QString IncluiDadosSeguradora(const DadosLancamento& d, const QString& perfil);

    // nivel: the folder screen level (0, 1 or 2) of the menu item, written
    // into IDForm of new folders and restricting the search with
    // RegistrosPastasNiveis.
    explicit TForm_Pastas(QWidget* parent = nullptr, int nivel = 0);
    ~TForm_Pastas() override;

    // Prepares the screen: the record opened without a folder.
    void inicia();
    // inicia, the code into "Número da pasta (exato)" and the search.
    void abreext(const QString& codigo);

    // Refuses (with its message) while the folder is being edited or inserted.
    bool VerificaPastaEmEdicao() override;
    bool VerificaBloqueioPasta() override;
    // The corrected values emptied; unless the folder is being edited, the
    // dependent lists closed and, when asked and a folder is current,
    // reopened for it, the active tab loaded and the tab captions painted.
    void PRefreshPasta(bool abreDependentes, bool fechaMovimentos) override;
    // Opens the data of the active tab for the current folder.
    void CarregaAbaAtiva();
    // Docks the screen beside the task list or maximises it.
    void AjustaAoPainel();
    // The client field's exit rule, for the controls that set the client
    // themselves (an identifier account chosen before the client).
    void aplicaSaidaCliente() { saiCliente(); }
    // Reloads the identifier accounts of the client (the complement tab
    // registers the reload).
    void AbreContasCliente();
    void registraContasCliente(std::function<void()> recarga) { m_contasCliente = std::move(recarga); }
    // Paints the captions of the tabs (all but the search) in a colour.
    void TrocaCorLabel(const QColor& cor, bool negrito, const QString& aba = {});
    // The colour the refresh paints the tab captions in for the current folder.
    QColor corAbasPasta() const;
    // The movement tab starts a new movement with preset values (the
    // movement tab registers it); without one the user is told it is not
    // available and false is answered.
    void registraNovaMovimentacao(std::function<bool(const core::MovimentacaoPredefinida&)> inicia)
    {
        m_novaMovimentacao = std::move(inicia);
    }
    bool IniciaNovaMovimentacao(const core::MovimentacaoPredefinida& movimentacao);
    void registraMovimentacaoAtual(std::function<int()> atual) { m_movimentacaoAtual = std::move(atual); }
    int movimentacaoAtual() const { return m_movimentacaoAtual ? m_movimentacaoAtual() : 0; }
    void AtualizaMovimentacoesAposDebite(int limite) override;
    // The workflow actions that fit the current folder, kept on the screen
    // for the runner (which preselects a single one); false, the list
    // emptied, when none fits.
    bool ExisteAcaoWorkflow();
    const QList<AcaoWorkflowPasta>& acoesWorkflow() const { return m_acoesWorkflow; }
    // Applies the action chosen in the runner to the current folder, all or
    // nothing, and reads the folder again; true when applied (the runner
    // then closes).
    bool AplicaAcaoWorkflow(int pwId);
    void etapaWorkflowMovimentacao(int movimentacao) override;
    // The clock whose "now" an applied action records.
    void defineRelogio(const core::Clock& relogio) { m_relogio = &relogio; }
    // The co-litigant screens' save: Litis and litisconsorcio only, with the
    // folder's movement permission.
    bool gravaLitisconsorcio(const QVariant& litis, const QVariant& litisconsorcio);
    ArvorePastas* arvore() const { return m_arvore; }
    // Brings the main tab of that caption to the front.
    void ExibeAba(const QString& legenda);
    // While a movement is edited or inserted the other tabs, the tree and
    // the side buttons are off; afterwards they come back as they were.
    void TravaAbasMovimentacao(bool travar);
    // Empties the corrected-value boxes of the record.
    void LimpaValorCorrigido();

    void registraDependente(ListaDependente lista);
    // The lawsuit tab tells which lawsuit row is current (its court); until
    // one does, the folder's current lawsuit counts.
    void registraTribunalDistribuicao(std::function<QString()> tribunal);
    void registraValorCorrigido(QLineEdit* caixa);
    // The controls that follow the folder's cost sector (other parties,
    // folder and lawsuit status): run on the record's state change, the
    // refresh and on leaving a sector field. The tabs that own such controls
    // register their adjustment; they run in the order registered.
    void AjustaOutraParteSetor();
    void registraAjusteSetor(std::function<void()> ajuste) { m_ajustesSetor << std::move(ajuste); }
    // Re-applies what the component security rules marked: the other-party
    // memo read-only under mark 777 (always in table mode), the tabs marked
    // 777 hidden, the controls marked 779 disabled.
    void AplicaMarcasSeguranca();
    // The installation's own layout of the screen (captions, choices, which
    // controls and columns show), run at creation and after the search
    // page's "Limpar".
    void AjusteClientes();
    // The coded other party: true when blank or registered; otherwise the
    // user is told and the focus goes to the code edit.
    bool ValidaOutraParteTab();
    // Whether some cost sector is flagged for non-client co-litigants.
    bool ExisteSetorLitisNaoCliente() const;
    PainelOutraParte* painelOutraParte() const { return m_outraParte; }

    // ContextoPasta
    Tpastas& pastas() override { return *m_pastas; }
    ListasPasta& listas() override { return *m_listas; }
    QString pastaAtual() const override;
    QWidget* paginaAba(const QString& legenda) const override;
    void registraRamoAba(const QString& legenda, std::function<bool(const QString& pasta)> carrega) override;
    void registraEdicaoAba(const QString& legenda, std::function<bool()> emEdicao) override;
    void registraSaidaAba(const QString& legenda, std::function<void()> aoSair) override;
    void mostraAbaPrincipal(const QString& legenda) override;
    bool objetoDaMovimentacao(const QString& pasta, int movimentacao) override;
    db::RecordSet* listaMovimentos() const override { return m_listaMovimentos; }
    // The movement tab registers its list (the display tab follows it).
    void registraListaMovimentos(db::RecordSet* lista) { m_listaMovimentos = lista; }

    // core::RegistroPasta (the co-litigant screens opened over this one)
    QVariant campo(const QString& nome) const override;
    bool emEdicao() const override;
    void edita() override;
    void defineCampo(const QString& nome, const QVariant& valor) override;
    bool grava(bool comVerificacao) override;

    PaginaPesquisaPastas& paginaPesquisa() { return *m_pagina; }
    // The folder a saved new folder asks the next search to land on.
    QString PastaReposicionar;

    // TelaPastas
    bool exibeUltimasInseridas() const override;
    // Whether a lawsuit row of the "Processo" tab is in edit or insert (the
    // folder record's before-edit warns then).
    bool distribuicaoEmEdicao() const override;
    AbaProcesso* abaProcesso() const { return m_abaProcesso; }
    AbaObjetos* abaObjetos() const { return m_abaObjetos; }
    AbaComplemento* abaComplemento() const { return m_abaComplemento; }
    // A co-litigant screen ("TForm_Litis", "TForm_Litis_NaoCliente") for the
    // folder: a new folder is only warned about, a folder being edited is
    // saved first (on the user's word), then the screen runs modally and,
    // with AtualizaLitisPasta, the folder is read again.
    void AbreLitis(const QString& tela);
    // Brings the main tab of that caption to the front.
    void selecionaAba(const QString& legenda);
    QString ultimasInseridas() const override;
    void defineUltimasInseridas(const QString& lista);
    void defineNumeroPastaExato(const QString& codigo);
    bool pesquisaVisivel() const override;
    void pesquisaDetalhada();
    void PesquisaPastas() override;
    void mostraQuantidade(int registros);
    bool camposObrigatoriosPreenchidos() override;
    bool marcaSemNumero() const override { return m_semNumero; }
    void limpaMarcaSemNumero() { m_semNumero = false; }
    void mostraAbaPasta(bool focaCliente) override;
    void numeraPasta();

signals:
    // The current folder was refreshed (its code; empty when none).
    void pastaAtualizada(const QString& pasta);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Ramo {
        int ordem;
        QString aba;
        std::function<bool(const QString&)> carrega;
    };

    void procurar();
    void fechaDependentes(bool fechaMovimentos);
    bool enterPesquisa() const;
    void montaAbas();
    QWidget* montaInformacoes();
    void montaBotoes();
    void leConfiguracao();
    void aplicaConfiguracao();
    // The search filters a user's access or the installation fixes, and the
    // folder's status list.
    void aplicaFiltrosFixos();
    void aoMudarEstado();
    void habilita(QWidget* w, bool on);
    void mostra(QWidget* w, bool on);
    void mostraAba(const QString& legenda, bool on);
    // Record buttons.
    void btnGravarClick();
    void btnOkClick();
    void btnCancelarClick();
    void btnInsereClick();
    void btnApagarClick();
    void btnNumerarClick();
    void btnImprimirClick();
    void btnSegurancaClick();
    void btnAtualizaClick();
    void btnClienteClick();
    void btnSetorClick();
    // Follow-up buttons beside the record buttons.
    void btnGedPastaClick();
    void atualizaLegendaGed();
    void btnNovoPrazoClick();
    void btnNovaFichaClick();
    void btnNovoDebiteClick();
    void btnCopiarPastaClick();
    void btnImpressaoWordClick();
    void btnNaoClienteClick();
    void btnWorkFlowClick();
    // The runner on the fitting actions; aposMovimentacao sets the pending
    // marker while it shows. False when the runner offers nothing.
    bool abreWorkflow(const QVariant& movimento, bool aposMovimentacao);
    bool pastaParaLancamento() const;
    // The folder's values for a launch, with the movement the screen shows.
    DadosLancamento dadosLancamento() const;
    // The "CONFIDENCIAL" box: with the setting on, for access "P6" or the
    // folder's own lawyers.
    bool mostraConfidencial() const;
    void saiCliente();
    void ajustaMemoOutraParte(MemoOutraParte estado);
    // The folder record's requests to the screen, connected once.
    void ligaPedidosDaPasta();
    void mostraCodigoOutraParte();
    // Leaving the sector: its check (description, defaults), then the
    // sector's control rules.
    bool saiSetor();
    bool validaSetor();
    // The PU_ID of the folder's unit when the unit-sector rule narrows the sectors, else 0.
    int unidadeDoSetor() const;
    void entraSetor();
    void unidadeMudou();
    void focoArvoreMudou();
    void abreDocumento(int linha);
    bool gravaPastaNumerada();
    void mudouAba();
    void mudouAbaPasta();
    bool fechaGuarda();

    std::unique_ptr<Tpastas> m_pastas;
    std::unique_ptr<ListasPasta> m_listas;
    std::unique_ptr<folders::PesquisaPastas> m_pesquisa;
    int m_nivel = 0;
    QSplitter* m_divisor = nullptr;
    ArvorePastas* m_arvore = nullptr;
    AbaProcesso* m_abaProcesso = nullptr;
    AbaObjetos* m_abaObjetos = nullptr;
    PainelOutraParte* m_outraParte = nullptr;
    AbaComplemento* m_abaComplemento = nullptr;
    QTabWidget* pgcPastas = nullptr;
    QTabWidget* pgcPasta = nullptr;
    PaginaPesquisaPastas* m_pagina = nullptr;
    QHash<QString, QWidget*> m_paginas;
    QStatusBar* m_barra = nullptr;
    QLabel* m_quantidade = nullptr;
    QList<ListaDependente> m_dependentes;
    QList<QLineEdit*> m_valoresCorrigidos;
    QList<std::function<void()>> m_ajustesSetor;
    bool m_enterPesquisa = false;
    std::function<QString()> m_tribunalDistribuicao;
    std::function<void()> m_contasCliente;
    std::function<bool(const core::MovimentacaoPredefinida&)> m_novaMovimentacao;
    std::function<int()> m_movimentacaoAtual;
    QList<AcaoWorkflowPasta> m_acoesWorkflow;
    const core::Clock* m_relogio = &core::systemClock();
    int m_workflowPendente = 0;
    db::RecordSet* m_listaMovimentos = nullptr;
    QList<Ramo> m_ramos;
    QList<QPair<QString, std::function<bool()>>> m_edicoes;
    QList<QPair<QString, std::function<void()>>> m_saidas;

    // The folder tab's panel and the record buttons' panel, which hold their
    // controls.
    PainelInformacoesPasta* informacoes = nullptr;
    PainelBotoesPasta* botoes = nullptr;
    QWidget* pnlBotoes = nullptr;

    // Settings read at creation and show.
    struct Configuracao {
        bool vinculoUnidadeSetor = false;
        bool permiteAlteracao = true;
        bool visitante = false;
        bool identClienteSequencial = false;
        bool bloqueiaTrocarCliente = false;
        bool clienteSetor = false;
        bool setorCustoInativo = false;
        bool inativaVermelho = false;
        bool processoDigitalAzul = false;
        bool corEstrategico = false;
        QString nomeCorEstrategico;
        QString clienteUsuario;
        bool pastaConfidencial = false;
        bool usaTabelaOutraParte = false;
        bool statusSimples = false;    // settings row's Status: only active and inactive
        bool restringeUnidade = false; // RestringeUsuarioUnidade
    } m_cfg;
    bool m_semNumero = false;
    bool m_numeradaPeloBotao = false;
    bool m_ativada = false;
    bool m_editadaPeloRegistro = false;
    QList<QPair<int, bool>> m_abasAntesMovimentacao;
    QString m_setorAnterior;
};

// The open folder screen (the one activated last); nullptr when none.
TForm_Pastas* TelaPastasAberta();

} // namespace lavrix::folders
