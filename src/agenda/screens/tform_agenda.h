#pragma once
// The agenda screen "Agendamentos": the filter page, the listing of the
// found entries and the copies of the focused entry. One instance at a time
// (instancia()); other screens reach it through the core's AgendaPrazos
// service (IniciaExt) and LimpaFiltros.
#include "agenda/rules/cumprimentoprazo.h"
#include "agenda/rules/donoprazo.h"
#include "agenda/rules/gravacaoprazo.h"
#include "agenda/rules/pesquisaagenda.h"
#include "agenda/rules/serieprazos.h"
#include "agenda/rules/tagendas_backoffice.h"
#include "agenda/screens/aberturadono.h"
#include "agenda/screens/edicaoprazo.h"
#include "core/services/regrasperfil.h"
#include "platform/dataset/recordset.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace lavrix::db {
class RecordSetModel;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::agenda {

class PainelCopiasPrazo;
class PainelCumprimento;
class PainelHistoricoPrazo;
class PainelListagemAgenda;
class PainelPesquisaAgenda;
class PainelRegistroPrazo;

class TForm_Agenda : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Agenda(QWidget* parent = nullptr);
    ~TForm_Agenda() override;

    // The open agenda screen, nullptr when none.
    static TForm_Agenda* instancia();

    // Opening from the menu: no search runs.
    void inicia();
    // Opening from another screen (modes "checa", "inserir", "prazoPasta"
    // or none). False when the screen closed itself ("checa" without a
    // lawyer, nothing due, or the user declined).
    bool IniciaExt(const QString& cliente, const QString& advogado, const QString& pasta, const QString& modo, int prazo,
                   int movimentacao, int indiceStatus, int chamador);
    bool IniciaExtGorsk(const QString& advogado, const QString& pasta, const QString& modo, int prazo, int movimentacao);
    // Clears the filters; unless told to keep them cleared, the user's saved
    // search is restored.
    void LimpaFiltros(bool manterLimpo);
    // The deadline reminder's click: a pending edit is cancelled, the
    // filters cleared, then the logged user's unread active and
    // to-be-confirmed deadlines without dates are searched.
    void MostraPrazosNaoLidos();
    // The search (include-inserted-by asked by the caller).
    void Abre(bool incluiInseridoPor, const QString& modo = {});
    void AplicaGridSimplificado();

    // The filter panel as the search reads it.
    FiltroAgenda filtroAtual(bool incluiInseridoPor) const;

    db::RecordSet* listagem() const { return m_listagem; }
    ui_common::Grid* grid() const { return m_grid; }
    // Whether the last search's lawyer condition took Advogado_or.
    bool incluiuInseridoPor() const { return m_incluiuInseridoPor; }
    QString numerosCriados() const { return m_numerosCriados; }
    void setNumerosCriados(const QString& n) { m_numerosCriados = n; }
    // The folder-editable flag of the record panel.
    static bool pastaEditavel();
    // The unit handed over by the folder screen (Mervot).
    void setUnidadeRepassada(const QString& u) { m_unidadeRepassada = u; }

    // The "inserir" context kept for the next new entry.
    struct Contexto {
        QString cliente, advogado, pasta, modo;
        int prazo = 0, movimentacao = 0, indiceStatus = -1;
    };
    const Contexto& contexto() const { return m_contexto; }

    // --- record panel ---
    using Estado = EdicaoPrazo::Estado;
    Estado estado() const;
    // The entry the panel shows or edits.
    const RegistroPrazo& registro() const;
    int numeroSalvo() const { return m_numeroSalvo; }
    QString chaveCopia() const;
    void setChaveCopia(const QString& c);
    // The calculator's run asked for the next save ("Duplicar Agendamento").
    void setSerie(const PedidoSerie& pedido, bool copiasACadaPrazo);
    bool repeticaoLigada() const;

    void BtInsereClick();
    // The deadline of the entry being inserted ("Insere no Dia" of the task list).
    void DefineDataPrazoNovo(const QDateTime& quando);
    // False when the save was refused (the record stays as the user left it).
    bool BTgravaClick();
    void BtOkClick();
    void BTcancelClick();
    void BtapagaClick();
    void SB_Advogado_CopiaClick();
    void SpeedButton4Click();
    void CalculadoraClick();
    void AjustaBotoesPorEstado();
    void AjustaBotaoCopia();
    void AjustaPainelBackOffice();
    void GuardaEstadoControles();
    bool MudouLocalCorrespondente();
    void AtualizaListaPrazos(bool focoSemNumero = false);
    // The adjustments that follow the focused entry (Tipo O.S, history
    // tabs, strategic colour).
    void DSAgendaVDataChange();
    static bool FiltrarAdvogadosJaEmCopia(int ident, const QString& advogado);
    // Reloads the movement-code list for the folder's cost sector when
    // linked lists are on (the unlinked list otherwise, or without folder).
    void AtualizaCodMovPorSetor(const QString& pasta);
    void DBEdit1Exit();
    void btnPesqContaIdentClick();
    // The copy grid.
    void bbtInsereClick();
    void bbtGravarClick();
    void bbtCancelarClick();
    void bbtApagarClick();

