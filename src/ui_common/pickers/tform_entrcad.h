#pragma once
// The universal picker (window Form_entrcad): one instance for the whole run
// that every screen borrows through its entry points (Inicia..., the three
// Pesquisa ones) to search a list and choose one record or mark several, and
// whose validators (askcad, askFor, askPasta) check a typed code without the
// window. An entry point prepares the window for its kind of record, lists
// through MontaConsultaEntrada, shows the window modally and hands back:
//   OK      the chosen key, the marked keys (resultadoseletor.h) or, for the
//           Pesquisa entry points, key + "¨" + name;
//   Cancel  the caller's initial value, or an empty text for the entry
//           points that clear on Cancel.
// Whatever an entry point sets lasts for that call; closing returns the
// window to its default state. Only the folder status filter outlives the
// call. One pick at a time: a call made while a pick is open is refused.
#include "platform/db/sqlcondition.h"
#include "ui_common/pickers/montaconsultaentrada.h"
#include "ui_common/pickers/perfilseletor.h"

#include <QDialog>
#include <QModelIndex>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace lavrix::db {
class RecordSet;
class RecordSetModel;
} // namespace lavrix::db

namespace lavrix::ui_common {

class Grid;

// The outputs of IniciaUnidadeEndereco.
struct EnderecoUnidade {
    QString endereco, bairro, cidade, cep, uf, cnpj, razao;
};

class TForm_entrcad : public QDialog {
    Q_OBJECT
public:
    explicit TForm_entrcad(QWidget* parent = nullptr);
    ~TForm_entrcad() override;

    // One pick as an entry point describes it: the window's set-up, the
    // list, the grid, the title and what OK and Cancel hand back.
    struct Roteiro {
        int modo = 0;
        QString valor1, valor2, texto1, texto2;
        QString chave = QStringLiteral("Codigo"); // the grid's key column
        QString titulo;
        bool multi = false;
        bool barra = true;            // the marking bar is shown with multi
        bool limpaNoCancelar = false; // Cancel gives an empty text
        bool pesquisa = false;        // OK gives key, "¨" and name
        bool restricao = false;       // the client restriction pop-up after OK
        bool semAspas = false;        // a multiple result's bare codes
        bool posicionaInicial = false;
        bool exata = false;
        QList<int> larguras;           // widths of the first columns
        std::function<void()> prepara; // the window's set-up, before the list
        std::function<void()> ajusta;  // after the grid is prepared
        std::function<void()> depoisOk; // after OK, the list still open
    };

