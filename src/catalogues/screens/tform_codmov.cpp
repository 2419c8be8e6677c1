/*
 * Runs the registry of movement codes: a search fills qryCodMov, a tree shows the result by parent
 * group, and the tabs edit the current row and what hangs on it. A new current row leads to
 * AtualizarRegistros(), which reloads the dependent tabs; a new edit state leads to
 * ajustaEstado(), which sets buttons, tree and tabs. OK, Gravar and Inserir save through grava().
 * The constructor runs the first search, and FormShow() binds the tree afterwards because the
 * columns come from that search. PodeDeixarCodigo() protects unsaved labour marks before a search,
 * an insertion or a move in the tree.
 */
#include "catalogues/screens/tform_codmov.h"

#include "catalogues/data/consultascodmov.h"
#include "catalogues/rules/ajustecatalogos.h"
#include "catalogues/rules/codmov_regras.h"
#include "catalogues/screens/abavinculo.h"
#include "catalogues/screens/painelbloqueiocodmov.h"
#include "catalogues/screens/painelregistrocodmov.h"
#include "catalogues/screens/paineltextoscodmov.h"
#include "catalogues/screens/paineltrabalhistacodmov.h"
#include "catalogues/screens/tfrm_vinculo_movimentacao_decisao.h"
#include "catalogues/screens/tfrm_vinculo_movimentacao_setor.h"
#include "catalogues/screens/tfrm_workflow_contrato.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/routines/texto.h"
#include "core/routines/trocacodigo.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/report/datasource.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/reports/listagemcadastro.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::catalogues {

namespace {

using ::lavrix::text::s;

// The cut to 20 characters comes before the quotes, so the result has at most 22; a null value
// becomes two quotes with nothing between.
QString textoAuditoria(const QVariant& v) { return QLatin1Char('\'') + v.toString().left(20) + QLatin1Char('\''); }

// Compares as trimmed text, so null, empty and blank count as the same value. On an insertion,
// where the old value is null, a field left empty therefore produces no audit.
bool igualAntigo(const QVariant& antigo, const QVariant& novo)
{
    return antigo.toString().trimmed() == novo.toString().trimmed();
}

} // namespace

