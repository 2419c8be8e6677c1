/*
 * Edits the one guaranteed-minimum settings row of a folder and shows the receivables found for
 * the same folder id under it. inicia() stores the folder and runs FormShow(), which decides on
 * the second tab and calls reabre() to open both record sets with IdPasta; the constructor opens
 * neither. The buttons act on m_config, whose state changes drive estadoBotoes() and whose hooks
 * fill a new row and validate it before it is posted. Saving and deleting end in reabre(), so
 * grid, totals and buttons follow the stored data. Each way of closing passes through done(),
 * which cancels a pending edit and closes the lists.
 */
#include "billing/screens/tfrmfatminimopastas.h"

#include "billing/data/fatminimopastasdados.h"
#include "billing/rules/fatminimopastas.h"
#include "billing/screens/panels/painelprocessospasta.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/tfrm_personalizar_grid.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaslancamentocliente.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// The parent is given explicitly because the row layout may not be attached to a widget yet; pai
// owns the button and the layout only places it.
QPushButton* fmpBotao(QWidget* pai, QHBoxLayout* linha, const char* nome, const char* legenda)
{
    auto* b = new QPushButton(s(legenda), pai);
    b->setObjectName(s(nome));
    linha->addWidget(b);
    return b;
}

// The payables and receivables screen already on screen (made by the menu
// or by another opener).
bool fmpCprAberta()
{
    // Searches all widgets and not just the top-level ones, so a screen embedded in another window
    // is found too. One that exists but is hidden does not count.
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("TForm_cpr") && w->isVisible()) return true;
    return false;
}

} // namespace