    // --- compliance and read marks ---
    void BitBtn1Click();
    void CkAgoraClick();
    void btnLidoClick();
    void Btn_NaoLidoClick();
    void Btn_MultiPrazosClick();

    // --- delegation and back office ---
    // "Delegar Prazo" with the chosen target and the copy box.
    void btnDelegarPrazoClick();
    // "Inserir Observação": appends the typed text to the entry's Obs.
    void btnInserirObservacaoClick();
    void btnAceitarClick();
    void btnRecusarClick();
    void btnPersistirClick();
    void btnClonarOSClick();
    // "Glosar" of " Validar Ordem de Serviço " or of the order's own
    // compliance panel (segundoPainel).
    void btnGlosarOSClick(bool segundoPainel);
    // "Glosar Providência"; false when nothing was glossed.
    bool GlosarProvidenciaClick();
    // "Formulário": the web form of the order's service type, printed.
    void btnFormularioClick();
    // Refills the delegation target list with the correspondents of the
    // focused back-office order ("Critério Ordenação" gives the order).
    void ListaCorrespondentes();
    // Enables the order buttons and shows the order groups for the focused entry.
    void AjustaBotoesBackOffice();
    TAgendas_BackOffice& backOffice();
    // The e-mail a task of the focused entry goes to (empty after telling why).
    QString EmailTarefaFocada();
    // The column of the search panel's "Usar data de fluxo de Providência".
    QString CampoDataBackOffice() const;
    // The compliance dialogs and the quick movement entry (tests drive them
    // instead of the modal windows).
    void setInteracaoCumprimento(InteracaoCumprimento i);
    void setExibeLancamento(std::function<void(class TFrm_Lanc_Movimentacao&)> f);

    // --- hearing links and protocol lock ---
    // The hearing buttons of link 1 or 2 (open, copy, clear).
    void AbreLinkAudienciaClick(int audiencia);
    void CopiaLinkAudienciaClick(int audiencia);
    void ApagaLinkAudienciaClick(int audiencia);
    // "Alterar dados audiência": the dialog, then the search again on the entry.
    void AlterarDadosAudienciaClick();
    // Whether the focused entry is a protocol task (filing or filing code).
    bool TarefaProtocolo() const;
    // Shows the lock of a protocol task, or releases it.
    void AplicaBloqueioProtocolo();
    // Discards the user's saved layout of the listing when one of the probed
    // columns the grid had before it was applied can no longer be reached.
    QStringList ColunasSondadas() const;
    void ReparaLayoutGrid(const QStringList& sondadas);

    // --- calendar files, e-mail and printing ---
    // "Minha Agenda" (interactive) and "Todos" write calendar files;
    // "Compromisso" and "Tarefa" mail invitations.
    void MinhaAgendaClick();
    void TodosCalendarioClick();
    void CompromissoClick();
    void TarefaClick();
    void EmailPrazoClick();
    void EmailPastaClick();
    void GedPrazoClick();
    void CriarPecaClick();
    void RelatorioClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void montaTela();
    QWidget* montaDetalhes();
    QWidget* montaCopias();
    QWidget* montaBackOffice();
    void carregaAlvosAdvogados(class TDM_Agenda* dm);
    void mostraAlvosAdvogados();
    // The search again, on the given entry.
    void reabreEm(int ident);
    bool listaNavegavel() const;
    void carregaListas();
    void FormCreate();
    void FormShow();
    void preparaGrid(bool historicos);
    // The login check's lawyer: none closes the screen (false).
    bool escolheAdvogadoChecagem(const QString& advogado);
    void btnProcurarClick();
    void btnLimparClick();
    void SalvarPesquisaClick();
    void ExcluirPesquisaClick();
    void HabilitaOpcoesCumprirPrazo();
    void depoisDeRolar();
    void atualizaContagem();
    void carregaCopias();
    void alertaMovimentacaoExcluida();
    void abreDono(OrigemDono origem);
    QWidget* montaRegistro();
    void ligaEdicao();
    void carregaRegistro(int ident);
    void novoRegistro(const QVariantMap& valores);
    bool entraEdicao();
    bool salva();
    void anotaCriado(int ident);
    void posicionaSalvo(bool novo);
    void posiciona(int ident);
    UsuarioPrazo usuarioPrazo() const;
    void campoAlterado();
    bool prazoValido(const char* mensagem);
    void ajustaBotoesCopia();
    bool estadoMemorizado(const char* chave) const;
public:
    // The "..." button of a grid column (Obs, ObsSemEspaco, Pasta).
    void BotaoColunaClick(const QString& campo);

private:
    void fecha();
    QWidget* botoesAudiencia(int audiencia);
    QWidget* montaSaidas();
    void ligaCumprimento();
    void atualizaGridAposCumprimento(int novoStatus, int posicao);
    bool parametro(const char* nome) const;
    QString instalacao() const;

