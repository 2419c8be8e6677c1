#pragma once
// The search page of the folder screen ("Pesquisa"): the quick column with
// "&Procurar" and "Limpar", and the detailed page of fourteen tabs behind
// "Pesquisa &Detalhada". It holds every criterion and the multi-selection
// state and hands them to the search as CriteriosPesquisa; the screen
// places it, answers procurar() (refusing while its folder is being
// edited) and lays out its free and format fields.
#include "folders/parties/camposconfiguraveis.h"
#include "folders/search/criteriospesquisa.h"
#include "folders/search/panels/listapesquisa.h"
#include "folders/search/panels/painelmovimentacoes.h"
#include "folders/search/panels/paineldistribuicoes.h"

#include <QComboBox>
#include <QDate>
#include <QPair>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QButtonGroup;
class QCalendarWidget;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWheelEvent;

namespace lavrix::folders {

class ColunaRapida;
class PainelAnotacao;
class PainelDadosGerais;
class PainelProcessos;
class PainelEmprestimos;
class PainelLavsync;
class PainelValores;
class PainelMovimentacoes;
class PainelObjetos;
class PainelPareceres;
class PainelVigilo;
class TFrm_Pesquisa_Trabalhista;

class PaginaPesquisaPastas : public QWidget {
    Q_OBJECT
public:
    explicit PaginaPesquisaPastas(QWidget* parent = nullptr);
    ~PaginaPesquisaPastas() override;

    // The criteria and the multi-selection state as they stand.
    CriteriosPesquisa criterios() const;
    // The process-number boxes written back (Merrow strips them).
    void mostraNumerosProcesso(const CriteriosPesquisa& c);

    // "Limpar": every enabled criterion of the whole screen (tag 10, 30 or
    // 500 to 999) emptied, the filters and multi-selections emptied, the
    // single lists enabled again; a client-bound user's client put back.
    void Limpar();
    // "Pesquisa &Detalhada": the detailed page shown or hidden.
    void pesquisaDetalhada();
    bool detalhadaVisivel() const;

    void defineNumeroPastaExato(const QString& codigo);
    // Criteria the folder screen fixes for the user or the installation.
    // The cost sector searched.
    void defineSetorCusto(const QString& setor);
    // A user limited to his own cost sector: the sector filter fixed to it.
    void limitaSetorAoUsuario();
    // A visitor: the lawyer and the client criteria fixed to his code.
    void fixaVisitante(const QString& advogado);
    // A client-bound user: his client fixed, its picker hidden.
    void fixaCliente(const QString& cliente);
    // A user fixed to a unit: the unit chosen (when given); the list and its
    // clear button usable only with every unit (a control locked by the
    // component rules stays locked).
    void fixaUnidade(const QString& unidade, bool todasUnidades);
    // Starting values of the installation.
    void defineStatusPastaPrimeiro();
    // The folder status "Todos" (every status searched).
    void defineStatusPastaTodos();
    void defineSemUnidade(bool marcado);
    void defineRelacionamento(bool marcado);
    // The workflow of the user's security group: the workflow-status filter
    // set to it and locked with its clear button.
    void fixaStatusWorkflow(const QVariant& workflow);
    // The list of the last inserted folders (read-only box).
    bool exibeUltimasInseridas() const;
    QString ultimasInseridas() const;
    void defineUltimasInseridas(const QString& lista);
    bool gridSimplificado() const;
    // The labour filter (taken from the panel at every search while the
    // panel is open; "Filtros preenchidos" shows while it holds criteria)
    // and the phase-history filter's condition.
    void defineFiltroTrabalhista(const FiltroTrabalhista& f);
    void defineFiltroHistoricoFase(const db::SqlCondition& c);

    // The two per-machine options written back (the screen calls it when it closes).
    void gravaOpcoesLocais() const;

    // The free fields and format fields of the search page.
    const CamposLivres& camposLivres() const { return m_camposLivres; }
    const CamposFormato& camposFormato() const { return m_camposFormato; }
    // Shows or hides the "Campos livres" tab.
    void mostraCamposLivres(bool visivel);

    // The calendar's chosen date, as a click gives it.
    void calendarioClicado(const QDate& d);

    // Set by the screen: the courts the division lists follow, and the
    // robot rule of the current folder (the rule list opens on it).
    std::function<ContextoVaras()> contextoVaras;
    std::function<QVariant()> regraVigiloPasta;

signals:
    void procurar();

private:
    void montaAbas();
    QWidget* abaCamposLivres();
    QWidget* abaFormato();
    QWidget* abaTrabalhista();
    void abreFiltroTrabalhista(QWidget* aba, QVBoxLayout* layout);
    void multiCodMov();
    void filtrosListas();

    ColunaRapida* m_coluna;
    QWidget* pnlDetalhada;
    QTabWidget* pgcPesquisa;
    PainelDadosGerais* m_dadosGerais;
    PainelProcessos* m_processos;
    PainelDistribuicoes* m_distribuicoes;
    PainelMovimentacoes* m_movimentacoes;

    // "Campos livres", "Formato"
    CamposLivres m_camposLivres;
    ListaPesquisa* cbxFormato;
    CamposFormato m_camposFormato;

    PainelValores* m_valores;

    PainelObjetos* m_objetos;
    PainelAnotacao* m_anotacao;
    PainelEmprestimos* m_emprestimos;

    // "Pareceres", "Vigilo", "Trabalhista", "Lavsync"
    PainelPareceres* m_pareceres;
    PainelVigilo* m_vigilo;
    PainelLavsync* m_lavsync;
    QPushButton* btnTrabalhista;
    QLabel* lblFiltrosPreenchidos;

    // The movement codes chosen by the picker.
    QString m_codMov;
    mutable FiltroTrabalhista m_filtroTrabalhista;
    db::SqlCondition m_filtroHistoricoFase;
    bool m_trabalhistaAberto = false;
    QPointer<TFrm_Pesquisa_Trabalhista> m_dlgTrabalhista;
};

} // namespace lavrix::folders