TForm_CodMov::TForm_CodMov(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Form_CodMov"));
    setWindowTitle(s("Movimentação"));
    resize(1120, 760);

    // The record set comes before the tabs, because they receive it, and bind to it, as they are
    // built.
    qryCodMov = new db::RecordSet(core::database(), QString(), this);
    qryCodMov->setObjectName(s("qryCodMov"));
    PreparaRegistroCodMov(*qryCodMov);
    qryCodMov->addField(kCodigoCodMov, db::ColumnType::Text, kTamanhoCodigoCodMov);
    // The tree needs a parent key for its rows; this field computes it from the code's own text.
    // FormShow() passes it to the tree as the parent column.
    qryCodMov->addCalculatedField(s("Grupo"), db::ColumnType::Text, [](const db::RecordView& r) {
        return core::GrupoPai(r.value(kCodigoCodMov).toString());
    }).setSize(kTamanhoCodigoCodMov);
    qryCodMov->addCalculatedField(s("Descricao_Ext"), db::ColumnType::Text, [](const db::RecordView& r) {
        return core::IndentaPorNivel(r.value(kCodigoCodMov).toString(), r.value(s("Descricao")).toString());
    });
    qryCodMov->addLookupField(s("Setor_ext"), db::ColumnType::Text, s("CM_Setor"), [this](const QVariant& setor) {
        return QVariant(nomeSetor(setor));
    });

    // Read once per screen, so a changed parameter shows when the screen is next created. It has
    // to be known before the first search at the end of the constructor, which uses it in the
    // filter and in the reload of the tabs.
    m_vinculoSetor = core::datamGer().LeParametroLogico(s("VinculoMovimentacaoSetor"));
    const bool backOffice = core::datamGer().LeParametroLogico(s("BackOfficeDeProvidencia"));
    m_correcao = core::datamGer().LeParametroLogico(s("CorrecaoAutomatica"));

    auto* principal = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(s("Pg_Principal"));
    m_abas->addTab(montaPesquisa(), s("Pesquisa"));
    // The record panel scrolls, so the tree keeps its room below.
    auto* rolagem = new QScrollArea;
    rolagem->setObjectName(s("Tbs_Movimentacao"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    m_registro = new PainelRegistroCodMov(qryCodMov, backOffice);
    m_registro->aoDeixarCodigo = [this] { grupoCadastrado(); };
    rolagem->setWidget(m_registro);
    m_abas->addTab(rolagem, s("Movimentação"));
    m_abaTrabalhista = core::datamGer().LeParametroLogico(s("AbaTrabalhistaPastas"));
    m_trabalhista = new PainelTrabalhistaCodMov(qryCodMov);
    m_abas->addTab(m_trabalhista, s("Trabalhista"));
    db::Database base = core::database();
    // Both lists must exist before their tabs are built: montaAbaVinculo() compares pointers to
    // decide which list to reload and whether to add the batch button.
    qryDecisao = NovaListaDecisoesCodMov(base, this);
    qrySetor = NovaListaSetoresCodMov(base, this);
    m_abas->addTab(montaAbaVinculo("Tbs_Decisao", "Btn_Vinculo_Decisao", s("Vincular Movimentação com Decisão"),
                                   "Btn_Excluir_Decisao", "cxGridDecisao", qryDecisao,
                                   {{s("cod_decisao"), s("Código")}, {s("Descricao"), s("Descrição")}},
                                   TabelaVinculo::MovimentacaoDecisao, s("Movimentacao_Decisao")),
                   s("Decisão"));
    // The index is kept because FormShow() shows or hides this tab by it.
    m_abaSetor = m_abas->addTab(montaAbaVinculo("Tbs_Setor", "Btn_Vinculo_Setor", s("Vincular Setor de Custo com Movimentação"),
                                                "Btn_Excluir_Setor", "cxGridSetor", qrySetor,
                                                {{s("cod_setor"), s("Cod. Setor")}, {s("Descricao"), s("Descrição")}},
                                                TabelaVinculo::MovimentacaoSetor, s("Movimentacao_Setor")),
                                s("Setor de Custo"));
    m_textos = new PainelTextosCodMov(qryCodMov);
    // The text panel creates this record set; the screen keeps the pointer to see in Reativa()
    // whether a text is being edited.
    qryTextos = m_textos->textos();
    m_abas->addTab(m_textos, s("Texto Padrão"));
    m_bloqueios[0] = new PainelBloqueioCodMov(qryCodMov, BloqueioCodMov::Cumprir,
                                              s("Vincule nesta aba todos os grupos de segurança que não terão permissão para "
                                                "cumprir os prazos com esta movimentação"));
    m_abas->addTab(m_bloqueios[0], s("Bloqueio de cumprimento"));
    m_bloqueios[1] = new PainelBloqueioCodMov(qryCodMov, BloqueioCodMov::Alterar,
                                              s("Vincule nesta aba todos os grupos de segurança que não terão permissão para "
                                                "alterar a data do prazo com esta movimentação"));
    m_abas->addTab(m_bloqueios[1], s("Bloqueio de Alteração"));
    // A request from one block tab reloads both, so the two lists stay in step.
    for (PainelBloqueioCodMov* b : m_bloqueios) b->relistaTodas = [this] { ListaBloqueios(); };
    // Choosing a block tab reads its list again, in addition to the reload on a row change.
    ui::conecta(m_abas, &QTabWidget::currentChanged, this, [this](int i) {
        for (PainelBloqueioCodMov* b : m_bloqueios)
            if (m_abas->widget(i) == b) ListaBloqueios();
    });

    m_arvore = new ui_common::Grid(this, ui_common::Grid::Kind::TreeList);
    m_arvore->setObjectName(s("cxDBTreeList1"));
    // Leaving a code with unsaved labour marks asks first.
    m_arvore->view()->installEventFilter(this);
    // Keys reach the view itself and mouse presses reach its viewport, so the filter has to sit on
    // both.
    m_arvore->view()->viewport()->installEventFilter(this);
    // An open text locks the tree just as an open record does; moving to another code would reload
    // the texts and cancel the edit.
    m_textos->aoMudarEdicao = [this] { ajustaArvore(); };
    auto* divisor = new QSplitter(Qt::Vertical, this);
    divisor->addWidget(m_abas);
    divisor->addWidget(m_arvore);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({440, 300});
    corpo->addWidget(divisor, 1);

    auto* painel = new QVBoxLayout;
    QPushButton* btnRelatorio = ui_common::botao(this, "btnRelatorio", s("Imprimir"));
    btnRelatorio->setToolTip(s("Imprime relatório"));
    m_ok = ui_common::botao(this, "BtOk", s("&OK"));
    m_ok->setToolTip(s("Grava e Sai"));
    m_cancela = ui_common::botao(this, "BTcancel", s("&Cancelar"));
    m_grava = ui_common::botao(this, "BTgrava", s("&Gravar"));
    QPushButton* BtInsere = ui_common::botao(this, "BtInsere", s("&Inserir"));
    m_apaga = ui_common::botao(this, "Btapaga", s("&Apagar"));
    m_frenteVerso = new QCheckBox(s("Imprime Frente/Verso?"), this);
    m_frenteVerso->setObjectName(s("chkFrenteVerso"));
    m_workflow = ui_common::botao(this, "btnWorkflow", s("&Workflow"));
    m_workflow->setToolTip(s("Workflow de Movimentação"));
    m_workflow->setEnabled(false);
    QPushButton* Btn_Trocar_Codigo = ui_common::botao(this, "Btn_Trocar_Codigo", s("Trocar Código Mov."));
    QPushButton* btnExportar = ui_common::botao(this, "btnExportar", s("Exportar para Excel"));
    for (QWidget* w : std::initializer_list<QWidget*>{btnRelatorio, m_ok, m_cancela, m_grava, BtInsere, m_apaga, m_frenteVerso,
                                                      m_workflow, Btn_Trocar_Codigo, btnExportar})
        painel->addWidget(w);
    painel->addStretch();
    for (QPushButton* b : {btnRelatorio, m_ok, m_cancela, m_grava, BtInsere, m_apaga, m_workflow, Btn_Trocar_Codigo, btnExportar})
        b->setAutoDefault(false);
    corpo->addLayout(painel);
    principal->addLayout(corpo, 1);
    m_total = new QLabel(this);
    m_total->setObjectName(s("lblTotal"));
    principal->addWidget(m_total);

    ui::conecta(btnRelatorio, &QPushButton::clicked, this, [this] {
        std::unique_ptr<report::BandedReport> r = relatorio();
        if (r) ui_common::ExibeRelatorio(*r, s("RELATÓRIO DE CADASTRO DE MOVIMENTAÇÃO"));
    });
    ui::conecta(m_ok, &QPushButton::clicked, this, [this] { BtOkClick(); });
    ui::conecta(m_cancela, &QPushButton::clicked, this, [this] { BTcancelClick(); });
    ui::conecta(m_grava, &QPushButton::clicked, this, [this] { BTgravaClick(); });
    ui::conecta(BtInsere, &QPushButton::clicked, this, [this] { BtInsereClick(); });
    ui::conecta(m_apaga, &QPushButton::clicked, this, [this] { BtapagaClick(); });
    ui::conecta(m_workflow, &QPushButton::clicked, this, [this] { btnWorkflowClick(); });
    ui::conecta(Btn_Trocar_Codigo, &QPushButton::clicked, this, [this] { Btn_Trocar_CodigoClick(); });
    ui::conecta(btnExportar, &QPushButton::clicked, this, [this] { btnExportarClick(); });
    // Hooked up at this point because the handlers touch the buttons, the tree and the tabs, which
    // must exist by then.
    ui::conecta(qryCodMov, &db::RecordSet::stateChanged, this, [this](db::DataSetState e) { ajustaEstado(e); });
    ui::conecta(qryCodMov, &db::RecordSet::currentChanged, this, [this] { AtualizarRegistros(); });

    // Where the installation locks the deadline, executions and sector parts.
    if (AjusteCatalogosDe(core::datamGer().instalacao()).travaRegrasCodigo) m_registro->travaRegras();
    // The first search runs with untouched filters, which means the type choice stands at "Todas".
    // Besides filling the tabs it gives the record set the columns that FormShow() looks up.
    SpeedButton3Click();
    ui_common::AplicaRegrasTela(this);
}

// An open edit is discarded, not saved. It is done in the destructor body because the state
// handlers may still run on cancel() and need the child widgets, which Qt destroys later.
TForm_CodMov::~TForm_CodMov()
{
    if (qryCodMov->isEditing()) qryCodMov->cancel();
    qryCodMov->close();
}

QString TForm_CodMov::nomeSetor(const QVariant& setor) const
{
    // The sector list may be unavailable, in which case the name is empty. Its key column has the
    // same name as the movement code's, hence the shared constant.
    const db::RecordSet* setores = core::datamGer().lookup(s("TSetor"));
    return setores ? db::lookupValue(*setores, kCodigoCodMov, setor, s("Descricao")).toString() : QString();
}

QWidget* TForm_CodMov::montaPesquisa()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("Tbs_Pesquisa"));
    auto* form = new QFormLayout(aba);
    m_pesqCodigo = new QLineEdit(aba);
    m_pesqCodigo->setObjectName(s("edtPesqCodigo"));
    m_pesqDescricao = new QLineEdit(aba);
    m_pesqDescricao->setObjectName(s("edtPesqDescricao"));
    m_pesqSetor = new QLineEdit(aba);
    m_pesqSetor->setObjectName(s("edtPesqSetor"));
    m_pesqTipo = new QComboBox(aba);
    m_pesqTipo->setObjectName(s("cbxPesqTipo"));
    // SpeedButton3Click() reads this list by position: the first entry asks for an empty type, the
    // last for no type filter, and one in between is passed on by its caption. A new type
    // therefore belongs between the two ends.
    m_pesqTipo->addItems({s("Vazio"), s("Decisao"), s("Depósito"), s("Financeiro"), s("Garantia"), s("Penhora"),
                           s("Publicação"), s("Todas")});
    m_pesqTipo->setCurrentIndex(m_pesqTipo->count() - 1);
    m_somenteFormulario = new QCheckBox(s("Listar somente movimentações com formulário de cumprimento vinculado"), aba);
    m_somenteFormulario->setObjectName(s("chkFormulario"));
    m_ordem = new QComboBox(aba);
    m_ordem->setObjectName(s("cbxOrdena"));
    // The position is cast to FiltroCodMov::Ordem in the search, so entries cannot be reordered
    // here alone.
    m_ordem->addItems({s("Código"), s("Descrição"), s("Setor")});
    auto* procura = ui_common::botao(aba, "SpeedButton3", s("&Procurar"));
    procura->setAutoDefault(false);
    form->addRow(s("Código:"), m_pesqCodigo);
    form->addRow(s("Descrição que contenha"), m_pesqDescricao);
    // The cost-sector picker fills the sector filter.
    auto* escolheSetor = new QToolButton(aba);
    escolheSetor->setObjectName(s("btnPesqSetor"));
    escolheSetor->setText(QStringLiteral("..."));
    escolheSetor->setToolTip(s("Escolher o setor de custo"));
    ui::conecta(escolheSetor, &QToolButton::clicked, this,
                [this] { m_pesqSetor->setText(ui_common::Form_entrFin().IniciaSet(m_pesqSetor->text())); });
    form->addRow(s("Setor de Custo"), campoComExtraCodMov(m_pesqSetor, escolheSetor));
    form->addRow(s(" Tipo de Movimentação "), m_pesqTipo);
    form->addRow(QString(), m_somenteFormulario);
    form->addRow(s("Listar por..."), m_ordem);
    form->addRow(QString(), procura);
    ui::conecta(procura, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    return aba;
}

void TForm_CodMov::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_preparado) return;
    // Set before FormShow() runs, so the preparation happens on the first show and not again when
    // the window is hidden and shown later. changeEvent() also ignores activation until this is
    // set.
    m_preparado = true;
    // Inside the main window's area the sub-window tells when it is active again.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        ui::conecta(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates agora) {
            // Reacts to gaining the active flag, not to other state changes: an active sub-window
            // that is maximised had the flag before and after, so nothing is reloaded.
            if (agora.testFlag(Qt::WindowActive) && !antes.testFlag(Qt::WindowActive)) Reativa();
        });
    ui::executa(this, [this] { FormShow(); });
}