    static inline bool s_pastaEditavel = true; // the folder of a new entry may be typed

    QTabWidget* PageControl1 = nullptr;
    PainelPesquisaAgenda* m_pesquisa = nullptr; // the "Pesquisa" page

    // Listing page.
    ui_common::Grid* m_grid = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* m_contagem = nullptr;
    db::RecordSet* m_listagem = nullptr;
    PainelListagemAgenda* m_listagemPainel = nullptr;

    QString m_numerosCriados;
    QString m_unidadeRepassada;
    QString m_corEstrategica;
    std::optional<core::RegrasPerfil::RegraCliente> m_regraCliente;
    QString m_ultimaMovChecada;
    Contexto m_contexto;
    bool m_backOffice = false;
    bool m_layoutsRestaurados = false;
    bool m_layoutAlterado = false;
    bool m_incluiuInseridoPor = false;
    bool m_fechando = false;
    int m_ordemEscolhida = 0;
    int m_numeroSalvo = 0;
    bool m_abrindoDono = false;

    // Record panel.
    PainelRegistroPrazo* m_registroPainel = nullptr;
    QPushButton* btnAlterarDadosAudiencia = nullptr;
    QPushButton* btnCriarPeca = nullptr;
    bool m_bloqueioProtocolo = false;       // the lock is shown
    PainelHistoricoPrazo* m_historicos = nullptr; // PageControlHistorico
    PainelCopiasPrazo* m_painelCopias = nullptr;  // the "Com Cópia para:" page
    EdicaoPrazo* m_edicao = nullptr; // the entry shown, edited or inserted
    bool m_mostrando = false;
    QString m_setorUsuario, m_unidadeUsuario;
    bool m_novaRegraPrazos = false;
    QStringList m_localCorrespondente;

    PainelCumprimento* m_cumprimento = nullptr; // compliance and read marks

    // Delegation and back office.
    QWidget* PanelDelegacao = nullptr;
    QComboBox* cbDelegarPara = nullptr;
    QCheckBox* chbCopiaPara = nullptr;
    QPushButton* btnDelegarPrazo = nullptr;
    QPushButton* btnInserirObservacao = nullptr;
    QPushButton* btnGlosar = nullptr;        // "Glosar Providência"
    QPushButton* btnFormulario = nullptr;
    QGroupBox* gbOrdemServico = nullptr;     // " Ordem de Serviço "
    QGroupBox* gbValidarOS = nullptr;        // " Validar Ordem de Serviço "
    QPushButton* btnAceitar = nullptr;
    QPushButton* btnRecusar = nullptr;
    QPushButton* btnClonarOS = nullptr;
    QPushButton* btnValidar = nullptr;
    QPushButton* btnPersistir = nullptr;
    QPushButton* btnGlosarValidar = nullptr;
    QWidget* PanelCumprirOS = nullptr;
    QPushButton* btnCumprirOS = nullptr;
    QPushButton* btnGlosarOS = nullptr;
    std::unique_ptr<TAgendas_BackOffice> m_bo;
    // The lawyers the delegation may go to (the data module's lawyer list).
    struct AlvoAdvogado {
        QString codigo, nome, status;
        bool visivelDelega = true;
    };
    QList<AlvoAdvogado> m_alvosAdvogados;
    bool m_alvosCorrespondentes = false;
};


// The local setting read as a boolean: "-1" (or any non-zero number) is
// checked; anything else, empty included, unchecked.
bool LeBooleanoLocal(const QString& valor);

} // namespace lavrix::agenda
