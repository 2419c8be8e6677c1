#pragma once
// The agenda screen "Agendamentos": the filter page, the listing of the
// found entries and the copies of the focused entry. One instance at a time
// (instancia()); other screens reach it through the core's AgendaPrazos
// service (IniciaExt) and LimpaFiltros.
#include "agenda/rules/pesquisaagenda.h"
#include "core/services/regrasperfil.h"
#include "platform/dataset/recordset.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <functional>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSortFilterProxyModel;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace lavrix::db {
class RecordSetModel;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::agenda {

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

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void montaTela();
    QWidget* montaPesquisa();
    QWidget* montaDetalhes();
    QWidget* montaCopias();
    void montaListagem();
    void carregaListas();
    void FormCreate();
    void FormShow();
    void preparaGrid(bool historicos);
    void marcaStatus(int item, bool marcado);
    void ajustaStatusInicial();
    void reiniciaFiltros(const QString& pasta);
    void filtrosChecagem();
    void aplicaCalendario();
    void atualizaLegendaMes();
    void btnProcurarClick();
    void btnLimparClick();
    void SalvarPesquisaClick();
    void ExcluirPesquisaClick();
    void ProcuraMovimentacaoClick();
    void LimpaMovimentacaoClick();
    void ProcuraClienteClick();
    void ProcuraPastaClick();
    void ProcuraSetorClick();
    void HabilitaOpcoesCumprirPrazo();
    void depoisDeRolar();
    void atualizaContagem();
    void carregaCopias();
    void alertaMovimentacaoExcluida();
    void abreDono(bool botaoPasta);
    void fecha();
    bool parametro(const char* nome) const;
    QString instalacao() const;

    // Filter page.
    QTabWidget* PageControl1 = nullptr;
    QLineEdit* proc = nullptr;
    QLineEdit* edPesqContaIdent = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Editraz = nullptr;
    QCheckBox* Chq_Processo_Dig = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QGroupBox* rbtipo = nullptr;
    QComboBox* DBLookupComboBox2 = nullptr;
    QCheckBox* CHCCsearch = nullptr;
    QCheckBox* Chq_Inserido_Por = nullptr;
    QCheckBox* chbBackOffice = nullptr;
    QCalendarWidget* MonthCalendar1 = nullptr;
    QLabel* lblMes = nullptr;
    QGroupBox* GBTipoCalendario = nullptr;
    QCheckBox* chkBoxPrazosAvisados = nullptr;
    QGroupBox* GroupData = nullptr;
    QCheckBox* Udata = nullptr;
    QDateEdit* mkeDtPrazo = nullptr;
    QDateEdit* mkeDtPrazoF = nullptr;
    QCheckBox* Chq_PesqHistorico = nullptr;
    struct Faixa {
        QCheckBox* caixa = nullptr;
        QDateEdit* de = nullptr;
        QDateEdit* ate = nullptr;
    };
    Faixa chbDtMov, chbPrazoFatal, chbDtDeleg, chbDtFech, chbDtBackOffice;
    QComboBox* cmbTipoDataBackOffice = nullptr;
    QGroupBox* rgOrdem = nullptr;
    QRadioButton* rbOrdemCliente = nullptr;
    QGroupBox* rdgTipoAudiencia = nullptr;
    QCheckBox* Chq_Pesquisa_Rapida = nullptr;
    QCheckBox* CbForcarAtualiacaoGrid = nullptr;
    QComboBox* DBLookupComboBox3 = nullptr;
    QComboBox* edbPesqAdvSol = nullptr;
    QListWidget* ChqStatus = nullptr;
    QComboBox* DBLookupSubStatusPrazo = nullptr;
    QComboBox* dblStatusWorkflow = nullptr;
    QComboBox* cmbStatusDiligencia = nullptr;
    QComboBox* edbPesqSubStatus = nullptr;
    QCheckBox* chbNaoLidos = nullptr;
    QLineEdit* Le_usuario_historico = nullptr;
    QLineEdit* MmObservacao = nullptr;
    QComboBox* DBLookupComboBox9 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QComboBox* DblUnidade = nullptr;
    QComboBox* DBLookupComboBox4 = nullptr;
    QLineEdit* edtNumeroProcesso = nullptr;
    QLineEdit* Edit6 = nullptr;
    QComboBox* dblPesqGrEconomico = nullptr;
    QComboBox* edPesqGrFinanceiro = nullptr;
    QLineEdit* Edt_SetorPesquisa = nullptr;
    QComboBox* cmbStatusCliente = nullptr;
    QCheckBox* Chq_Processo_Estrategico = nullptr;
    QCheckBox* chkListarAdvSetor = nullptr;
    QCheckBox* chkListarAdvUnidade = nullptr;
    QLabel* lblInseridoPor = nullptr;
    QLabel* lblSubStatus = nullptr;

    // Listing page.
    ui_common::Grid* m_grid = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* m_contagem = nullptr;
    db::RecordSet* m_listagem = nullptr;
    db::RecordSetModel* m_modelo = nullptr;
    QSortFilterProxyModel* m_filtroLinhas = nullptr;
    db::RecordSet* m_copias = nullptr;
    ui_common::Grid* m_gridCopias = nullptr;

    QString m_listaMovimentacao;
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
};

// The local setting read as a boolean: "-1" (or any non-zero number) is
// checked; anything else, empty included, unchecked.
bool LeBooleanoLocal(const QString& valor);

} // namespace lavrix::agenda