void TForm_CodMov::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The counterpart for a free-standing window. Inside a sub-window isWindow() is false, and the
    // connection made in showEvent() does this work.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow() && m_preparado)
        ui::executa(this, [this] { Reativa(); });
}

void TForm_CodMov::Reativa()
{
    // Lawyers and codes may have changed elsewhere meanwhile.
    if (db::RecordSet* adv = core::datamGer().lookup(s("TAdvogado"))) adv->refresh();
    // A reload under an open record or text could lose what the user typed, so it waits for a
    // later activation.
    if (qryCodMov->state() != db::DataSetState::Browse || qryTextos->isEditing()) return;
    m_registro->releListas();
    // If the refresh leads to AtualizarRegistros(), unsaved labour marks of the same code survive
    // it.
    if (qryCodMov->isActive()) qryCodMov->refresh();
}

void TForm_CodMov::FormShow()
{
    if (db::RecordSet* adv = core::datamGer().lookup(s("TAdvogado"))) adv->refresh();
    ui_common::Grid* arvore = m_arvore;
    // Bound once the search has given the record set its columns.
    ui_common::bindKeyParentTree(arvore, qryCodMov, kCodigoCodMov, s("Grupo"));
    const QList<ui_common::ColunaGrid> visiveis = {{kCodigoCodMov, s("Código"), 100},     {s("Descricao_Ext"), s("Descrição"), 300},
                                                   {s("TIPOMOV"), s("Tipo"), 100},  {s("Setor_ext"), s("Setor"), 150},
                                                   {s("UsarOS"), s("Usar OS"), 60}, {s("Status"), s("Status"), 70}};
    // Hides the full set of columns first, so the keys and raw fields of the query stay out of
    // sight and just the listed columns come back.
    for (int i = 0; i < arvore->columnCount(); ++i) arvore->setColumnVisible(i, false);
    int pos = 0;
    for (const ui_common::ColunaGrid& c : visiveis) {
        // The field as the engine spells it (PostgreSQL answers in lower case).
        const db::Field* f = qryCodMov->findField(c.campo);
        const int i = f ? arvore->columnByField(f->name()) : -1;
        // A column the record set lacks is skipped without advancing pos, so the others close up
        // with no gap.
        if (i < 0) continue;
        arvore->updateColumn(i, [&c](ui_common::GridColumn& g) {
            g.caption = c.titulo;
            g.width = c.largura;
            if (c.campo == QLatin1String("UsarOS")) {
                g.type = ui_common::ValueType::Boolean;
                g.typeSet = true;
                g.alignment = QStringLiteral("C");
            }
        });
        // When sectors are linked in their own table, the single sector of the record is out of
        // use: its column and its field on the record tab are hidden and the Setor de Custo tab
        // appears. Without that parameter it is the other way round.
        arvore->setColumnVisible(i, !(m_vinculoSetor && c.campo == s("Setor_ext")));
        arvore->setColumnWidth(i, c.largura);
        arvore->moveColumn(i, pos++);
    }
    if (m_vinculoSetor) m_registro->mostraSetor(false);
    m_abas->setTabVisible(m_abaSetor, m_vinculoSetor);
    m_registro->mostraIndice(m_correcao);
    ui_common::ConfiguraTreeList(arvore);
    // Comes after the default captions, widths and order, so that a layout kept by closeEvent()
    // can replace them.
    ui_common::RestauraLayoutTreeList(this, arvore);
    m_abas->setCurrentIndex(0);
    // The state may have settled before the window was shown, so the buttons are set once more
    // from the state as it is now.
    ajustaEstado(qryCodMov->state());
}

