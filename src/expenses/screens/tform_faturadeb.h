#pragma once
// TForm_FaturaDeb ("Fatura Reembolso de Despesas"): the billable expenses of
// a client (or of an economic group) found and listed with their values,
// their invoice figures computed by "&Ver Fatura", and their PDF receipts
// merged for the client. Mode 1 is the plain screen, mode 9 the billing
// central's step. One instance lives at a time (the menu keeps the rule).
#include "billing/rules/exportacaofichas.h"
#include "expenses/data/faturadebites.h"
#include "expenses/data/geracaofaturadebdados.h"
#include "expenses/rules/ajustefaturadeb.h"
#include "expenses/services/documentosdebite.h"
#include "expenses/services/gerarpdfunificado.h"
#include "expenses/services/unificacaopdf.h"

#include "ui_common/telapassocentral.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QToolButton;

namespace lavrix::ui_common {
class Grid;
}
namespace lavrix::billing {
class PainelExportaFichas;
}

namespace lavrix::expenses {

class PainelFiltrosFaturaDeb;
class PainelCancelaFaturaDeb;

class TForm_FaturaDeb : public QWidget, public ui_common::TelaPassoCentral {
    Q_OBJECT
public:
    explicit TForm_FaturaDeb(QWidget* parent);

    // False when the user may not invoice (the screen is then discarded).
    bool inicia(int modo);
    // The billing central's row: the filled search, balance mode, then mode 9.
    bool iniciaCentral(const ui_common::DadosPassoCentral& d) override;

    // "&Procurar".
    void SpeedButton3Click();
    // "&Ver Fatura".
    void BitBtn1Click();
    // The list of billable expenses as the filters and the restriction ask.
    void MontaPesquisa();
    // Keeps these numbers as the restriction and reads the list again with
    // it (the selection dialog, the marked rows); the actions follow the list.
    void RestringeDebitesSelecionados(const QList<int>& numeros);
    // The list and the groups closed; "&Gerar CPR", "&Ver Fatura" and the
    // two selection buttons disabled. Every filter and option change calls it.
    void FechaTabelas();
    void Zeratotais();
    // The listed expenses are not all of the first one's unit.
    bool UnidadesDiferentes() const;
    // The marked rows' numbers; empty unless more than one is marked.
    QList<int> NumerosSelecionados() const;
    // Called by "&OK" in central mode: the central refreshes its grid.
    void defineAtualizaCentral(std::function<void()> atualiza) { m_atualizaCentral = std::move(atualiza); }

    // The closing steps of a generation: the groups closed, the list read
    // again without the restriction (the invoiced expenses leave it),
    // "&Procurar" enabled and the invoice number cleared.
    void FechaGeracao();
    // The invoiced expenses of an issued invoice (of the client when given)
    // replace the list.
    void ListaFaturaEmitida(const QString& numero, const QString& cliente);
    // The list was read (and not closed since).
    bool listaAberta() const { return m_listaAberta; }
    // The list read again with the page's filters; "&Gerar CPR" disabled.
    void RefazPesquisa();
    // The list's current expense (the grid's current row, else the first).
    const DebiteFatura* debiteAtual() const;
    const AjusteFaturaDeb& ajuste() const { return m_ajuste; }
    UnificacaoPDF& unificacao() { return *m_unificacao; }
    // "Faturar para outro cliente" is shown and checked.
    bool paraOutroCliente() const;
    // The client every group takes (another client or the group's), else empty.
    QString clienteConstante() const;

    const std::vector<DebiteFatura>& debites() const { return m_debites; }
    const std::vector<GrupoFaturaDeb>& grupos() const { return m_grupos; }
    const std::vector<DocumentoDebite>& documentos() const { return m_documentos; }
    // The documents of the listed expenses (tform_faturadeb_ged.cpp).
    // "GED" (print): every document on the default queue, or opened under
    // ClienteCloud; the unified file first, standing for the PDFs.
    void BTimpgedClick();
    // "GED" (mail): one message in the mail screen with the invoice (under
    // IncluirFaturaDebiteEmail), the unified file and the other documents.
    void BtemailgedClick();
    // "Unificar GEDs de PDF ": the unified file deleted, or merged again.
    void chkUnificaPDFsClick();
    // "Usar debites do GED": the list closed; the unify box follows it.
    void CkUsagedClick();
    // The grid's "GED": the document store on the current expense.
    void BtGedClick();
    // "Visualização dos arquivos GED": the viewer on the current expense.
    void SB_Visualizacao_GEDClick();
    // The grid's "GED " caption with the current expense's document count.
    void AtualizaBotaoGED();
    // "Faturas" under GED_PathWorkPlace.
    QString pastaFaturas() const;
    // The unified file when "Unificar GEDs de PDF " is checked and it exists.
    QString arquivoUnificado() const;