// After the move the database is reached through m_db; the parameter db is spent. The db::
// prefixes below still mean the namespace, since a name before :: is never looked up as a
// variable.
TfrmFatMinimoPastas::TfrmFatMinimoPastas(db::Database db, QWidget* parent) : QDialog(parent), m_db(std::move(db))
{
    setObjectName(s("TfrmFatMinimoPastas"));
    setWindowTitle(s("Faturamento Mínimo Garantido"));
    auto* v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    v->addWidget(PageControl1);

    // The settings row.
    m_config.setDatabase(m_db);
    m_config.setSql(dados::SqlConfiguracaoFatMinimoPasta());
    m_config.setUpdateTable(s("Rirod_FatMinimo_Pastas"), {s("Id")});
    core::DefineChaveGravacao(m_config, s("Id"));
    // Runs for each appended row. IdPasta is read at that moment through this, not captured here,
    // so a folder set later by inicia() is the one stored. The month gets no default and is left
    // for validaConfiguracao() to judge.
    m_config.onNewRecord = [this](db::RecordSet& ds) {
        ds.setValue(s("Id_Pasta"), IdPasta);
        ds.setValue(s("MesesFaturados"), 0);
        ds.setValue(s("ValorFaturado"), 0);
        ds.setValue(s("ParticipaFatMinimo"), 0);
    };
    m_config.beforePost = [this](db::RecordSet& ds) { validaConfiguracao(ds); };
    // Tying the buttons to the state change, and not to each handler, keeps them right however the
    // row enters or leaves editing.
    connect(&m_config, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { estadoBotoes(); });

    TabFatMinimo = new QWidget;
    TabFatMinimo->setObjectName(s("TabFatMinimo"));
    auto* v1 = new QVBoxLayout(TabFatMinimo);
    auto* grupo = new QGroupBox(s("Configuração do faturamento mínimo"), TabFatMinimo);
    grupo->setObjectName(s("grpConfiguracao"));
    auto* f = new QFormLayout(grupo);
    edtMesAnoIni = new QLineEdit(grupo);
    edtMesAnoIni->setObjectName(s("edtMesAnoIni"));
    edtMesAnoIni->setMaximumWidth(90);
    db::bindMaskedEdit(edtMesAnoIni, &m_config, s("MesAnoIni"), ui_common::mascaraQt(s("!99/0000;1;_")));
    edtMesesFaturados = new QSpinBox(grupo);
    edtMesesFaturados->setObjectName(s("edtMesesFaturados"));
    // A spin box clamps to its range, so a count below 0 or above 9999 can be neither typed nor
    // shown.
    edtMesesFaturados->setRange(0, 9999);
    edtMesesFaturados->setMaximumWidth(90);
    db::bindSpinBox(edtMesesFaturados, &m_config, s("MesesFaturados"));
    edtValorFaturado = new QDoubleSpinBox(grupo);
    edtValorFaturado->setObjectName(s("edtValorFaturado"));
    edtValorFaturado->setRange(0, 999999999.99);
    edtValorFaturado->setDecimals(2);
    edtValorFaturado->setMaximumWidth(140);
    db::bindDoubleSpinBox(edtValorFaturado, &m_config, s("ValorFaturado"));
    chkParticipaFatMinimo = new QCheckBox(s("Ação Nova"), grupo);
    chkParticipaFatMinimo->setObjectName(s("chkParticipaFatMinimo"));
    db::bindCheckBox(chkParticipaFatMinimo, &m_config, s("ParticipaFatMinimo"), 1, 0);
    f->addRow(s("Mês/Ano de início do faturamento"), edtMesAnoIni);
    f->addRow(s("Meses já faturados de entrada"), edtMesesFaturados);
    f->addRow(s("Valor já faturado de entrada"), edtValorFaturado);
    f->addRow(QString(), chkParticipaFatMinimo);
    v1->addWidget(grupo);

    auto* linha = new QHBoxLayout;
    btnInserir = fmpBotao(TabFatMinimo, linha, "btnInserir", "Inserir");
    btnEditar = fmpBotao(TabFatMinimo, linha, "btnEditar", "Editar");
    btnGravar = fmpBotao(TabFatMinimo, linha, "btnGravar", "Gravar");
    btnCancelar = fmpBotao(TabFatMinimo, linha, "btnCancelar", "Cancelar");
    btnExcluir = fmpBotao(TabFatMinimo, linha, "btnExcluir", "Excluir");
    linha->addStretch(1);
    v1->addLayout(linha);

    auto* totais = new QHBoxLayout;
    lblValorTotal = new QLabel(TabFatMinimo);
    lblValorTotal->setObjectName(s("lblValorTotal"));
    lblTotalMeses = new QLabel(TabFatMinimo);
    lblTotalMeses->setObjectName(s("lblTotalMeses"));
    totais->addWidget(lblValorTotal);
    totais->addSpacing(24);
    totais->addWidget(lblTotalMeses);
    totais->addStretch(1);
    v1->addLayout(totais);

    // The receivables that billed the folder's months.
    m_receitas.setReadOnly(true);
    // The grid is bound while m_receitas has no SQL yet. reabre() supplies database, statement and
    // folder, so a reload never has to touch this binding.
    grdCPR = new ui_common::Grid(TabFatMinimo);
    grdCPR->setObjectName(s("grdCPR"));
    ui_common::bindGrid(grdCPR, &m_receitas,
                        {{s("MesAnoFat"), s("Mês/Ano Faturado"), 115},
                         {s("TipoDoc"), s("Tipo Doc."), 70},
                         {s("NumDoc"), s("Nº Doc"), 90},
                         {s("Dt_Vencim"), s("Vencimento"), 85},
                         {s("Dt_Progr"), s("Programação"), 85},
                         {s("Cliente"), s("Cliente"), 120},
                         {s("ValorPasta"), s("Valor"), 100},
                         {s("ValorOrPasta"), s("Valor Original (Sem Desconto)"), 170}});
    ui_common::ConfiguraGrid(grdCPR);
    // Both money columns get the same two-decimal mask and a footer sum. They are looked up by
    // field name, so reordering the column list above does not break this.
    for (const char* campo : {"ValorPasta", "ValorOrPasta"}) {
        const int c = grdCPR->columnByField(s(campo));
        grdCPR->updateColumn(c, [](ui_common::GridColumn& col) {
            col.mask = s("#,##0.00");
            col.alignment = s("D");
            col.footerSum = true;
        });
    }
    grdCPR->setFooterVisible(true);
    // Called when columns, masks and footer are complete and before FormShow() applies a saved
    // layout, so it sees the design built here and not one changed by the user.
    grdCPR->rememberDesign();
    v1->addWidget(grdCPR, 1);
    auto* linhaGrade = new QHBoxLayout;
    btnCustomizarGrid = fmpBotao(TabFatMinimo, linhaGrade, "btnCustomizarGrid", "Customizar Grid");
    btnExportarExcel = fmpBotao(TabFatMinimo, linhaGrade, "btnExportarExcel", "Exportar para Excel");
    linhaGrade->addStretch(1);
    v1->addLayout(linhaGrade);
    PageControl1->addTab(TabFatMinimo, s("Faturamento Mínimo Garantido"));

    // The page is built here but not added to PageControl1; FormShow() does that when the folder
    // calls for it. The panel has to exist either way, because abreCprClick() and done() use its
    // record set without asking whether the tab is shown.
    TabFatProcessos = new QWidget;
    TabFatProcessos->setObjectName(s("TabFatProcessos"));
    auto* v2 = new QVBoxLayout(TabFatProcessos);
    m_processos = new PainelProcessosPasta(TabFatProcessos);
    v2->addWidget(m_processos);

    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(btnExcluir, &QPushButton::clicked, this, [this] { btnExcluirClick(); });
    ui::conecta(btnCustomizarGrid, &QPushButton::clicked, this, [this] { btnCustomizarGridClick(); });
    ui::conecta(btnExportarExcel, &QPushButton::clicked, this, [this] { btnExportarExcelClick(); });
    ui::conecta(m_processos, &PainelProcessosPasta::documentoPedido, this, [this] { abreCprClick(); });
    auto* salvar = new QShortcut(QKeySequence(s("Ctrl+S")), this);
    ui::conecta(salvar, &QShortcut::activated, this, [this] { salvaLayoutClick(); });
    auto* restaurar = new QShortcut(QKeySequence(s("Ctrl+R")), this);
    ui::conecta(restaurar, &QShortcut::activated, this, [this] { restauraLayoutClick(); });
    ui_common::ConfiguraComponentes(this);
    // m_config is still closed, so this first call disables the five record buttons and the four
    // fields until inicia() opens the row.
    estadoBotoes();
    resize(900, 560);
}

