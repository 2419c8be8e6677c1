#pragma once
// TForm_ficha ("Ficha Tempo/Tarefas"): the time-sheet screen. The search
// tab with the result grid, the data tab of one entry and the list tab of
// list mode; the life of one entry (insert, edit, save, cancel, delete)
// goes through the save service. The entry points are the ones the main
// menu, the folder screens, the client registry and the consultive screen
// ask for.
#include "timesheets/rules/camposdados.h"
#include "timesheets/rules/camposficha.h"
#include "timesheets/rules/fichaobrigatoria.h"
#include "timesheets/rules/gravacaoficha.h"
#include "timesheets/rules/novaficha.h"
#include "timesheets/rules/revisaoficha.h"

#include "ui_common/telafichatornel.h"
#include "ui_common/telaslancamentocliente.h"
#include "ui_common/telaslancamentopasta.h"

#include <QWidget>
#include <optional>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::timesheets {

class ModeloFichas;
class PainelControleFicha;
class PainelDadosFicha;
class PainelImpressaoFicha;
class PainelListaFicha;
class PainelPesquisaFicha;
class TForm_revisaFT;
struct OpcoesImpressaoFicha;

class TForm_ficha : public QWidget,
                    public ui_common::TelaFichaPasta,
                    public ui_common::TelaFichaContato,
                    public ui_common::TelaComEntrada,
                    public ui_common::TelaFichaTornel {
    Q_OBJECT
public:
    enum class Modo { Navegando, Inserindo, Editando };

    explicit TForm_ficha(QWidget* parent = nullptr);
    ~TForm_ficha() override;

    // Entry points.
    void inicia(int modoLista, bool entradaUnica);
    void abreext();
    void iniciaPasta(const ui_common::EntradaFichaPasta& e) override;
    void iniciaPasta_ContCli(const ui_common::LancamentoDeContato& l) override;
    void iniciaTornel(const QString& tempo, const QString& data, const QString& descricao) override;
    void InsereAutomatico();
    void revisao();
    void DBEdit1Exit();
    void VerificaCliente() override { DBEdit1Exit(); }
    void FocaClienteTempo() override;
    void ProcuraFicha(int numero) override;
    void HabilitaEscolhaPasta() override;
    void entra(const QString& entrada) override;
    // Runs an entry text ("inicia(0, 0);InsereAutomatico", "ProcuraNumero(12)",
    // "iniciaPasta(...)"); false when the opening was abandoned.
    bool executaEntrada(const QString& entrada);

    // The obligatory entry: leaving is refused while the entry is unsaved.
    void setProibeSair(bool on) { m_proibeSair = on; }
    EstadoObrigatoria estadoObrigatoria() const { return m_estadoObrigatoria; }
    // The entry under way is an obligatory one (the launchers of the folder
    // screens): saving or cancelling it ends the pending state.
    void marcaObrigatoria() { m_estadoObrigatoria = EstadoObrigatoria::Pendente; }
    // Whether the obligatory entry ended stored (not cancelled).
    bool obrigatoriaGravada() const { return m_obrigatoriaGravada; }

    // Buttons.
    void Inserir();
    bool Gravar();
    void OK();
    void Cancelar();
    void Apagar();
    void Pesquisar();

    Modo modo() const { return m_modo; }
    const std::optional<FichaTempo>& fichaLida() const { return m_lida; }
    ModeloFichas* modelo() const { return m_modelo; }
    ui_common::Grid* grade() const { return m_grade; }
    // Whether the current result spans more than one business unit (listings).
    bool variasUnidades() const;
    QString unidadePesquisa() const { return m_unidadePesquisa; }
    PainelListaFicha* lista() const { return m_lista; }
    // The hosted review window (nullptr until the host enters review mode)
    // and the review state handed to it.
    TForm_revisaFT* revisaFT() const { return m_revisaFT; }
    const EstadoRevisao& estadoRevisao() const { return m_estadoRevisao; }
    // The print options the listings read.
    OpcoesImpressaoFicha opcoesImpressao() const;
    FiltroFichas filtroPesquisa() const;
    // The unit chosen for a listing's footer, kept until the next save.
    QString unidadeRodape() const { return m_unidadeRodape; }
    void defineUnidadeRodape(const QString& unidade) { m_unidadeRodape = unidade; }
    // The currency chosen for the listings: ValorM and ValorTM are converted
    // to it by the next search (with the parameter MultiplasMoedas).
    void defineMoedaConversao(const QString& moeda) { m_moedaConversao = moeda; }
    // Opens a time calculator for the entry (0 worked time, 1 billable time).
    void abreCalculadora(int alvo);

signals:
    // The obligatory-entry state changed: 11 stored or cancelled, 0 closed.
    void estadoObrigatoriaMudou(int estado);

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void montaBotoes(QWidget* pai);
    void montaGrade();
    void novoRegistro();
    bool salvaPendente();
    void mostraAtual();
    void selecionaNumero(int numero);
    bool iniciaEdicao();
    void defineModo(Modo m);
    void atualizaControles();
    void aposGravar(int numero);
    void retornaDuplicada(const FichaTempo& instantaneo);
    void preencheEntrada(const QString& pasta, const QString& obs, const QDate& data, int movimentacao, const QString& conta,
                         const QString& setor, const QString& advogado, const QString& cliente);
    void mudaObrigatoria(EstadoObrigatoria e);
    void gravaAuditoria(const QString& operacao, const QString& par1, const QString& par2, const FichaTempo& f);
    void atualizaSomas();
    QString setorDoAdvogadoAtual(const QString& argumento) const;
    UsuarioFicha usuario() const;
    ContextoNovaFicha contextoNovaFicha() const;
    // Field handlers (tform_ficha_campos.cpp).
    void ligaCampos();
    FichaTempo digitada() const;
    void aplicaHorasCobraveis(FichaTempo& f) const;
    void horasSairam();
    BloqueioDataFicha bloqueioData() const;
    void aplicaEstadoData();
    void carregaSolicitantes(const QString& cliente);
    void edicaoDaLista();
    void linhaDaListaMudou(int numero, int anterior);
    void aplicaValorSeFaturavel(bool on);
    void aplicaModoGrade(bool simplificado);
    QString nomeBloqueado() const;
    // Data-tab field handlers (tform_ficha_dados.cpp).
    void ligaDados();
    ContextoCamposFicha contextoCampos() const;
    // The entry being typed as a field rule left it.
    void mostraDigitada(const FichaTempo& f, const QString& descricaoPasta);
    bool editaParaEscolher();
    void advogadoSaiu();
    void pastaSaiu();
    void contaSaiu();
    void setorSaiu();
    void escolheClienteDados();
    void escolhePastaDados();
    void escolheContaDados();
    void escolheTipoServicoDados();
    void abrePastaDados();
    void mostraAvisoIdioma(const QString& aviso);
    void shortCodeSaiu();
    void tipoMudou(int tipoF);

    PainelPesquisaFicha* m_pesquisa;
    PainelDadosFicha* m_dados;
    QTabWidget* pcPrincipal;
    QWidget* tsPesquisa;
    QWidget* tsDados;
    QWidget* tsLista;
    ui_common::Grid* m_grade;
    PainelListaFicha* m_lista;
    PainelControleFicha* m_controle;
    ModeloFichas* m_modelo;
    QLabel* lblSomas;
    QPushButton* btnInserir;
    QPushButton* btnGravar;
    QPushButton* btnOK;
    QPushButton* btnCancela;
    QPushButton* btnApagar;
    PainelImpressaoFicha* pnlImpressao;
    QLabel* lblRegistros;
    QAction* m_customizar = nullptr;

    Modo m_modo = Modo::Navegando;
    std::optional<FichaTempo> m_lida; // the current entry as stored
    FichaTempo m_nova;                // the entry being inserted (defaults)
    bool m_iniciada = false;
    bool m_modoLista = false;
    bool m_entradaUnica = false;
    bool m_revisao = false;
    TForm_revisaFT* m_revisaFT = nullptr;
    EstadoRevisao m_estadoRevisao;
    bool m_proibeSair = false;
    bool m_insercaoAutomatica = false;
    bool m_tarefa = false;
    EstadoObrigatoria m_estadoObrigatoria = EstadoObrigatoria::Nenhum;
    bool m_obrigatoriaGravada = false;
    QString m_pastaObrigatoria;
    int m_movObrigatoria = 0;
    FichaLembrada m_ultima;
    QString m_unidadePesquisa;
    int m_numeroAtual = 0;
    QString m_moedaConversao;
    QString m_unidadeRodape;
    QString m_solicitantesDe; // the client whose contacts the requester list holds
};

} // namespace lavrix::timesheets