    // --- entry points ---
    // Clients and suppliers.
    QString Iniciacli(const QString& inicial, bool multi = false);
    QString PesquisaCliente(const QString& inicial);
    QString IniciaCliAtivos(const QString& inicial, bool multi = false);
    QString IniciaCliAtivosPesquisa(const QString& inicial, bool multi = false);
    // clientes: codes already quoted and joined by ",".
    QString IniciaCliAtivosPRConta(const QString& clientes);
    QString Iniciafor(const QString& inicial, const QString& naoUsado = {});
    QString IniciaforPesquisa(const QString& inicial, const QString& naoUsado = {});
    // Case folders (clear on Cancel).
    QString IniciaPasta(const QString& cliente);
    QString IniciaPastaFiltro(const QString& cliente, const QString& filtro);
    QString IniciaPastaIDForm(const QString& cliente, int tipoFormulario);
    QString IniciaPastaCliente(const QString& cliente, const QString& conta);
    // Client accounts and contracts.
    QString IniciaCon(const QString& cliente, bool multi = false);
    QString IniciaConAtiva(const QString& cliente);
    QString IniciaConAtivaSetor(const QString& cliente, const QString& setor);
    QString IniciaConFTDebite(const QString& cliente, const QString& setor, bool somenteAtivas);
    // The accounts of any client: OK puts the chosen key's client and account
    // into the two outputs and answers true; Cancel leaves both and answers
    // false.
    bool IniciaConSemCli(const QString& inicial, QString& cliente, const QString& comparacao, bool multi,
                         QString& conta);
    QString IniciaContrato(const QString& cliente, const QString& inicial, bool multi = false);
    QString IniciaContratoAtivo(const QString& cliente, const QString& inicial, bool multi = false);
    QString IniciaWorkFlowContrato(const QString& inicial);
    QString IniciaWorkFlowContratoRegras(const QString& inicial);
    // People and parties. The condition restricts the list on its own
    // columns (bound values).
    QString IniciaAdv(const QString& inicial, bool multi, const db::SqlCondition& condicao = {});
    QString IniciaAdvAtivo(const QString& inicial, bool multi = false);
    QString IniciaAdvAgenda(const QString& inicial);
    QString IniciaSocio(const QString& inicial);
    QString IniciaUsuarios(const QString& inicial, bool multi = false);
    QString IniciaContato(const QString& inicial);
    QString IniciaSolicitante(const QString& cliente, const QString& inicial);
    QString IniciaOutraParte(const QString& inicial);
    QString IniciaNaoClienteTabelado(const QString& inicial);
    // Movement codes and catalogues.
    QString IniciaTipoMov(const QString& inicial, bool multi, const db::SqlCondition& condicao = {},
                          const QString& pasta = {});
    QString IniciaTipoMovFormWeb(const QString& inicial);
    QString IniciaTipoDebite(const QString& inicial);
    QString IniciaStatusWorkflow(const QString& inicial);
    QString IniciaSubStatusWorkflow(const QString& inicial);
    QString IniciaTribunais(const QString& inicial, bool multi = false);
    QString IniciaInstancia(const QString& inicial, bool multi = false);
    QString IniciaPossibilidadePerda(const QString& inicial, bool multi = false);
    QString IniciaObjetos(const QString& inicial, bool multi = false);
    QString IniciaRito(const QString& inicial, bool multi = false);
    QString IniciaEsfera(const QString& inicial, bool multi = false);
    QString IniciaFase(const QString& inicial, bool multi = false, const db::SqlCondition& condicao = {});
    QString IniciaTipoP(const QString& inicial, bool multi = false, bool restrito = false);
    QString IniciaSetor(const QString& inicial, bool multi = false);
    QString IniciaTodosSetor(const QString& inicial, bool multi = false);
    QString IniciaTipoServico(const QString& inicial);
    QString IniciaDecisao(const QString& inicial);
    QString IniciaTipoDemanda(const QString& inicial, bool multi = false);
    QString IniciaPrioridade(const QString& inicial, bool multi = false);
    QString IniciaCausaPedir(const QString& inicial, bool multi = false);
    QString IniciaCausaReal(const QString& inicial, bool multi = false);
    QString IniciaMotivoObjeto(const QString& inicial, const QString& tipo, bool multi = false);
    QString IniciaClacificacaoPasta(const QString& inicial, bool multi = false);
    QString IniciaHierarquia(const QString& inicial, bool multi = false);
    QString IniciaMoeda(const QString& inicial, bool multi = false);
    QString IniciaTipoDocto(const QString& inicial, bool multi = false);
    QString IniciaBanco(const QString& inicial, bool multi = false);
    QString IniciaTipoContaBanco(const QString& inicial, const QString& banco);
    // Units, places and products.
    QString IniciaUnidade(const QString& inicial, bool multi = false);
    QString IniciaUnidadeAtiva(const QString& inicial);
    QString IniciaPlanta(const QString& inicial, bool multi = false);
    // OK with a unit listed fills the outputs and answers true; Cancel puts
    // the initial value into razao, leaves the rest and answers false.
    bool IniciaUnidadeEndereco(const QString& inicial, EnderecoUnidade& saida);
    QString IniciaCapitais(const QString& inicial, bool multi = false, const db::SqlCondition& condicao = {});
    QString IniciaCidades(const QString& inicial, bool multi = false, const db::SqlCondition& condicao = {});
    QString IniciaUF(const QString& inicial, bool multi = false);
    QString IniciaMun(const QString& inicial);
    QString IniciaPlaca(const QString& inicial);
    QString IniciaProduto(const QString& inicial);
    QString IniciaProdutoCliente(const QString& cliente, const QString& inicial);