void TForm_CodMov::closeEvent(QCloseEvent* event)
{
    ui_common::GravaLayoutTreeList(this, m_arvore);
    QWidget::closeEvent(event);
}

void TForm_CodMov::keyPressEvent(QKeyEvent* event)
{
    // Enter moves on to the next control, as Tab does. A multi-line text is excepted, because
    // there the key belongs to the text.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !qobject_cast<QPlainTextEdit*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm_CodMov::SpeedButton3Click()
{
    // A refusal leaves the earlier result, its current row and the labour marks as they are.
    if (!PodeDeixarCodigo()) return;
    FiltroCodMov f;
    f.codigo = m_pesqCodigo->text();
    f.descricao = m_pesqDescricao->text();
    f.setor = m_pesqSetor->text();
    f.porVinculoSetor = m_vinculoSetor;
    // With the eight entries of the list, 0 asks for an empty type, 1 to 6 for the type of that
    // name, and 7 leaves the filter at its default.
    const int tipo = m_pesqTipo->currentIndex();
    if (tipo == 0) {
        f.tipo = FiltroCodMov::Tipo::Vazio;
    } else if (tipo > 0 && tipo < m_pesqTipo->count() - 1) {
        f.tipo = FiltroCodMov::Tipo::Um;
        f.tipoMov = m_pesqTipo->currentText();
    }
    f.somenteComFormulario = m_somenteFormulario->isChecked();
    // A list without a selection answers -1, which becomes 0, ordering by code.
    f.ordem = static_cast<FiltroCodMov::Ordem>(std::clamp(m_ordem->currentIndex(), 0, 2));
    PesquisaCodMov(*qryCodMov, f);
    mostraTotal();
    // Called directly so that the tabs match the result even if the search raises no row change.
    AtualizarRegistros();
}

QWidget* TForm_CodMov::montaAbaVinculo(const char* nomeAba, const char* vincular, const QString& textoVincular,
                                       const char* excluir, const char* grade, db::RecordSet* rs,
                                       const QList<QPair<QString, QString>>& colunas, TabelaVinculo vinculo,
                                       const QString& modo)
{
    const QString chave = ChaveVinculo(vinculo);
    QList<ui_common::ColunaGrid> cols;
    for (const auto& [campo, titulo] : colunas) cols.append({campo, titulo, campo == s("Descricao") ? 400 : 120});
    cols.append({chave, chave, 60}); // the key of the deletes, not shown
    // The lambdas outlive this call, so they copy what they need. The current code is read when
    // they run, not when the tab is built, and a reload therefore follows the row the user is on
    // at that time.
    const auto relista = [this, rs] {
        if (rs == qryDecisao) ListaDecisao(CodigoCodMovAtual(*qryCodMov));
        else ListaSetor(CodigoCodMovAtual(*qryCodMov));
    };
    const auto vincula = [this, modo, relista] {
        db::RecordSet& t = *qryCodMov;
        // A link needs a stored code, and a record being inserted or renamed does not have its
        // final one yet.
        if (!t.isActive() || t.isEmpty() || t.isEditing()) return;
        TFrm_Vinculo_Movimentacao_Decisao::Abre(this, modo, t.value(kCodigoCodMov).toString(), {}, {}, relista);
    };
    // The qualified name selects the free function; the plain name would find this method.
    const AbaVinculo aba = catalogues::montaAbaVinculo(
        this, {nomeAba, vincular, textoVincular, excluir, s("Excluir Vinculação"), grade, rs, cols, vinculo, vincula, relista});
    // The key column stays in the grid for the deletes and is merely hidden; a negative index
    // means the grid did not create it.
    if (const int i = aba.grade->columnByField(chave); i >= 0) aba.grade->setColumnVisible(i, false);
    if (rs == qrySetor) {
        // Many codes with many sectors in one step.
        QPushButton* lote = ui_common::botao(aba.aba, "Btn_Setor_Em_Lote", s("Vincular Setores em Lote"));
        lote->setAutoDefault(false);
        // Inserted before the last item of the button row, not after it.
        aba.botoes->insertWidget(aba.botoes->count() - 1, lote);
        ui::conecta(lote, &QPushButton::clicked, this, [this] {
            // The dialog lives on the stack and exec() blocks until it closes, so its callback
            // cannot outlast it. The callback reloads this screen's sector list for the current
            // code.
            TFrm_Vinculo_Movimentacao_Setor tela(this);
            tela.AtualizaOrigem = [this] { ListaSetor(CodigoCodMovAtual(*qryCodMov)); };
            tela.exec();
        });
    }
    return aba.aba;
}

void TForm_CodMov::ListaDecisao(const QString& codigo)
{
    qryDecisao->close();
    qryDecisao->setParam(s("codigo"), codigo);
    qryDecisao->open();
}

void TForm_CodMov::ListaSetor(const QString& codigo)
{
    qrySetor->close();
    qrySetor->setParam(s("codigo"), codigo);
    qrySetor->open();
}

// Brings the dependent tabs to the current row. It runs on row changes and after a search, so it
// must cope with an empty result, where the code is empty and the labour list is cleared.
void TForm_CodMov::AtualizarRegistros()
{
    const QString codigo = CodigoCodMovAtual(*qryCodMov);
    ListaDecisao(codigo);
    // Without the sector links the tab is hidden and its query is not run.
    if (m_vinculoSetor) ListaSetor(codigo);
    // Unsaved marks of the same code stay (a refresh of the row is no move).
    if (!(m_trabalhista->alterado() && codigo == m_trabalhista->codigoMarcado()))
        m_trabalhista->carrega(codigo.trimmed().isEmpty() ? QString() : codigo);
    // This cancels a text being edited, which is why the tree is locked and Reativa() returns
    // early while one is open.
    m_textos->lista(IdCodMovAtual(*qryCodMov));
    ListaBloqueios();
    atualizaWorkflow();
}

bool TForm_CodMov::PodeDeixarCodigo()
{
    if (!m_trabalhista->alterado()) return true;
    if (!ui::confirm(s("Foram realizadas alterações na aba trabalhista, mas não foram salvas ! \rDeseja continuar ?"),
                     s("** ATENÇÃO **"), ui::PromptKind::Warning))
        return false;
    // Clearing the flag keeps a second guard on the same path from asking again, and lets
    // AtualizarRegistros() load fresh marks even if the code is the same.
    m_trabalhista->esqueceAlteracoes();
    return true;
}

bool TForm_CodMov::eventFilter(QObject* watched, QEvent* event)
{
    QTreeView* v = m_arvore ? m_arvore->view() : nullptr;
    // The labour panel needs no null test, since the constructor creates it before it installs
    // this filter. With no unsaved marks the events pass straight through.
    if (m_trabalhista->alterado() && v) {
        bool muda = false;
        if (watched == v->viewport() &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
            const QModelIndex i = v->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            // Rows are compared at column 0, so a click on another cell of the current row is no
            // move; a click on the empty area below the rows gives an invalid index and is no move
            // either.
            muda = i.isValid() && i.siblingAtColumn(0) != v->currentIndex().siblingAtColumn(0);
        } else if (watched == v && event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Home:
            case Qt::Key_End: muda = true; break;
            default: break;
            }
        }
        if (muda) {
            bool fica = false;
            ui::executa(this, [&] { fica = !PodeDeixarCodigo(); });
            // Returning true swallows the press or key, so the tree does not see it and the
            // current row stays.
            if (fica) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_CodMov::ListaBloqueios()
{
    for (PainelBloqueioCodMov* b : m_bloqueios) b->lista();
}

// Takes the state from the signal and spreads it over buttons, tree, record panel and tabs. Apagar
// is enabled while browsing even on an empty list; BtapagaClick() checks for a row itself.
void TForm_CodMov::ajustaEstado(db::DataSetState estado)
{
    using db::DataSetState;
    const bool navegando = estado == DataSetState::Browse;
    const bool editando = estado == DataSetState::Edit || estado == DataSetState::Insert;
    m_ok->setEnabled(true);
    m_apaga->setEnabled(navegando);
    m_grava->setEnabled(editando);
    m_cancela->setEnabled(editando);
    ajustaArvore();
    m_registro->ajustaEstado(estado);
    // Labour marks are stored under the code, which a record being inserted does not have in the
    // table yet, so the tab is hidden meanwhile.
    m_abas->setTabVisible(m_abas->indexOf(m_trabalhista), m_abaTrabalhista && estado != DataSetState::Insert);
    atualizaWorkflow();
}

void TForm_CodMov::ajustaArvore()
{
    // The code stays while it or one of its texts is open.
    m_arvore->setEnabled(!qryCodMov->isEditing() && !m_textos->editando());
}

// Asked before an edited row is saved and before a row is deleted. An insertion skips it, having
// no stored row to compare with.
bool TForm_CodMov::linhaInalterada()
{
    if (CodMovInalterado(*qryCodMov)) return true;
    ui::warning(QString::fromUtf8("Este registro foi alterado ou excluído por outro usuário. Pesquise novamente antes de alterá-lo."));
    return false;
}

void TForm_CodMov::mostraTotal() { m_total->setText(QString::number(qryCodMov->recordCount()) + s(" registro(s)")); }

void TForm_CodMov::atualizaWorkflow()
{
    const db::RecordSet& t = *qryCodMov;
    bool pode = t.isActive() && !t.isEmpty() && t.state() == db::DataSetState::Browse;
    if (pode) {
        const QString codigo = t.value(kCodigoCodMov).toString().trimmed();
        // A workflow belongs to a single active movement: "1.02." is a group and leaves the button
        // off, "1.02.003" with Status "Ativo" turns it on while the row is just being browsed.
        pode = !codigo.endsWith(QLatin1Char('.')) && t.value(s("Status")).toString() == QLatin1String("Ativo");
    }
    m_workflow->setEnabled(pode);
}

bool TForm_CodMov::grupoCadastrado(bool mostraMensagem)
{
    db::Database base = qryCodMov->database();
    if (PaiMovimentacaoExiste(base, qryCodMov->value(kCodigoCodMov).toString())) return true;
    if (mostraMensagem) ui::error(s("Grupo ou Subgrupo não cadastrado"));
    m_arvore->setFocus();
    return false;
}

// Validates, tidies, audits and then saves the open record. True also means there was nothing to
// save, so callers can read it as leave to go on; false leaves the record open for correction when
// a check refuses it.
bool TForm_CodMov::grava()
{
    db::RecordSet& t = *qryCodMov;
    if (!t.isEditing()) return true;
    const bool inserindo = t.state() == db::DataSetState::Insert;
    // 1. Code and description.
    if (t.value(kCodigoCodMov).toString().trimmed().isEmpty()) {
        ui::warning(s("Código da movimentação inválido !"));
        return false;
    }
    if (t.value(s("Descricao")).toString().trimmed().isEmpty()) {
        ui::warning(s("Descrição inválida !"));
        return false;
    }
    // 2. The parent group.
    if (!grupoCadastrado()) return false;
    if (!inserindo && !linhaInalterada()) return false;
    // A form id of "0" is stored as null. The step after it likewise drops an access level left
    // over from a deadline restriction that is no longer ticked.
    if (t.value(s("formulario_id")).toString().trimmed() == QLatin1String("0")) t.setValue(s("formulario_id"), QVariant());
    if (!t.value(s("RestricaoDataPrazo")).toBool() && !t.value(s("NivelAcessoDataPrazo")).toString().isEmpty())
        t.setValue(s("NivelAcessoDataPrazo"), QVariant());
    const QString codigo = t.value(kCodigoCodMov).toString();
    // 3. The record's audit.
    core::GravaSeg(s("TCodMov"), inserindo ? s("Inserir") : s("Gravar"), codigo, t.value(s("TIPOMOV")).toString(),
                   nomeSetor(t.value(s("CM_Setor"))), 0.0);
    // 4. The correction index of the movements already posted.
    bool atualizaIndice = false;
    // The comparison needs the old value, which is available until the save. The question is put
    // now, but the answer is acted on after the save has succeeded.
    const QString indice = t.value(s("Indice_Correcao")).toString();
    if (m_correcao && indice != t.fieldByName(s("Indice_Correcao")).oldValue().toString())
        atualizaIndice = ui::confirm(s("O índice de correção desse tipo de movimentação foi alterado. \rDeseja atualizar todas "
                                       "as movimentações desse tipo já cadastradas, para esse novo índice?"));
    // 5. The field audits.
    m_auditorias.clear();
    // The changes are collected before the save, while the old values can still be read, and
    // written after it, so a failed save leaves no field audit. On an insertion a field set to 1
    // is noted as going from '' to '1'.
    for (const char* campo : {"RestricaoDataPrazo", "Justificativa_Dispensa_Prazo", "RestricaoCumprimento", "NivelAcessoDataPrazo"}) {
        const QString n = QString::fromLatin1(campo);
        const QVariant antigo = inserindo ? QVariant() : t.fieldByName(n).oldValue();
        const QVariant novo = t.value(n);
        if (igualAntigo(antigo, novo)) continue;
        m_auditorias << TAudit{inserindo ? s("Inserir") : s("Editar"), textoAuditoria(antigo), textoAuditoria(novo),
                               (s("TSDQry:") + t.objectName() + s(";Field:") + n + s("OldValue:") + antigo.toString()).left(100),
                               t.objectName()};
    }
    core::DefineChaveGravacao(t, s("CM_Id"));
    // A failed save ends here, before the posted movements get the new index and before the field
    // audits are written.
    if (!core::GravaDataSet(t, s("Rirod_CodMov"))) return false;
    if (atualizaIndice)
    {
        db::Database base = t.database();
        AtualizaIndiceMovimentacoes(base, codigo, indice);
    }
    for (const TAudit& a : std::as_const(m_auditorias))
        core::GravaSegPar5(s("FieldsCodMov"), a.operacao, a.valorAntigo, a.valorNovo, a.descricao, a.dataSet);
    m_auditorias.clear();
    // A new or renamed code is offered at once as an automatic deadline's code.
    m_registro->releCodigos();
    return true;
}

void TForm_CodMov::BtOkClick()
{
    // A refused save keeps the window open. With no record open, grava() answers true and the
    // button just closes.
    if (!grava()) return;
    close();
}

void TForm_CodMov::BTgravaClick()
{
    if (!qryCodMov->isEditing()) return;
    grava();
    // A saved insertion changes the number of rows.
    mostraTotal();
}

void TForm_CodMov::BTcancelClick()
{
    if (!qryCodMov->isEditing()) return;
    try {
        qryCodMov->cancel();
    } catch (...) {
        // If cancel() throws, the state change that unlocks the tree may not have come, so it is
        // unlocked by hand and the search replaces the rows.
        m_arvore->setEnabled(true);
        SpeedButton3Click();
    }
}

void TForm_CodMov::BtInsereClick()
{
    db::RecordSet& t = *qryCodMov;
    if (!t.isActive()) return;
    // A record still open is saved first, and the insertion is given up if that fails. The labour
    // marks are asked about afterwards, before append() leaves the current code.
    if (t.isEditing() && !grava()) return;
    if (!PodeDeixarCodigo()) return;
    t.append();
    IniciaNovoCodMov(t);
    // Position 1 is the record tab, the second one added in the constructor.
    m_abas->setCurrentIndex(1);
    m_registro->focaCodigo();
}

void TForm_CodMov::BtapagaClick()
{
    db::RecordSet& t = *qryCodMov;
    if (!t.isActive() || t.isEmpty() || t.isEditing()) return;
    // 1. The right to delete.
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::Diretoria))) return;
    // 2. The links that keep the code.
    const QString codigo = t.value(kCodigoCodMov).toString();
    db::Database base = t.database();
    const VinculosCodMov vinculos = VinculosDoCodMov(base, codigo);
    // The reasons are gathered before the warning, so a code tied to both decisions and automatic
    // deadlines shows two lines at once instead of one per attempt.
    QStringList linhas;
    if (vinculos.decisoes) linhas << s("Este registro está vinculado com uma ou mais Decisões.");
    if (vinculos.setores) linhas << s("Este registro está vinculado com um ou mais Setores de Custo.");
    if (vinculos.prazosAutomaticos) linhas << s("Este registro está vinculado em um ou mais prazos automáticos.");
    if (!linhas.isEmpty()) {
        ui::warning(linhas.join(QLatin1Char('\n')) + s("\n\nFavor apagar os vínculos antes de fazer a exclusão do registro."));
        return;
    }
    // 3. and 4.
    if (!ui::confirm(s("Apagar este registro?"))) return;
    // Checked after the question, because another user may change the row while it is waiting for
    // an answer.
    if (!linhaInalterada()) return;
    // Written before the deletion, since the type and sector are read from the row about to go.
    core::GravaSeg(s("TCodMov"), s("Apagar"), codigo, t.value(s("TIPOMOV")).toString(), nomeSetor(t.value(s("CM_Setor"))), 0.0);
    core::ApagaDataSet(t);
    mostraTotal();
}