TfrmFatMinimoPastas::~TfrmFatMinimoPastas() = default;

void TfrmFatMinimoPastas::inicia(int idPasta, const QString& pasta)
{
    // Both members must be set before FormShow(): IdPasta is the parameter of the queries and
    // CodigoPasta is what the linked receivables are looked up by.
    IdPasta = idPasta;
    CodigoPasta = pasta;
    setWindowTitle(s("Faturamento Mínimo Garantido - ") + pasta);
    FormShow();
}

// Showing: the linked receivables' tab where folders are linked and this
// one has links, the settings row and the billed months, the totals, the
// saved layout and the screen's access rules.
void TfrmFatMinimoPastas::FormShow()
{
    const bool vincula = core::datamGer().LeParametroLogico(s("VinculaPastasComCPR"));
    // With the parameter off the && stops early and the panel is not opened at all.
    const bool processos = vincula && m_processos->abre(m_db, CodigoPasta);
    // indexOf gives -1 while the page is not in the control. Testing it on both sides lets this
    // run again for another folder without adding the tab twice. removeTab only detaches the page,
    // so the panel can be added back later.
    const int aba = PageControl1->indexOf(TabFatProcessos);
    if (processos && aba < 0) PageControl1->addTab(TabFatProcessos, s("Faturamento de Processos"));
    if (!processos && aba >= 0) PageControl1->removeTab(aba);
    reabre();
    ui_common::RestauraLayoutGrid(this, grdCPR);
    // Comes last, after reabre() has set the buttons and the layout is back, so the access rules
    // meet the finished screen.
    ui_common::AplicaRegrasTela(this);
}

