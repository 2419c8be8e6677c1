#pragma once
// "Debites": the window in which expenses and advances are found, entered,
// changed, deleted and reviewed. One instance; the menu item stays disabled
// while it lives. It opens from the menu (inicia), from a folder
// (iniciaPasta, also for the expense a movement demands), from a client
// contact (iniciaCont_Cli) and on one expense (ProcuraDebite).
#include "core/services/lancadoresmovimentacao.h"
#include "expenses/rules/estadoteladebite.h"
#include "expenses/rules/gravacaodebite.h"
#include "expenses/rules/listasdebite.h"
#include "expenses/rules/novodebite.h"
#include "platform/dataset/recordset.h"
#include "ui_common/telaslancamentocliente.h"
#include "ui_common/telaslancamentopasta.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::expenses {

class PainelControleDebite;
class PainelDadosDebite;
class PainelDadosIntegracaoDebite;
class PainelOpcoesDebite;
class PainelPesquisaDebite;

class TForm_Debite : public QWidget, public ui_common::TelaDebitePasta, public ui_common::TelaDebiteContato {
    Q_OBJECT
public:
    explicit TForm_Debite(QWidget* parent = nullptr);
    ~TForm_Debite() override;

    // The open expense screen, if any.
    static TForm_Debite* aberta();

    void inicia();
    void abreext();
    void iniciaPasta(const ui_common::EntradaDebitePasta& e) override;
    void iniciaCont_Cli(const ui_common::LancamentoDeContato& l) override;
    void ProcuraDebite(int numero) override;
    // The demanded expense of a folder movement: mode 10 and the reports.
    void marcaObrigatorio(const core::AvisosAcompanhamento& avisos);
    ModoDebiteObrigatorio modoObrigatorio() const { return m_modo; }

    void procuraClick();
    void pesquisaDebite();
    void okClick();
    bool gravarClick();
    void cancelarClick();
    void inserirClick();
    void apagarClick();
    void editarClick();
    void revisarClick();

    db::RecordSet& registro() { return m_registro; }
    // The listings' currency chooser: the grid's converted values follow it.
    void defineConversao(const QString& moeda, const QDate& data);
    const ConversaoDebite& conversao() const { return m_conversao; }
    // Set by the currency chooser until "Listagem" or "Debite" runs again
    // (impressaodebitetela.h).
    bool moedaEscolhida = false;

    QTabWidget* PageControl1 = nullptr;
    PainelPesquisaDebite* pesquisa = nullptr;
    PainelDadosDebite* dados = nullptr;
    PainelDadosIntegracaoDebite* dadosIntegracao = nullptr;
    PainelControleDebite* controle = nullptr;
    ui_common::Grid* grdDebites = nullptr;
    QWidget* pnlBotoes = nullptr;
    QPushButton* BtOk = nullptr;
    QPushButton* BtCancelar = nullptr;
    QPushButton* BtGravar = nullptr;
    QPushButton* BtInserir = nullptr;
    QPushButton* BtApagar = nullptr;
    QPushButton* BtEditar = nullptr;
    QPushButton* BtCancelarDebite = nullptr;
    QPushButton* BtAguardDocumento = nullptr;
    QPushButton* BtListagem = nullptr;
    QPushButton* BtDebite = nullptr;
    QPushButton* BtGED = nullptr;
    QPushButton* BtRevisar = nullptr;
    QPushButton* BtVisualizaGED = nullptr;
    QPushButton* BtExportar = nullptr;
    QWidget* pnlImpressao = nullptr;
    PainelOpcoesDebite* opcoes = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Who the screen's registry refreshes are registered under.
    QString donoCadastros() const;
    QWidget* montaBotoes();
    void novoRegistro();
    void salvaSeEditando();
    void estadoMudou();
    void registroMudou();
    void habilitaAbaRegistro();
    void reageNaoCobrar(bool marcado);
    void aplicaRegraNaoCobrar();
    void pastaDigitada();
    void clienteSaiu();
    void LocalizaNomeCliente();
    void advogadoSaiu(bool segundo);
    void contaSaiu();
    void obsEntrou();
    void preencheSolicitantes(const QString& cliente);
    void clientePesquisaSaiu();
    void preparaCamposCalculados();
    // The "Dados" tab of the layout in use and its date field.
    QWidget* abaDadosEmUso() const;
    QLineEdit* campoDataEmUso() const;
    void liberaPasta(bool livre);
    void preparaGrade();
    void aplicaGradeSimplificada(bool simplificado);
    void limpaRestricoesPerfil();
    // Actions, record panel, pickers and values (tform_debite_acoes.cpp).
    void ligaAcoes();
    void cancelarDebiteClick();
    void aguardDocumentoClick();
    void gedClick();
    void visualizaGedClick();
    void aplicaMultiSelecao();
    void atualizaPainelRegistro();
    void escolheCliente();
    void escolhePasta();
    void escolheConta();
    void limpaUnidade();
    void calculaValorDebite();
    void copiaValor(bool doAdvogado);
    void auditaAbandono();
    bool inserindo() const;
    void gravaCancelObrigatorio();
    void atualizaMovimentacoesPasta();
    // Ulmo-SP/Ulmo-RIO with BloqueioGeralDataRetroativa, for a user without "R5D5".
    bool dataRetroativaTravada() const;
    // Edit start and save rules (tform_debite_gravacao.cpp).
    void ligaGravacao();
    void antesDeEditar();
    void aposEditar();
    void antesDeGravar();
    DebiteEmGravacao leDebiteEmGravacao() const;
    bool salvaDebite();
    void procuraGravado(int numero);
    bool m_bloqueiaEdicao = false;    // BloqueiaEdicaoDebite
    bool m_cancelaAposRecusa = false; // a refusal that cancels the edit

    db::RecordSet m_registro;
    QList<AdvogadoDebite> m_advogados;
    QList<TipoDebite> m_tiposDebite;
    LayoutTelaDebite m_layout;
    bool m_confirmaEdicao = false;
    bool m_canceladoVisivel = true;
    bool m_chamadaPasta = false;
    bool m_novoPorInserir = false; // typing a folder fills the record
    QString m_ufEntrada;
    int m_cidadeEntrada = -1;
    ModoDebiteObrigatorio m_modo = ModoDebiteObrigatorio::Normal;
    core::AvisosAcompanhamento m_avisos;
    QString m_pastaObrigatoria;
    int m_movObrigatoria = 0;
    bool m_fechamentoFeito = false;
    bool m_gradeRestaurada = false;
    bool m_integracao = false; // DebiteCabIntegracao
    bool m_multiSelecao = false;
    bool m_usaFiltroContrato = false; // UsarFiltroDebitesPorContrato
    bool m_semAuditoriaAbandono = false;
    QString m_ufAnterior;
    QList<int> m_salvos;      // saved since "&Procurar"
    int m_numeroLembrado = 0; // the expense the grid returns to
    QString m_clienteSolicitantes; // the client whose contacts the requester lists hold
    ConversaoDebite m_conversao;
};

} // namespace lavrix::expenses