    // --- validators (no window; a message and an empty text when not found) ---
    QString askcad(const QString& codigo);
    QString askFor(const QString& codigo);
    QString askPasta(const QString& codigo);

    // Whether a pick is open now.
    bool emUso() const { return m_emUso; }

    // --- picker state ---
    int ModoAtual = 0;
    QString CodigoSelecionado;
    QString CodigoNomeSelecionado;
    QString CodigoInicial;
    bool SelecaoMultipla = false;
    // What the list builder reads (CondicaoExtra, CondicaoStatusPasta, the
    // account sector, the product client, ContextoDecisao).
    EstadoEntrada Estado;
    // Set by callers before an entry point: the next pick's title, the
    // decision list's context word (kept).
    QString TituloForcado;
    QString& ContextoDecisao = Estado.ContextoDecisao;
    // Marking memory: keys marked before a new search, the check columns'
    // indexes, the column last clicked, forced marking of a single code.
    QStringList CodigosMarcados;
    QList<int> ColunasCheck;
    int ColunaClicada = -1;
    bool RemarcaForcada = false;

    // --- marking ---
    void MarcaCodigos(const QString& lista);
    void InverteMarcacao(bool shift, bool ctrl);
    void AtualizaMarcacao();
    void ListaColunasCheck();
    // Whether a row of the list (record-set row) is marked.
    bool marcada(int linha) const;
    // The keys of the marked rows in grid order.
    QVariantList chavesMarcadas() const;

    // --- controls (objectName as named) ---
    QFrame* pnSelecao;
    QToolButton* Sb_MarcaTodos;
    QToolButton* Sb_DesmarcaTodos;
    QToolButton* SB_Inverter_Selecao;
    Grid* cxGridEntrada;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QFrame* Bevel1;
    QLabel* Label1;
    QComboBox* indiceB;
    QLabel* Label2;
    QLineEdit* Edit1;
    QPushButton* SpeedButton9;
    QPushButton* btn_LimparProcurarPor;
    QLabel* Label3;
    QLineEdit* Edit2;
    QLabel* Label4;
    QLineEdit* Edit3;
    QLabel* Label5;
    QLineEdit* Edit4;
    QPushButton* btn_LimparCamposNomeRazao;
    QLabel* lblUnidade;
    QComboBox* cmbUnidade;
    QPushButton* btnUnidade;
    QLabel* lblSetor;
    QComboBox* cmbSetor;
    QPushButton* btnSetor;
    QLabel* Lbl_Consulta_Livre;
    QLineEdit* edt_consulta_livre;
    QFrame* pnlStatus;
    QLabel* Lbl_Status;
    QComboBox* Cbx_Status;
    db::RecordSet* Tabela;
    db::RecordSet* qryUnidade;
    QTimer* Timer;

    // --- handlers ---
    void BitBtn1Click();
    virtual void SpeedButton9Click();
    void Edit1Change();
    void Edit2Change();
    void btn_LimparProcurarPorClick();
    void btn_LimparCamposNomeRazaoClick();
    void btnUnidadeClick();
    void btnSetorClick();
    void Cbx_StatusClick();
    void TimerTimer();
    void cxGridEntradaDBTableViewDblClick();
    void cxGridEntradaDBTableViewKeyDown();
    void Sb_MarcaTodosClick();
    virtual void Sb_DesmarcaTodosClick();
    void SB_Inverter_SelecaoClick();
    void ColCheckPropertiesEditValueChanged(const QModelIndex& celula);

protected:
    // A pick in progress: marks the window in use, and returns it to its
    // default state when the call ends, however it ends.
    class Chamada {
    public:
        explicit Chamada(TForm_entrcad& f);
        ~Chamada();
        Chamada(const Chamada&) = delete;
        Chamada& operator=(const Chamada&) = delete;