    // The cover totals of the last "&Ver Fatura" (by client account).
    const std::vector<TotalCapaDeb>& totaisCapa() const { return m_capa; }
    CriteriosFaturaDeb criterios() const;
    AmbienteFaturaDeb ambiente() const;

    // Screen state.
    bool ModoCentral = false;
    QDate DataCentral;
    QString ContratoCentral;
    QString ClienteCentral;
    QString UnidadeCentral;
    bool FaturaPorSaldo = false;
    Currency SaldoDisponivel;
    QString ContaSaldo;
    Currency ValorFaturasAbertas;
    QString AvisoFaturasAbertas;  // the central's open-invoices note, for the invoice text
    QList<int> DebitesPagosConta;
    QList<int> NumerosRestritos;
    QString NumerosListados;
    QString UnidadeRodape;
    QString UnidadeFatura;        // the unit chosen for the invoice being generated
    bool AgrupaCentral = false;   // the central's "Agrupar faturas por numero "
    qint64 NumeroFaturaAgrupada = 0;
    bool MultiMoeda = false;
    bool GEDViaServico = false;
    int QtdPDFs = 0;
    Currency ValorLiquidoMoeda;
    Currency TotalBruto;
    Currency ValorDesconto;
    Currency TaxaConversao = Currency(1);
    QString NumeroFatura;
    QString TipoDocFatura;
    std::optional<TextosFaturaDeb> TextosOriginais; // read by the issued-invoice search
    billing::ArquivoTransferenciaFichas ArquivoTransferencia{
        {QStringLiteral("O arquivo ja existe e contem dados, deseja apagar os  dados?"), QStringLiteral(" nao pode ser aberta")}};

    PainelFiltrosFaturaDeb* filtros;
    PainelCancelaFaturaDeb* cancela;
    billing::PainelExportaFichas* exporta;
    QTabWidget* PageControl1;
    ui_common::Grid* DBGrid1;
    ui_common::Grid* DBGrid2;
    QToolButton* SpeedButton3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QToolButton* SpeedButton4; // "R"
    QToolButton* SpeedButton5; // "F"
    QPushButton* BtAbrir;
    QToolButton* BTimpged; // "GED" (print)
    QToolButton* Btemailged; // "GED" (mail)
    QToolButton* BtGed;         // the grid's "GED " + count
    QToolButton* SB_Visualizacao_GED;
    QPushButton* BtMultiSelecao;
    QPushButton* BtAguardDocumentos; // "Selecionar Debites \ Aguardando Documentos"
    QComboBox* DBLookupComboBox15;
    QCheckBox* Conv;
    QCheckBox* ConvTbCpr;
    QComboBox* dblMoeda;
    QLineEdit* edtDataCambio;
    QWidget* GroupBox4;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit1;
    QLineEdit* Edit6;
    QLineEdit* Edit5;
    QLineEdit* Edit8;
    QLineEdit* edtNossoNumero;
    QComboBox* CBTipoFatura;
    QCheckBox* cbExibeNumero;
    QCheckBox* cbIdentCliente;
    QCheckBox* chkFrenteVerso; // "Imprime Frente/Verso?": the Merrow summary on both sides
    QCheckBox* cbTextosOriginais;
    QPushButton* BtOk;
    QLabel* StatusBar1Panel1;
    QLabel* StatusBar1Panel2;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void montaTela();
    QWidget* montaPaginaFatura();
    QWidget* montaFatura(QWidget* pai);
    void ligaTela();
    void FormCreate();
    void FormShow();
    void mostraDebites();
    void mostraGrupos();
    void habilitaAcoes(bool comDebites);
    void unificaPDFs();
    OpcoesValoresDeb opcoesValores() const;
    void ligaPaginas();

    AjusteFaturaDeb m_ajuste;
    bool m_mostrada = false;
    bool m_listaAberta = false;
    bool m_transConta = false;
    std::vector<DebiteFatura> m_debites;
    std::vector<GrupoFaturaDeb> m_grupos;
    std::vector<DocumentoDebite> m_documentos;
    std::vector<TotalCapaDeb> m_capa;
    QStandardItemModel* m_modelo;
    QStandardItemModel* m_modeloGrupos;
    UnificacaoPDF* m_unificacao;
    PDFUnificado m_pdf;
    PastasCopiasDeb m_copias;
    std::function<void()> m_atualizaCentral;
};

} // namespace lavrix::expenses
