#pragma once
// The agenda screen's search criteria page: the client, folder and number
// filters, the calendar and date ranges, the order and the "+ Agenda" /
// "+ Pasta" tabs. It fills the search's filter and tells the screen when
// the user asks to search, clear or keep the search; the controls keep the
// names the component rules and the saved searches use.
#include "agenda/rules/pesquisaagenda.h"

#include <QString>
#include <QWidget>

#include <initializer_list>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::agenda {

class TDM_Agenda;

class PainelPesquisaAgenda : public QWidget {
    Q_OBJECT
public:
    explicit PainelPesquisaAgenda(QWidget* parent = nullptr);

    // The parameters' options: the back-office filters and the lawyer lists
    // by the folder's cost sector and unit (shown and checked together).
    void configura(bool backOffice, bool listarAdvSetorUnidade);
    // The installation's client order and mining wording.
    void ajustaInstalacao(bool ordemCliente, bool rotulosMineracao);
    // The lookup lists; with somenteAtivos the lawyer lists offer active
    // lawyers only ("Prazo Para" also only those shown in the agenda).
    void carregaListas(TDM_Agenda* dm, bool somenteAtivos);

    // The page's criteria into the search's filter.
    void preencheFiltro(FiltroAgenda& f) const;
    // The status marked in "Status do Prazo" (0 Ativos, 1 Inativos,
    // 2 A Confirmar, 3 Todos).
    bool statusMarcado(int item) const;
    int ordemMarcada() const;
    int tipoDataFluxo() const;
    bool listarAdvSetor() const;
    bool listarAdvUnidade() const;
    bool gradeSimplificada() const;
    bool forcaAtualizacao() const;
    void defineOpcoesGrade(bool simplificada, bool forcar);
    void habilitaSubStatusPrazo(bool on);

    // "Ativos" unless "Todos" is marked.
    void ajustaStatusInicial();
    // What every opening from another screen starts from.
    void reinicia(const QString& pasta);
    // The "Prazo Para" lawyer (none when not listed); the listed variant
    // leaves the choice alone when the lawyer is not in the list.
    void selecionaPrazoPara(const QString& advogado);
    void selecionaPrazoParaListado(const QString& advogado);
    // The "checa" filters: open entries due up to today, copies included.
    void filtrosChecagem();
    // The manual period from the start of the "checa" range to today.
    void periodoChecagem();
    // The status of an opening from another screen: only the given one
    // (none for -1), "Todos" for a folder's deadlines, else "Ativos" at least.
    void marcaStatusAbertura(int indice, bool todos);
    void defineNumeros(int movimentacao, int prazo);
    void defineCliente(const QString& cliente);
    // A client login sees its own client only.
    void fixaCliente(const QString& cliente);
    // "Limpar" (after the saved-filter reset of the screen): the choices
    // back to their start, the movement list emptied, "Ativos" marked.
    void limpa();
    // The logged lawyer's unread active and to-be-confirmed entries, any date.
    void filtrosNaoLidos(const QString& advogado);
    // The account picker ("..." of "Conta / ident. cliente").
    void procuraConta();

signals:
    void procurar();
    void limpar();
    void salvarPesquisa();
    void excluirPesquisa();
    // A status mark changed (the listing's row filter follows it).
    void statusMudou();

private:
    struct Faixa {
        QCheckBox* caixa = nullptr;
        QDateEdit* de = nullptr;
        QDateEdit* ate = nullptr;
    };

    void marcaStatus(int item, bool marcado);
    void marcaSomente(std::initializer_list<bool> marcados);
    void atualizaLegendaMes();
    void aplicaCalendario();
    void procuraMovimentacao();
    void limpaMovimentacao();
    void procuraCliente();
    void procuraPasta();
    void procuraSetor();

    bool m_backOffice = false;
    QString m_listaMovimentacao; // the codes picked by "Procura Movimentação"

    // Main filters.
    QLineEdit* m_cliente = nullptr;
    QLineEdit* m_contaIdent = nullptr;
    QLineEdit* m_pasta = nullptr;
    QLineEdit* m_descricao = nullptr;
    QCheckBox* m_processoDigital = nullptr;
    QLineEdit* m_movNumero = nullptr;
    QLineEdit* m_agNumero = nullptr;
    QGroupBox* m_tipo = nullptr; // Prazos / Provid. / Todos
    ui_common::ListaRestrita* m_prazoPara = nullptr;
    QCheckBox* m_tambemCopiados = nullptr;
    QCheckBox* m_tambemInseridoPor = nullptr;
    QCheckBox* m_somenteBackOffice = nullptr;
    QCheckBox* m_listarAdvSetor = nullptr;
    QCheckBox* m_listarAdvUnidade = nullptr;
    // Calendar and dates.
    QCalendarWidget* m_calendario = nullptr;
    QLabel* m_legendaMes = nullptr;
    QGroupBox* m_periodoCalendario = nullptr;
    QCheckBox* m_avisadosNoPeriodo = nullptr;
    QGroupBox* m_grupoDatas = nullptr;
    QCheckBox* m_usaDatas = nullptr;
    QDateEdit* m_prazoDe = nullptr;
    QDateEdit* m_prazoAte = nullptr;
    QCheckBox* m_pesquisaHistorico = nullptr;
    Faixa m_insercao, m_prazoFatal, m_delegacao, m_fechamento, m_fluxo;
    QComboBox* m_tipoDataFluxo = nullptr;
    // Order and grid.
    QGroupBox* m_ordem = nullptr;
    QRadioButton* m_ordemCliente = nullptr;
    QGroupBox* m_tipoAudiencia = nullptr;
    QCheckBox* m_gradeSimplificada = nullptr;
    QCheckBox* m_forcaAtualizacao = nullptr;
    // "+ Agenda".
    QLabel* m_rotuloInseridoPor = nullptr;
    ui_common::ListaRestrita* m_inseridoPor = nullptr;
    ui_common::ListaRestrita* m_advogadoSolicitante = nullptr;
    QListWidget* m_status = nullptr;
    QComboBox* m_subStatusPrazo = nullptr;
    QComboBox* m_statusWorkflow = nullptr;
    QComboBox* m_statusDiligencia = nullptr;
    QLabel* m_rotuloSubStatus = nullptr;
    QComboBox* m_subStatusProvidencia = nullptr;
    QCheckBox* m_naoLidos = nullptr;
    QLineEdit* m_usuarioHistorico = nullptr;
    QLineEdit* m_observacao = nullptr;
    // "+ Pasta".
    QComboBox* m_tribunal = nullptr;
    QLineEdit* m_cidade = nullptr;
    QLineEdit* m_uf = nullptr;
    QComboBox* m_unidade = nullptr;
    QComboBox* m_movimentacao = nullptr;
    QLineEdit* m_numeroProcesso = nullptr;
    QLineEdit* m_outraParte = nullptr;
    QComboBox* m_grupoEconomico = nullptr;
    QComboBox* m_grupoFinanceiro = nullptr;
    QLineEdit* m_setor = nullptr;
    QComboBox* m_statusCliente = nullptr;
    QCheckBox* m_processoEstrategico = nullptr;
};

} // namespace lavrix::agenda