void TfrmFatMinimoPastas::reabre()
{
    // Each set is closed before its parameter changes and then opened again, so the query really
    // runs for the current IdPasta. The footer is refreshed only after m_receitas is open, since
    // its sums come from those rows.
    m_config.close();
    m_config.setParam(s("pasta"), IdPasta);
    m_config.open();
    m_receitas.close();
    m_receitas.setDatabase(m_db);
    m_receitas.setSql(dados::SqlReceitasFatMinimoPasta());
    m_receitas.setParam(s("pasta"), IdPasta);
    m_receitas.open();
    grdCPR->refreshFooter();
    atualizaTotais();
    estadoBotoes();
}

void TfrmFatMinimoPastas::atualizaTotais()
{
    // The totals are read from the database, not from the fields on screen, so a value being typed
    // does not count until it is saved and reabre() gets here.
    const dados::TotaisFatMinimoPasta t = dados::LeTotaisFatMinimoPasta(m_db, IdPasta);
    lblValorTotal->setText(TextoTotalValorFatMinimo(t));
    lblTotalMeses->setText(TextoTotalMesesFatMinimo(t));
}

void TfrmFatMinimoPastas::estadoBotoes()
{
    const bool aberta = m_config.isActive();
    const bool editando = m_config.isEditing();
    // A folder has at most one settings row made here, so Inserir and Editar exclude each other.
    // Open and empty: Inserir is on, Editar off. Open with a row: the reverse. While editing: of
    // the five, just Gravar and Cancelar are on. A row being inserted must count as editing too,
    // as it is saved by the same Gravar.
    const bool temLinha = aberta && !m_config.isEmpty();
    btnInserir->setEnabled(aberta && !editando && !temLinha);
    btnEditar->setEnabled(!editando && temLinha);
    btnGravar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    btnExcluir->setEnabled(aberta && !editando);
    // The list type is spelled out because the four pointers have different types and the compiler
    // could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{edtMesAnoIni, edtMesesFaturados, edtValorFaturado, chkParticipaFatMinimo})
        w->setEnabled(editando);
}

// The first month must be a month and a four-digit year; it is stored
// "MM/YYYY" so the worksheet reads it as numbers.
void TfrmFatMinimoPastas::validaConfiguracao(db::RecordSet& ds)
{
    const QString mesAno = ds.value(s("MesAnoIni")).toString();
    if (const std::optional<QString> erro = ValidaMesAnoIni(mesAno)) {
        // The hook has no return value, so throwing is how it refuses the post. The focus is moved
        // first, because nothing after the throw runs.
        ui::error(*erro);
        edtMesAnoIni->setFocus();
        throw ui::Abort();
    }
    ds.setValue(s("MesAnoIni"), NormalizaMesAnoIni(mesAno));
}

void TfrmFatMinimoPastas::btnInserirClick()
{
    // Repeats the conditions of estadoBotoes(), as the handlers are public and can be called
    // without the button. The isEmpty() test is what keeps a second settings row from being added.
    if (!m_config.isActive() || m_config.isEditing() || !m_config.isEmpty()) return;
    m_config.append();
    edtMesAnoIni->setFocus();
}

void TfrmFatMinimoPastas::btnEditarClick()
{
    if (!m_config.isActive() || m_config.isEditing() || m_config.isEmpty()) return;
    m_config.edit();
    edtMesAnoIni->setFocus();
}

void TfrmFatMinimoPastas::btnGravarClick()
{
    if (!m_config.isEditing()) return;
    core::GravaDataSet(m_config, s("Rirod_FatMinimo_Pastas"));
    // Reloading replaces the edited copy with the stored row and brings the totals up to date, as
    // they depend on what was just saved.
    reabre();
}

void TfrmFatMinimoPastas::btnCancelarClick()
{
    if (m_config.isEditing()) m_config.cancel();
    estadoBotoes();
}

