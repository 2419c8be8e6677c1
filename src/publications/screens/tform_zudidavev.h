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

class PainelArquivoImportacao;
class PainelDataVenia;
class PainelDistribuicao;
class PainelLogRodOdu;
class PainelPesquisaPublicacoes;
class PainelProvedores;
class PainelPublicacoes;
class PainelTrabalho;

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
    const QString& VersaoArquivo() const;
    const QString& DescricaoLayout() const { return m_descricaoLayout; }
    int layout() const;
    QString itemLayout() const;
    QString itemVersaoRodOdu() const;
    bool insMovAdvUsu() const { return m_insMovAdvUsu; }
    db::RecordSet* trabalho() const;
    db::RecordSet* dataVenia() const;
    ui_common::Grid* gridTrabalho() const;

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
    const ListasMarcacao& listasMarcacao() const;
    ExibicaoTratamento& exibicao();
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
    db::RecordSet* publicacoes() const;
    ui_common::Grid* gridPublicacoes() const;
    db::RecordSet* distribuicoes() const;
    ui_common::Grid* gridDistribuicoes() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaTela();
    QWidget* montaOperacao();
    void primeiraExibicao();
    void mostraAba(QWidget* aba, bool visivel);
    bool abaVisivel(QWidget* aba) const;
    void importaTexto(const QString& caminho, int layoutImportacao, const QList<QStringList>* camposInfoCons);
    OpcoesImportacao opcoes(int layoutImportacao) const;
    void fechaTabelas();
    void mostraAviso(const AvisoImportacao& aviso);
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

    // The file and options part, and its controls the operations read.
    PainelArquivoImportacao* m_arquivo = nullptr;
    QComboBox* Cb_Layout = nullptr;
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

    // The work table and the Data Venia table.
    PainelTrabalho* m_trabalho = nullptr;
    PainelDataVenia* m_dataVenia = nullptr;

    QCheckBox* ChqBuscaSimples = nullptr;

    // Details, publications
    QPlainTextEdit* Memo_Detalhes = nullptr;
    PainelPesquisaPublicacoes* m_pesquisa = nullptr;
    PainelPublicacoes* m_publicacoes = nullptr;
    // Distribution
    PainelDistribuicao* m_distribuicao = nullptr;

    QString m_sufixoTabela;
    QString m_descricaoLayout;
    bool m_insMovAdvUsu = false;
    bool m_integracaoRodOdu = false;
    bool m_mostrado = false;
    QString m_arquivoPublicador;

    // The web-service import of the provider of the layout, its fields checked.
    void importaDoProvedor(int layoutProvedor);
    void mostraPendentesRodOdu();
    // The RodOdu Services tabs.
    PainelLogRodOdu* m_rodOduPendentes = nullptr;
    PainelLogRodOdu* m_rodOduLog = nullptr;
};

} // namespace lavrix::publications