void TForm_CodMov::Btn_Trocar_CodigoClick()
{
    db::RecordSet& t = *qryCodMov;
    if (!t.isActive() || t.isEmpty() || t.isEditing()) return;
    const std::optional<QString> novo =
        core::TrocaCodigoCadastro(core::database(), {s("Rirod_CodMov"), s("SP_Rirod_troca_Codigo_Moviment"), kTamanhoCodigoCodMov},
                                  t.value(kCodigoCodMov).toString());
    // No value means the code was not swapped, and the list is left alone.
    if (!novo) return;
    ui::information(s("Código alterado com sucesso!"));
    // The rows in memory still carry the old code. Searching again reads the new one, and the
    // cursor is then placed on it, provided the filters still let it through.
    SpeedButton3Click();
    t.locate(kCodigoCodMov, *novo, db::RecordSet::CaseInsensitive);
}

void TForm_CodMov::btnWorkflowClick()
{
    db::RecordSet& t = *qryCodMov;
    // The button's own flag carries the rules of atualizaWorkflow(), so a direct call obeys them
    // as well.
    if (!m_workflow->isEnabled() || !t.isActive() || t.isEmpty()) return;
    AbreWorkflowDaMovimentacao(t.value(kCodigoCodMov).toString(), t.value(s("Descricao")).toString());
}

