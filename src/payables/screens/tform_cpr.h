#pragma once
// "Contas a Pagar e Receber": the child window in which payables and
// receivables are searched, shown and worked. This class holds its frame:
// the entries its openers call (a mode, a document, one record, the billing
// central's row), the search tab, the listing with its displayed values and
// footer sums, the record panel and the payments of the current record.
// One window at a time; the two menu items stay disabled while it lives.
#include "payables/data/conversaocpr.h"
#include "payables/rules/edicaocpr.h"
#include "payables/rules/liberacaocpr.h"
#include "payables/rules/valorescpr.h"
#include "payables/rules/verificagravacaocpr.h"
#include "platform/dataset/recordset.h"
#include "platform/report/bandedreport.h"
#include "ui_common/telacpr.h"
#include "ui_common/telapassocentral.h"
#include "ui_common/telaslancamentocliente.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::payables {

class PainelBaixaGradeCPR;
class PainelBoletoNFSeCPR;
class PainelComissoesCPR;
class PainelFaturamentoCPR;
class PainelFichasRateioCPR;
class PainelLiberacaoCPR;
class PainelPesquisaCPR;
class PintorGradeCPR;
class PainelRegistroCPR;

class TForm_cpr : public QWidget,
                  public ui_common::TelaCpr,
                  public ui_common::TelaCprDocumento,
                  public ui_common::TelaCprDocumentoCliente,
                  public ui_common::TelaCprDocumentoNota,
                  public ui_common::TelaCprConta,
                  public ui_common::TelaPassoCentral {
    Q_OBJECT
public:
    explicit TForm_cpr(QWidget* parent = nullptr);
    ~TForm_cpr() override;

    // The open window, or nullptr.
    static TForm_cpr* aberta();

    // The mode as a letter, quoted or not ("P", "\"R\""), or its character
    // code ("82"): "P" payables, "R" receivables, "C" the billing central's
    // receivables. False for a mode it does not know.
    bool Inicia(const QString& modo);
    // FormShow: runs once, when the window is first shown or before the
    // first search an opener asks for.
    void FormShow();
    // "&Procurar".
    void procbClick();
    // The search; with estruturaApenas the empty listing.
    void abrecpr(bool estruturaApenas);

    // The openers' entries.
    void IniciaPesquisa(const QString& modo, const QString& tipoDoc, const QString& numDoc) override;
    void ProcuraDocumento(int modo, const QString& tipoDoc, const QString& numDoc) override;
    void ProcuraDocumentoFornecedor(int modo, const QString& fornecedor, const QString& tipoDoc,
                                    const QString& numDoc) override;
    void ProcuraDocumentoCliente(int modo, const QString& cliente, const QString& numDoc) override;
    void ProcuraDocumentoNota(int modo, const QString& tipoDoc, const QString& numDoc, const QString& numeroNota,
                              bool somenteReceber) override;
    void ProcuraConta(int modo, int cprIdent) override;
    bool iniciaCentral(const ui_common::DadosPassoCentral& dados) override;

    // The handlers of the screen's other half that this half calls; their
    // bodies live in tform_cpr_complementos.cpp.
    void AtualizaPaineisCPR();
    void VerificaStatusBaixas();
    // The apportionment of the current record (modo 0; geral: the general
    // apportionment) or of its current payment (modo 1), through the
    // apportionment dialogs; the list is searched again when it saved.
    void abreRateio(int modo, bool geral);
    // "Rateio por Contratos": the record's split among fee contracts, modeless.
    void abreRateioContrato();
    // "Rateio": the receivable split among the clients of its client's
    // formula; "Rateio FT": one receivable apportioned by time-sheet hours.
    void btnRateioClick();
    void btnRateioFTClick();
    void CarregaDetalhesCPR();
    bool ValidaStateCPR();
    // A receivable cancelled in this edit that its invoicing screen must
    // cancel (it has told the user): the save stops.
    bool CancelamentoPeloFaturamento(const RegistroCPR& r);

    // "F" ("Imprime Fatura"): the current receivable's invoice, the cover
    // and the invoice letter (tform_cpr_fatura.cpp).
    void SpeedButton4Click();
    // "Gerar NF": the selected receivables to the invoice generation
    // screen (tform_cpr_gerarnf.cpp).
    void gerarNFClick();
    // "Comissões" (empty) and "Editar vínculos" (the current record): the
    // commission-link screen, modally; the list is searched again after it.
    void abreVinculosComissao(bool doRegistro);

    // The save of a record (tform_cpr_gravacao.cpp), which every save of the
    // screen goes through: IniciaEdicaoCPR keeps the current record as
    // stored and its value; ContextoGravacao gathers the parameters, the
    // settings row, the profile and the user; GravaCPR runs the checks and
    // completions and writes the record in one transaction. A refusal shows
    // its message and brings its tab forward; the record keeps the user's
    // values. Answers the key saved, or 0.
    std::optional<RegistroCPR> IniciaEdicaoCPR();
    ContextoGravacaoCPR ContextoGravacao(bool inserindo) const;
    int GravaCPR(RegistroCPR& r, bool inserindo);
    // The search again, back on the record (added to the listing when the
    // criteria leave it out).
    void ProcuraNovamente(int ident);
    // "Recalcular" of the retention box: the value at edit start becomes unknown.
    void EsqueceValorInicioEdicao() { m_valorEdicao.reset(); }
    // The three retention buttons (tform_cpr_valores.cpp): "Recalcular"
    // (the save computes them afresh), "Zerar" (saved without retention)
    // and "Força Ret." (computed even for a party that does not retain),
    // each saved through GravaCPR.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // Zera_retencao on the record being edited, remembered for the save's audit row.
    void ZeraRetencaoTela();
    // The audit row "Alt.Cancel" of an edit the user cancels, taken before
    // the cancel and written after it.
    std::function<void()> TcprBeforeCancel();
    // The value fields of the record as the screen holds them.
    CamposValorCPR camposValorTela() const;
    // The exit of a value field: its rule applied to the record.
    void SaidaCampoValor(CampoValorCPR campo, Currency valorNaEntrada);
    // The caption of the barcode label by the document type's TipoTributo.
    void DbEdit1Click();
    // The barcode of the record: 44 digits become its typeable line; the
    // line's description is the edit's hint.
    void AnalisaCodigoBarras();
    // The record panel's own operations (tform_cpr_conta.cpp): "Numerar
    // Geral" / "Numerar Fatura" (the counters "CPR" and "FAT"), the unit
    // cleared and saved at once (nothing without a unit), the contract
    // picker and label, "Expandir Observação".
    void NumeraDocumento(const QString& contador);
    void spUnidadeClick();
    void SpeedButton15Click();
    void MostraDescricaoContrato();
    void SB_Expandir_ObsClick();
    // The record's unit list: its text becomes the record's UnidadeDescricao
    // when a unit is chosen, typed or the list is left; a key typed into the
    // closed list opens it, offering the active units only.
    void DBLookupComboBox5Exit();
    // FormActivate: the window maximised in the work area.
    void FormActivate();
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* SpeedButton15 = nullptr;
    QPushButton* SpeedButton17 = nullptr;
    QPushButton* SB_Expandir_Obs = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

    // The editing of the record (tform_cpr_edicao.cpp): "&Inserir",
    // "&Gravar" (answers whether it saved), "&OK"'s save, "&Cancela",
    // "&Apagar", "&Duplicar", the manual status of "Controle", "In&sere"
    // beside the observation and the panel by state and status.
    void BtInsereClick();
    bool BtGravaClick();
    void BtCancelaClick();
    void BtApagaClick();
    void BtDuplicaClick();
    void StatusBoxChange(int indice);
    void BtnInsereObsClick();
    // F_TemAcesso: false for a record without entry type.
    bool F_TemAcesso(const char* codigoReceber, const char* codigoPagar, bool mensagem) const;
    void CPRSourceStateChange();
    void AjustaEdicaoPorStatus();
    // Opens (true) or closes manual typing of the retention columns; while
    // open, saves keep the typed retentions and the command panel waits
    // (tform_cpr_retencao.cpp).
    void LiberaRet(bool aberta);
    // "Liberar digitação", "Aplicar" and "Cancelar" of the retention box.
    void btnLiberaRetClick();
    void btnAplicaRetClick();
    void btnCancelRetClick();
    // The own-number button of "Cobrança": the bank's next number (Ulmo-BH,
    // Ulmo-SP) or the installation's own; saved at once when the button
    // started the edit.
    void btnNossoNumeroClick();
    // After an apportionment: the search again, on the record when it is
    // still listed, else on the last saved document, type and client.
    void ReposicionaAposRateio(int chave);
    bool digitacaoRetencaoAberta() const { return m_digitacaoRetencao; }
    // What the records are apportioned among, from the settings row at
    // creation (the apportionment among clients' messages).
    const QString& rotuloRateioPlural() const { return m_rotuloRateioPlural; }
    const QString& rotuloRateioSingular() const { return m_rotuloRateioSingular; }
    // The field checks and pickers (tform_cpr_campos.cpp).
    void Trans();
    // BuscaDescricao of the typed client, sector and entry type.
    void BuscaDescricoesCPR();
    void editclienteExit();
    void procbutonClick();
    void DBEdit7Exit();
    void SpeedButton1Click();
    void DBEdit8Exit();
    void SpeedButton2Click();
    void DBEdit5Exit();
    void DBEdit20Exit();
    void ValorBrutoExit();
    void SpeedButton3Click();

    // The approval steps of the tab "Liberação" (tform_cpr_liberacao.cpp)
    // and libera, its buttons by the current record.
    void BtDepClick();
    void BTDirClick();
    void BtRejClick();
    void BTTodosClick();
    void libera();
    PainelLiberacaoCPR* liberacao = nullptr;

    // The payments (tform_cpr_baixa.cpp): "&Baixa" on the current record
    // through the settlement dialog "TForm_Liberapg", "Baixa por &Faixa" and
    // "Baixa por &Seleção" through the batch dialog "TForm_LiberapgFX", and
    // "A&pagar Bx.", which deletes the selected payment (one record) or the
    // last payment of each selected record.
    void BtBaixaClick();
    void BitBtn2Click();
    void BitBtn4Click();
    void BtApagaBaixaClick();
    // Every selected row (the current one without a selection) that has no
    // payment holds one of the statuses.
    bool SelecaoComStatus(const QList<int>& status) const;
    // "Es&tornar Bx.": the payment selected in the payments grid reversed
    // with the typed entry type and date (a reversal row, the record's
    // status and paid amount, in one transaction).
    void BitBtn3Click();
    QWidget* Panelbaixa = nullptr;
    QLineEdit* edtTipolan = nullptr;
    QLineEdit* edtData = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QWidget* pnlDataBase = nullptr;
    QLineEdit* EdtbaixaRunTime = nullptr;
    // The payment selected in the payments grid, typed into (panel
    // "Baixa selecionada"): "Nova baixa" with its defaults from the record
    // (TbaixaAfterInsert), "Gravar baixa" with the checks of TbaixaBeforePost
    // and the save through one transaction, "Cancelar".
    PainelBaixaGradeCPR* edicaoBaixa = nullptr;
    void btnInsereBaixaClick();
    // Answers whether the payment was saved.
    bool btnGravaBaixaClick();
    void btnCancelaBaixaClick();
    // The settlement-date display: an empty disabled edit while the record
    // has no settlement date (none, or on or before 31/12/1950).
    void DBEdit15Change();

    // The sideways steps (tform_cpr_movimentos.cpp): "&Voltar a Dep." (one
    // record or, with "Liberar por faixa", every one listed), "Aguard.
    // câmbio", "&Voltar a Lib.", "A&lterar valor" on the recurring open
    // payables, the release of a payable frozen by a remittance and
    // "Cancelar CPR".
    void BtVoltaClick();
    void btCambioClick();
    void btVoltaLibClick();
    void btnAlterarValorClick();
    void btnDesbloqueiaRemessaClick();
    void btnCancelarCPRClick();
    QPushButton* btnAlterarValor = nullptr;
    QPushButton* btnDesbloqueiaRemessa = nullptr;
    QPushButton* btnCancelarCPR = nullptr;
    QPushButton* BtBaixa = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BtApagaBaixa = nullptr;
    QCheckBox* chkDataBase = nullptr;
    QLineEdit* edtDataBase = nullptr;

    QPushButton* BtGrava = nullptr;
    QPushButton* BtCancela = nullptr;
    QPushButton* BtApaga = nullptr;
    QPushButton* BtDuplica = nullptr;
    QPushButton* BtnInsereObs = nullptr;
    QPushButton* btnLiberaRet = nullptr;
    QPushButton* btnAplicaRet = nullptr;
    QPushButton* btnCancelRet = nullptr;
    QPushButton* btnNossoNumero = nullptr;
    QPushButton* procbuton = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QComboBox* StatusBox = nullptr;
    QLabel* imgCadeado = nullptr;
    QLabel* lblDescCliente = nullptr;
    QLabel* lblDescCentro = nullptr;
    QLabel* lblDescTipolan = nullptr;

    db::RecordSet& cpr() { return Tcpr; }
    db::RecordSet& baixas() { return Tbaixa; }
    bool modoCentral() const { return m_modoCentral; }
    // CprIdentAtual: the record a save or a search returns to; 0 while a
    // new record is being typed.
    int cprIdentAtual() const { return m_cprIdentAtual; }
    QChar modo() const { return m_modo; }

    // The listing's grid and totals (tform_cpr_grade.cpp).
    // TotalizadorCPRs: "Contas :", "Atual :", "Liber:" and the status bar's
    // count from the rows loaded, the current row kept (or, when it has none,
    // the last saved document); after every search and every save.
    void TotalizadorCPRs();
    // The grid's focus and selection changes.
    void cxGridCprDBTableViewFocusedRecordChanged();
    void cxGridCprDBTableViewSelectionChanged();
    // Whether the grid's editing is on: a press on "ID Boleto" or "Nº Reg.NF"
    // switches it on (their buttons answer only then), any other column off.
    bool edicaoGradeCpr() const;
    // "Customizar Grid", "Exportar para Excel" and "Efeito listrado" (the
    // choice kept per machine for the payments screen too).
    void SB_Customizar_GridClick();
    void SB_Exportar_ExcelClick();
    void PopGridZebradoClick();
    bool gradeListrada() const { return m_gradeListrada; }
    // Ctrl+S saves the grid's layout, Ctrl+R removes it, Alt+G goes to
    // "&Gravar"; true when the key was the screen's.
    bool FormKeyDown(QKeyEvent* e);
    // The record panel's page changed: the commission tab's lists open while
    // it is the page shown (not while inserting) and close otherwise.
    void PageControl1Change();
    // The payables ready for a payment remittance, in the listing's order.
    QList<int> ListaCPRsPagFor() const;
    // The id whose payments the payments tab shows (set by the selection).
    int marcaRecargaBaixas = 0;
    // What the buttons of the "ID Boleto" and "Nº Reg.NF" cells open (the
    // field's name); unset: not available yet.
    std::function<void(const QString& campo)> botaoCelulaGrade;
    // Opens (true) or closes (false) the commission tab's lists; unset: none.
    std::function<void(bool abrir)> listasComissoes;

    PainelPesquisaCPR* pesquisa = nullptr;
    PainelRegistroCPR* registro = nullptr;
    QTabWidget* PageControl1 = nullptr;
    ui_common::Grid* cxGridCprDBTableView = nullptr;
    QLabel* StatusBar1 = nullptr;
    QLabel* lblErroStatus = nullptr;
    QLabel* lblContas = nullptr;
    QLabel* lblAtual = nullptr;
    QLabel* lblLiber = nullptr;
    QPushButton* SB_Customizar_Grid = nullptr;
    QPushButton* SB_Exportar_Excel = nullptr;
    QMenu* PopupMenuGrid = nullptr;
    QAction* CustomizarGrid1 = nullptr;
    QAction* ExportarparaExcel1 = nullptr;
    QAction* PopGridZebrado = nullptr;
    QWidget* pnlPagFor = nullptr;
    QPushButton* BtOk = nullptr;
    QPushButton* BtInsere = nullptr;
    QPushButton* btnPagFornecedor = nullptr;
    QPushButton* btnRateio = nullptr;
    QPushButton* btnRateioFT = nullptr;
    QPushButton* btnRateioSetor = nullptr;
    QPushButton* btnRateioGeral = nullptr;
    QPushButton* btnRateioBaixa = nullptr;
    QPushButton* btnRateioContrato = nullptr;
    QPushButton* btnComissoes = nullptr;
    QPushButton* btnGerarNF = nullptr;
    // "B" ("Imprime Boleto") with its slip kind (tform_cpr_boleto.cpp).
    QPushButton* SpeedButton8 = nullptr;
    QRadioButton* rdbBoletaMat = nullptr;
    QRadioButton* rdbBoletaLaser = nullptr;
    void SpeedButton8Click();
    // "Pag. Fornecedor": the released payables of the search to the
    // payment remittance wizard.
    void btnPagForClick();
    // The tab "Boleto e NFSe ": the slip and invoice of the current
    // receivable (ListarBoletosNFAssociado fills it).
    PainelBoletoNFSeCPR* tsBoletoNFSe = nullptr;
    void ListarBoletosNFAssociado(const QString& codigoBoleto, const QString& numeroNota);
    // The slip manager on a slip; the invoice register on a number.
    void AbrirBoleto(int codigoBoleto);
    void AbrirNota(const QString& numeroNota);
    QWidget* tsComissoes = nullptr;
    // The tab's two lists (the originating receivable and the commissions).
    PainelComissoesCPR* comissoesCpr = nullptr;
    // "Fichas Tempo Associadas" (with UsaHistRat): the time sheets the
    // record's apportionment by hours used; read again by the record's
    // refresh, shown when it lists some or the record has a project.
    PainelFichasRateioCPR* tabRateioFT = nullptr;
    void AtualizaFichasRateioCPR();
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* btnEditarVinculos = nullptr;

    // The record panel's refresh and small buttons (tform_cpr_painel.cpp):
    // the billing tabs, the status texts, the own number, "GED " with the
    // document count, the sub-status; the pickers of the record's service
    // client, folder and client account (a cancelled picker leaves the
    // field), "GED", the document viewer and "In&sere" of "Controle".
    PainelFaturamentoCPR* faturamento = nullptr;
    QLabel* lblStatusConta = nullptr;
    QLabel* lblStatusControle = nullptr;
    QLabel* lblStatusCobranca = nullptr;
    QLabel* Lbl_SubStatus = nullptr;
    QLineEdit* DBLookSubStatus = nullptr;
    QPushButton* btnGED = nullptr;
    QPushButton* SB_Visualizacao_GED = nullptr;
    QPushButton* Spb_insereControle = nullptr;
    QPushButton* btnServico = nullptr;
    QPushButton* SpbPasta = nullptr;
    QPushButton* SpeedButton27 = nullptr;
    QPushButton* SpeedButton23 = nullptr;
    void btnServicoClick();
    void SpbPastaClick();
    void SpeedButton27Click();
    void SpeedButton23Click();
    void btnGEDClick();
    void SB_Visualizacao_GEDClick();
    void Spb_insereControleClick();

    // "R" (receipt) and "C" (payable voucher, where the installation shows
    // it), tform_cpr_recibo.cpp. EstadoRecibo: 1 compose at the next print,
    // 2 composed; ValorPagoRecibo: the paid amount the receipt uses.
    QPushButton* SpeedButton24 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    int EstadoRecibo = 0;
    Currency ValorPagoRecibo;
    void SpeedButton24Click();
    void BitBtn7Click();
    // ppReciboBeforePrint: the receipt's report, composed unless EstadoRecibo is 2.
    std::unique_ptr<report::BandedReport> ppReciboBeforePrint();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Enter moves to the next control outside the memos; true when it did.
    bool AvancaComEnter(QKeyEvent* e);
    // The grid with its command buttons, its painter and pop-up menu; the
    // totals row under it.
    QWidget* montaComandosGrade();
    QWidget* montaTotaisCpr();
    QWidget* montaBotoes();
    QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, bool disponivel = false);
    void montaGrade();
    void registroMudou();
    void okClick();
    void ligaComissoesEFatura();
    // The grid rows selected (the current one when none is).
    int linhasSelecionadas() const;
    void montaEdicao();
    // The record in edit (its access asked); false when it cannot be.
    bool garanteEdicaoCpr();
    void conectaCampos();
    void montaRetencao();
    // The entry and exit handlers of the value fields and the barcode.
    void montaValores();
    void montaConta();
    void montaNossoNumero();
    // "B", its slip kinds, the tab "Boleto e NFSe " and the grid's slip and
    // invoice cells (tform_cpr_boleto.cpp).
    QWidget* montaBoleto(QWidget* pai);
    void montaBoletoNFSe();
    // The record panel's refresh pieces and buttons (tform_cpr_painel.cpp).
    void montaPainelRegistro();
    QWidget* montaBotoesDocumento(QWidget* pai);
    // The roads of "B" after its guards and question.
    void boletoMatricial();
    void boletoLaser(const QString& conta);
    void boletoPorContrato(const QString& conta);
    // The grid shows fewer rows than the search returned.
    bool gradeFiltrada() const;
    // The retention box's buttons and the command panel by the typing;
    // permitida: LiberaRetencao and its access.
    void AjustaRetencaoManual(bool permitida);
    // DataDorsal: the programmed date the profile proposes for the record
    // being inserted or edited (tform_cpr_campos.cpp).
    void DataDorsal();
    // The record as typed: the stored columns read at the edit's start with
    // the typed ones over them.
    RegistroCPR registroEditado() const;
    bool gravaEdicao(bool verificaVinculos);
    void TcprBeforeEdit();
    void TcprAfterInsert();
    void TbaixaAfterInsert();
    // The payments panel's controls by the payments' state.
    void AjustaEdicaoBaixa();

    enum class ResultadoLiberacao { Ignorado, Gravado, Recusado };
    struct AlvoLiberacao {
        PassoLiberacao passo;
        bool faixa = false;
        QString motivo;
        int subStatus = 0;
        QString textoSubStatus;
    };
    void montaLiberacao();
    void montaMovimentos();
    // A status change without the save checks: the record as stored, the
    // new columns and the history line through the optimistic update, with
    // its commissions, in one transaction; false when another user changed it.
    bool moveCprDireto(int ident, const db::Params& novos, const QString& linhaHistorico, int alteracaoComissao);
    void montaBaixa();
    // The keys of the selected rows in grid order (the current one without
    // a selection).
    QList<int> chavesSelecionadasCpr() const;
    // The batch dialog in its mode (2 "Baixa por &Faixa", 3 "Baixa por
    // &Seleção") after its checks, between its two audit rows.
    void baixaEmLote(int modo);
    // One key of "A&pagar Bx."; false stops the remaining keys.
    bool apagaBaixaDaChave(int chave, bool varias);
    // Prepares the confirmation dialog; answers whether it asks a sub-status.
    bool preparaDialogoLiberacao(PassoLiberacao passo);
    void passoLiberacao(PassoLiberacao passo);
    void liberaFaixa(const AlvoLiberacao& alvo);
    ResultadoLiberacao aplicaLiberacao(const AlvoLiberacao& alvo);

    db::RecordSet Tcpr;
    db::RecordSet Tbaixa;
    // PortadorAlterado: the bearer of a stored payment changed in the grid
    // (where the installation lets it: m_portadorBaixaAlteravel).
    bool m_portadorAlterado = false;
    bool m_portadorBaixaAlteravel = false;
    // The identifier accounts the client-account list offers.
    db::RecordSet qryContasCliente;
    QHash<int, ValoresReaisCPR> m_reais;
    QChar m_modo;
    bool m_modoCentral = false;
    bool m_mostrada = false;
    bool m_multiplasMoedas = false;
    bool m_replicaCR = false;
    bool m_importacaoWendal = false;
    bool m_excluiAposRateio = false;
    bool m_verificaDataBloqueio = false;
    // While set, a save leaves the listing as it is (the range steps search
    // once at their end).
    bool m_posGravacaoSuspensa = false;
    bool m_mostraDesconto = false;
    // The programmed-date offsets of a new and of an edited record, each a
    // flag and a number of days.
    bool m_atualizaProgr = false;
    bool m_atualizaProgrEditar = false;
    int m_diasProgr = 0;
    int m_diasProgrEditar = 0;
    // The values the edit start and the last save keep for the editing.
    Currency m_valorInicioEdicao;
    db::Params m_lidosEdicao;
    std::optional<Currency> m_valorEdicao;
    std::optional<UltimoInseridoCPR> m_ultimoInserido;
    std::optional<UltimoGravadoCPR> m_ultimoGravado;
    int m_chaveLembrada = 0;
    bool m_digitacaoRetencao = false;
    // Zera_retencao ran since the last save (its audit row).
    bool m_retencaoZerada = false;
    QString m_rotuloRateioPlural, m_rotuloRateioSingular;
    // The value of each value field when the user entered it.
    QHash<QString, Currency> m_entradasValor;
    // The total retained when the manual typing was opened or last applied.
    Currency m_totalRetencaoManual;
    bool m_inserindoPeloBotao = false;
    // CprIdentAtual: 0 while a new record is being typed; the record it left
    // is kept apart, for a cancelled insert to return to.
    int m_cprIdentAtual = 0;
    int m_cprIdentAntesInsercao = 0;
    bool m_gradeListrada = false;
    PintorGradeCPR* m_pintorGrade = nullptr;
    // The billing central's row.
    QString m_unidadeCentral;
    QDate m_dataCentral;
    QString m_contratoCentral;
    QString m_clienteCentral;
    std::function<void()> m_atualizaCentral;
    // The receipt's composition kept between two prints of one request.
    QString m_corpoRecibo, m_assinanteRecibo, m_dataRecibo;
};

} // namespace lavrix::payables