    private:
        TForm_entrcad& m_f;
    };
    bool recusaChamada();
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormShow();
    void FormClose();
    void LimpaCamposPesquisa();
    // The code-table set-up (labels, initial value in the code box).
    void preparaTabelaCodigos(const QString& inicial);
    // Lists a mode through the builder into Tabela.
    void monta(int modo, const QString& valor1 = {}, const QString& valor2 = {}, const QString& texto1 = {},
               const QString& texto2 = {});
    // Shows a statement of the entry point's own; propria: "P" lists it again
    // (otherwise "P" lists the mode through the builder).
    void abreLista(int modo, const QString& sql, const db::Params& params, const QString& chave, bool propria);
    void AtualizaGrid(const QString& chave);
    void posiciona(const QString& valor, bool exato = false);
    // Positions on the value once the window is shown (after its sorting).
    void posicionaAoMostrar(const QString& valor, bool exato = false);
    void habilitaMarcacao(bool multi, bool mostraBarra = true);
    void filtroAtivoGrid();
    void filtroUnidadeClientes();
    void preparaPastas(const QString& cliente);
    void preparaContas(const QString& cliente);
    Roteiro contrato(int modo, const QString& cliente, const QString& inicial, bool multi);
    // The window's search boxes as the builder reads them.
    CaixasEntrada caixas() const;
    // Shows the window modally; true when it closed with OK.
    bool executa(const QString& titulo);
    QString resultado(bool ok, const QString& inicial, bool limpaNoCancelar) const;
    QString codigoTabela(const QString& inicial, bool multi, int modo, const QString& titulo,
                         const std::function<void()>& ajuste = {});
    QString escolheCom(const QString& inicial, const Roteiro& r);
    void restricaoClientes(const QString& resultado);
    // The column OK reads; the list's Nome column, when it has one.
    virtual QString colunaChave() const;
    // Fills the result from the current row or the marked rows; false when
    // nothing was chosen with marking on.
    bool colheResultado();
    QVariant valorLinha(int linha, const QString& coluna) const;
    int linhaAtual() const;
    void marca(const QModelIndexList& linhas, bool marcar);
    void sincronizaSelecao();
    void lembraMarcados();
    void esqueceDesmarcados(const QModelIndexList& linhas);
    db::RecordSet* fonte() const;
    void usaFonte(db::RecordSet* rs);
    void carregaUnidades();
    void carregaSetores();
    // Status condition of the status-filtered folder pick from the box.
    void montaCondicaoStatusPasta();
    QString validaPrimeiraLinha(int modo, const QString& codigo, const std::function<QString(db::RecordSet&)>& achado);

    // The grid reacts to double click, Enter and clicks (the contact picker
    // marks only through the check column and the bar).
    bool m_eventosGrade = true;
    bool m_emUso = false;
    bool m_filtroStatusPasta = false;
    ConsultaEntrada m_consulta;
    QString m_chaveGrade = QStringLiteral("Codigo");
    int m_limite = 0;
    int m_tipoFormulario = 0;
    bool m_listaPropria = false;
    QString m_posicao;
    bool m_posicaoExata = false;
    db::RecordSetModel* m_modeloTabela = nullptr;
    db::RecordSetModel* m_modeloUnidade = nullptr;
    db::RecordSet* m_fonte = nullptr;
    bool m_timerCor = false;
    // The column of OK and Cancel (descendants add below them).
    QVBoxLayout* m_colunaBotoes = nullptr;
};

// The program's picker (made on first use when the main window made none).
TForm_entrcad& Form_entrcad();
// Makes the program's picker under the main window.
TForm_entrcad* criaForm_entrcad(QWidget* parent);

} // namespace lavrix::ui_common
