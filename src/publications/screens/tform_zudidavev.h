#pragma once
// "Busca Movimentações Processuais": the screen through which court
// publications enter the folders. The user picks a layout, reads a provider
// file into the work table (or the Data Venia table), sees which folder each
// publication belongs to and which were already imported, ignored or
// discarded, and turns the chosen rows into folder movements.
#include "publications/importacaopublicacoes.h"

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

class TForm_Zudidavev : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Zudidavev(QWidget* parent = nullptr);
    ~TForm_Zudidavev() override;

    // The provider buttons of the "Operação" tab act through the actions the
    // providers' subsystems install (by layout index); without one the user
    // is told the function is not available.
    using AcaoProvedor = std::function<void(TForm_Zudidavev&)>;
    static void instalaAcaoProvedor(int layout, AcaoProvedor acao);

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

    QGroupBox* GrpRodOdu = nullptr;
    QLineEdit* Edt_RodOduUsuario = nullptr;
    QLineEdit* Edt_RodOduSenha = nullptr;
    QLineEdit* Edt_RodOduGrupo = nullptr;
    QCheckBox* Chk_RodOduAbrirXML = nullptr;
    QComboBox* Rg_RodOduBusca = nullptr;
    QWidget* Pnl_RodOduDatas = nullptr;
    QDateEdit* Dt_RodOduIni = nullptr;
    QDateEdit* Dt_RodOduFim = nullptr;
    QPushButton* BtnRodOduWS = nullptr;
    QToolButton* BtnAjudaRodOdu = nullptr;
    QPushButton* BtnAuditoriaRodOdu = nullptr;

    QGroupBox* GrpAASP = nullptr;
    QLineEdit* Edt_AASPChave = nullptr;
    QLineEdit* Edt_AASPAssociado = nullptr;
    QDateEdit* Dt_AASP = nullptr;
    QCheckBox* Chk_Homologacao = nullptr;
    QCheckBox* Chk_NaoConsultadas = nullptr;
    QPushButton* BtnAASP = nullptr;

    QGroupBox* GrpKurier = nullptr;
    QLineEdit* Edt_KurierUsuario = nullptr;
    QLineEdit* Edt_KurierSenha = nullptr;
    QComboBox* Cb_KurierBusca = nullptr;
    QDateEdit* Dt_Kurier = nullptr;
    QPushButton* BtnKurier = nullptr;

    QGroupBox* GrpPubOnline = nullptr;
    QLineEdit* Edt_PubOnlineHash = nullptr;
    QDateEdit* Dt_PubOnline = nullptr;
    QPushButton* BtnPubOnline = nullptr;

    QGroupBox* GrpAdvise = nullptr;
    QLineEdit* Edt_AdviseUsuario = nullptr;
    QLineEdit* Edt_AdviseSenha = nullptr;
    QLineEdit* Edt_AdviseGrupo = nullptr;
    QComboBox* Cb_AdviseBusca = nullptr;
    QDateEdit* Dt_AdviseIni = nullptr;
    QDateEdit* Dt_AdviseFim = nullptr;
    QPushButton* BtnAdvise = nullptr;
    QToolButton* BtnAjudaAdvise = nullptr;
    QToolButton* BtnAjudaAdvisePeriodo = nullptr;

    QGroupBox* GrpSnap = nullptr;
    QLineEdit* Edt_SnapUsuario = nullptr;
    QLineEdit* Edt_SnapSenha = nullptr;
    QDateEdit* Dt_SnapIni = nullptr;
    QDateEdit* Dt_SnapFim = nullptr;
    QPushButton* BtnSnap = nullptr;

    // Work table
    db::RecordSet* qryMoviment_RovOzuz = nullptr;
    ui_common::Grid* gridRovOzuz = nullptr;
    QWidget* Pnl_Rodape = nullptr;
    QPushButton* BtnInserieMovm = nullptr;
    QPushButton* BtnNovoPrazo = nullptr;
    QPushButton* BtnImprime = nullptr;
    QLabel* Lbl_Legenda = nullptr;
    QCheckBox* Chq_Mostrar_Detalhes_Publicacoes = nullptr;
    QPlainTextEdit* DBMemo_Pub = nullptr;

    // Data Venia
    db::RecordSet* qryDatav = nullptr;
    ui_common::Grid* gridDatav = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BtnNaoMostrarCliente = nullptr;

    // Details, publications
    QPlainTextEdit* Memo_Detalhes = nullptr;
    QListWidget* ListaPublicadores = nullptr;
    QWidget* Pnl_Pendentes = nullptr;
    QDateEdit* Dt_PendentesIni = nullptr;
    QDateEdit* Dt_PendentesFim = nullptr;

    QString m_sufixoTabela;
    QString m_versaoArquivo;
    QString m_descricaoLayout;
    bool m_insMovAdvUsu = false;
    bool m_integracaoRodOdu = false;
    bool m_mostrado = false;
    bool m_aplicandoLayout = false;
};

} // namespace lavrix::publications