void TForm_CodMov::btnExportarClick()
{
    if (!qryCodMov->isActive() || qryCodMov->isEmpty()) return;
    ui_common::ExportaCxTreeList(m_arvore);
}

// Returns null when there is nothing to print, which the print button tests before showing the
// report.
std::unique_ptr<report::BandedReport> TForm_CodMov::relatorio() const
{
    db::RecordSet& t = *qryCodMov;
    if (!t.isActive() || t.isEmpty()) return nullptr;
    // The rows below are added in this column order. The column called Setor is filled from
    // CM_Setor, so it prints the stored sector code and not its name.
    const QStringList campos{kCodigoCodMov, s("Descricao"), s("TIPOMOV"), s("Setor")};
    auto dados = std::make_shared<report::TableData>(campos);
    // Reads the rows by index and copies them, so the current row stays put and the tabs are not
    // reloaded while the report is built.
    for (int i = 0; i < t.recordCount(); ++i)
        dados->addRow({t.valueAt(i, kCodigoCodMov), t.valueAt(i, s("Descricao")), t.valueAt(i, s("TIPOMOV")),
                       t.valueAt(i, s("CM_Setor"))});
    std::unique_ptr<report::BandedReport> rel = shell::listagemCadastro(
        s("Listagem de Movimentações"),
        {{s("Código"), kCodigoCodMov, 30}, {s("Descrição"), s("Descricao"), 90}, {s("Tipo de Movimento"), s("TIPOMOV"), 35},
         {s("Setor"), s("Setor"), 30}},
        std::move(dados));
    rel->setDuplex(m_frenteVerso->isChecked());
    return rel;
}

} // namespace lavrix::catalogues
