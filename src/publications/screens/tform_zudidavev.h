#pragma once
// "Busca Movimentações Processuais": the screen through which court
// publications enter the folders. The user picks a layout, reads a provider
// file into the work table (or the Data Venia table), sees which folder each
// publication belongs to and which were already imported, ignored or
// discarded, and turns the chosen rows into folder movements.
#include "publications/rules/gradetratamento.h"
#include "publications/rules/importacaopublicacoes.h"
#include "publications/rules/marcaspublicacao.h"
#include "publications/rules/tratapublicacoes.h"

#include <QHash>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::publications {

class PainelDistribuicao;
class PainelLogRodOdu;
class PainelPesquisaPublicacoes;
class PainelProvedores;
class PainelTextoPublicacao;

class TForm_Zudidavev : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Zudidavev(QWidget* parent = nullptr);
    ~TForm_Zudidavev() override;

    // The search of the "Publicações" tab, which its search screen installs;
    // until then the RodOdu question only shows the tab.
    using PesquisaPublicacoes = std::function<void(TForm_Zudidavev&)>;
    static void instalaPesquisaPublicacoes(PesquisaPublicacoes pesquisa);

    // --- operations offered to the other parts of the screen ---
    void GravaLogConfiguracao(int layout, const QString& itemLayout);
    void CarregaListaPublicadores();
    void MarcaPublicador(const QString& nome);
    QString PublicadoresMarcados() const;
    void AtualizaTelaPublicador();

    // --- state ---
    const QString& VersaoArquivo() const { return m_versaoArquivo; }
    const QString& DescricaoLayout() const { return m_descricaoLayout; }
    int layout() const;
    QString itemLayout() const;
    QString itemVersaoRodOdu() const;
    bool insMovAdvUsu() const { return m_insMovAdvUsu; }
    db::RecordSet* trabalho() const { return qryMoviment_RovOzuz; }
    db::RecordSet* dataVenia() const { return qryDatav; }
    ui_common::Grid* gridTrabalho() const { return gridRovOzuz; }

    // --- handlers (the buttons' and choices') ---
    void CarregaLayout(int indice);
    void EscolheArquivo(const QString& caminho);
    void BtnBuscaClick();
    void BtnImportarClick();
    void BtnInserieMovmClick();
    void Button1Click();
    void BtnNovoPrazoClick();
    void BtnImprimeClick();
    void BtnSalvaPadraoClick();
    void BtnSalvarLogClick();
    // The providers' web-service imports.
    void Btn_Importar_SnapClick();
    void Btn_Importar_AASPClick();
    void Btn_Importar_PublOnlineClick();
    void Btn_Importar_KurierClick();
    void btnRodOduWSNovoClick();
    void Btn_Importar_AdviseClick();
    void Chq_AASP_HomologClick();
    void Rdg_Busca_Pub_KurierClick();
    // The last raw provider answer saved.
    const QString& ArquivoPublicador() const { return m_arquivoPublicador; }
    // The older RodOdu tabs.
    void BtnTrataPendPubRodOduClick();

    // --- treatment of stored publications ---
    // Loads the publications of the ids (comma list) or, without ids, the
    // untreated ones of the range into the treatment grid.
    void TrataPublicacoes(const QString& ids, const QDateTime& de, const QDateTime& ate);
    void Btn_Tratar_PublicacaoClick();
    void SB_Tratar_Pub_PendentesClick();
    void MontaListasMarcacao();
    void AtualizaLegendaSelecionadas();
    void AtualizaLegendaRegistro(int sequencial);
    const ListasMarcacao& listasMarcacao() const { return m_listas; }
    ExibicaoTratamento& exibicao() { return m_exibicao; }
    // Re-applies the hidden rows of the treatment grid and the read-only tabs.
    void AplicaFiltroTratamento();
    // The marks.
    void BtnPublicacaoIgnoradaClick();
    void BtnPublicacaoDesprezadaClick();
    void Btn_Pub_Nao_TratadaClick();
    void Btn_Audit_ImportRodOduClick();
    void SpeedButton95Click();
    void ButtonGridDecisaoClick();
    void ButtonGridAbrirPastaClick();
    void ButtonGridProcessoPublicacaoAcao();
    // The "Publicações" tab.
    void Btn_Pesquisa_PublicacoesClick();
    void cxGridDBPublicadoresDblClick();
    void SB_Pub_Duplicadas_AbaClick();
    void SB_Pub_DuplicadasClick();
    // The text panel.
    void SB_ZoomIn_FontClick();
    void SB_ZoomOut_FontClick();
    void SB_Salvar_Texto_PubClick(const QString& caminho = {});
    void SB_Pesquisa_TextoClick();
    void SetTextoPesquisa();
    // Corrections.
    void BtnMostrarClienteClick();
    void SB_PastaProcessoClick();
    void BtnAlterarProcessoClick();
    void BtnAlterarOutraParteClick();
    void BtnCadastrarPastasClick();
    void BtnCadastrarPastasDistribuicaoClick();
    bool CarregaDistribuicoesKurier();
    db::RecordSet* publicacoes() const { return qryPublicadores; }
    ui_common::Grid* gridPublicacoes() const { return cxGridDBPublicadores; }
    db::RecordSet* distribuicoes() const;
    ui_common::Grid* gridDistribuicoes() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaTela();
    QWidget* montaOperacao();
    QWidget* montaTrabalho();
    QWidget* montaDataVenia();
    QWidget* montaPublicacoes();
    void primeiraExibicao();
    void mostraAba(QWidget* aba, bool visivel);
    bool abaVisivel(QWidget* aba) const;
    void abreTrabalho();
    void abreDataVenia();
    void importaTexto(const QString& caminho, int layoutImportacao, const QList<QStringList>* camposInfoCons);
    OpcoesImportacao opcoes(int layoutImportacao) const;
    void fechaTabelas();
    QList<int> sequenciaisEscolhidos() const;
    QList<qint64> idsPublicacoesEscolhidas() const;
    EstadoLinhaTratamento estadoLinha(int linha) const;
    int linhaDoSequencial(int sequencial) const;
    void configuraColunasTrabalho(ui_common::Grid* grade);
    void atualizaInformacoes();
    void reabreTrabalho(const QList<int>& escolhidos);
    ContextoMarcas contextoMarcas() const;
    // One of the two row marks (ignore, discard): its test, in-progress flag,
    // texts and the two writes.
    struct MarcaPublicacao {
        std::function<bool(const EstadoLinhaTratamento&)> marcada;
        bool& emAndamento;
        QString perguntaRetirar, somenteUm, aguardeRetirar, perguntaMarcar, tituloMarcar, aguardeMarcar;
        std::function<ResultadoMarcas(db::Database&, int, const ContextoMarcas&)> retira;
        std::function<ResultadoMarcas(db::Database&, const QList<int>&, const ContextoMarcas&)> marca;
    };
    void marcaOuRetira(const MarcaPublicacao& m);
    QWidget* montaTratamento();
    void mostraAviso(const AvisoImportacao& aviso);
    void atualizaBotoesLinha();
    bool retiraZeros() const;

    // Operação
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabOperacao = nullptr;
    QWidget* TabVerDataVenia = nullptr;
    QWidget* TabVer = nullptr;
    QWidget* TabDetalhes = nullptr;
    QWidget* TabDistribuicao = nullptr;
    QWidget* TabRodOduPendentes = nullptr;
    QWidget* TabRodOduLog = nullptr;
    QWidget* TabPublicacoes = nullptr;
    QHash<QWidget*, QString> m_titulosAbas;
    QList<QWidget*> m_ordemAbas;

    QComboBox* Cb_Layout = nullptr;
    QToolButton* BtnSalvaPadrao = nullptr;
    QComboBox* Cb_LayoutRododu = nullptr;
    QLineEdit* Edt_Path = nullptr;
    QToolButton* SB_Arquivo = nullptr;
    QGroupBox* GrpOpcoes = nullptr;
    QCheckBox* Chk_RetiraZero = nullptr;
    QCheckBox* Chk_MostraAbaDetalhes = nullptr;
    QPushButton* BtnBusca = nullptr;
    QPushButton* BtnImportar = nullptr;
    QPlainTextEdit* Memo_Log = nullptr;
    QPushButton* BtnSalvarLog = nullptr;
    QLabel* Lbl_Aguarde = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // The providers' groups.
    PainelProvedores* m_provedores = nullptr;

    // Work table
    db::RecordSet* qryMoviment_RovOzuz = nullptr;
    ui_common::Grid* gridRovOzuz = nullptr;
    QWidget* Pnl_Rodape = nullptr;
    QPushButton* BtnInserieMovm = nullptr;
    QPushButton* BtnNovoPrazo = nullptr;
    QPushButton* BtnImprime = nullptr;
    QLabel* Lbl_Legenda = nullptr;
    QCheckBox* Chq_Mostrar_Detalhes_Publicacoes = nullptr;
    QPlainTextEdit* DBMemo_Pub = nullptr;  // the text panel's editor
    QTabWidget* PageControl2 = nullptr;
    QWidget* tbsTratamento = nullptr;
    QList<QPair<QWidget*, ui_common::Grid*>> m_abasLeitura; // the four read-only tabs
    QGroupBox* GrpLegenda = nullptr;
    QGroupBox* GrpInformacoes = nullptr;
    QHash<QString, QLabel*> m_informacoes;
    QCheckBox* Chk_Exibir_Importados = nullptr;
    QCheckBox* Chk_Exibir_Ignorados = nullptr;
    QCheckBox* Chk_Exibir_Desprezados = nullptr;
    QCheckBox* Chk_Exibir_Duplicados = nullptr;
    QPushButton* BtnPublicacaoIgnorada = nullptr;
    QPushButton* BtnPublicacaoDesprezada = nullptr;
    QPushButton* SpeedButton95 = nullptr;
    QPushButton* SB_Pub_Duplicadas = nullptr;
    QPushButton* BtnMostrarCliente = nullptr;
    QPushButton* BtnCadastrarPastas = nullptr;
    QLineEdit* Edt_PastaProcesso = nullptr;
    QToolButton* SB_PastaProcesso = nullptr;
    QPushButton* BtnAlterarProcesso = nullptr;
    QPushButton* BtnAlterarOutraParte = nullptr;
    PainelTextoPublicacao* m_textoPublicacao = nullptr;
    QCheckBox* ChqBuscaSimples = nullptr;
    ListasMarcacao m_listas;
    ExibicaoTratamento m_exibicao;

    // Data Venia
    db::RecordSet* qryDatav = nullptr;
    ui_common::Grid* gridDatav = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BtnNaoMostrarCliente = nullptr;

    // Details, publications
    QPlainTextEdit* Memo_Detalhes = nullptr;
    PainelPesquisaPublicacoes* m_pesquisa = nullptr;
    db::RecordSet* qryPublicadores = nullptr;
    ui_common::Grid* cxGridDBPublicadores = nullptr;
    QPlainTextEdit* DBMem_Texto_Pub = nullptr;
    // Distribution
    PainelDistribuicao* m_distribuicao = nullptr;

    QString m_sufixoTabela;
    QString m_versaoArquivo;
    QString m_descricaoLayout;
    bool m_insMovAdvUsu = false;
    bool m_integracaoRodOdu = false;
    bool m_mostrado = false;
    bool m_aplicandoLayout = false;
    QString m_arquivoPublicador;

    // The web-service imports share the start and the end.
    void iniciaImportacao(QPushButton* botao);
    void terminaImportacao(QPushButton* botao, int quantidade);
    // The web-service import of the provider of the layout, its fields checked.
    void importaDoProvedor(int layoutProvedor);
    // The RodOdu Services tabs.
    PainelLogRodOdu* m_rodOduPendentes = nullptr;
    PainelLogRodOdu* m_rodOduLog = nullptr;
};

} // namespace lavrix::publications