void TfrmFatMinimoPastas::btnExcluirClick()
{
    if (!m_config.isActive() || m_config.isEditing() || m_config.isEmpty()) return;
    if (!ui::confirm(s("Confirma exclusão?"))) return;
    // The reload happens only when the deletion reports success; otherwise the row stays on screen
    // as it was. After a successful one the set is empty and Inserir becomes available.
    if (core::ApagaDataSet(m_config)) reabre();
}

void TfrmFatMinimoPastas::btnCustomizarGridClick()
{
    // The grid's multi-selection is kept aside and put back after the dialog, so customising
    // columns cannot change how rows are selected.
    const bool multi = grdCPR->multiSelect();
    ui_common::TFrm_Personalizar_Grid dlg(this);
    dlg.CarregaCxGrid(grdCPR, this);
    dlg.exec();
    grdCPR->setMultiSelect(multi);
}

void TfrmFatMinimoPastas::btnExportarExcelClick() { ui_common::ExportaCxGrid(grdCPR); }

void TfrmFatMinimoPastas::salvaLayoutClick()
{
    if (ui::confirm(s("Deseja salvar a ordem das colunas do grid de CPR?"), s("ATENÇÃO"), ui::PromptKind::Warning))
        ui_common::GravaLayoutGrid(this, grdCPR);
}

void TfrmFatMinimoPastas::restauraLayoutClick()
{
    if (!ui::confirm(s("Deseja realmente restaurar as colunas por padrão? \rSuas configurações serão apagadas!"),
                     s("ATENÇÃO"), ui::PromptKind::Warning))
        return;
    // Clears the stored layout only. The grid on screen keeps its present columns, hence the
    // message asking for the screen to be closed and opened again.
    ui_common::LimpaLayoutGrid(this, grdCPR);
    ui::information(s("Favor fechar o formulário e abrir novamente para que as novas configurações sejam aplicadas !"));
}

// The linked receivable on the payables and receivables screen, which
// takes this dialog's place.
void TfrmFatMinimoPastas::abreCprClick()
{
    db::RecordSet& r = m_processos->receitas();
    if (!r.isActive() || r.isEmpty() || r.value(s("Cpr_Ident")).isNull()) return;
    if (!ui_common::acessoPermitido(s(core::access::FaturamentoMinimoCpr))) return;
    // Leaving through reject() ends in done(), which cancels an open edit. Stopping here, before
    // anything is closed, spares the user that loss.
    if (m_config.isEditing()) {
        ui::information(s("Grave as edições realizadas na aba de Faturamento Mínimo, antes de acessar a CPR."));
        return;
    }
    if (!ui::confirm(s("Essa tela será fechada para que você possa acessar a tela de CPR. Confirma?"))) return;
    if (fmpCprAberta()) {
        ui::information(s("Por favor, encerre a operação com a tela de CPR e tente novamente."));
        return;
    }
    // The id is copied out before the dialog closes, since done() closes the record set that r
    // refers to.
    const int cpr = r.value(s("Cpr_Ident")).toInt();
    ui_common::TelaCprConta* tela = nullptr;
    // Created without a parent, so the new screen outlives this dialog. If it cannot be created
    // the function returns and the dialog stays open; it is given up only once the other screen is
    // showing.
    QWidget* w = ui_common::createScreenWith(s("TForm_cpr"), nullptr, tela);
    if (!w) return;
    tela->ProcuraConta(82, cpr);
    w->show();
    reject();
}

// Closing drops pending changes and closes both lists.
void TfrmFatMinimoPastas::done(int r)
{
    // accept(), reject() and the window's close button all arrive here. The edit is cancelled
    // before the set is closed, so no half-typed row is left behind.
    if (m_config.isEditing()) m_config.cancel();
    m_config.close();
    m_receitas.close();
    m_processos->receitas().close();
    QDialog::done(r);
}

void registerFatMinimoPastas()
{
    ui_common::registerScreen(s("TfrmFatMinimoPastas"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        // The new dialog has no folder yet and the screen request is ignored; the opener must call
        // inicia() before showing it.
        return new TfrmFatMinimoPastas(core::database(), pai);
    });
}

} // namespace lavrix::billing
