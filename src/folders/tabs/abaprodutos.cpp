/*
 * Connects three record sets to the controls of the "Produtos" page: the folder's products, the
 * brands that give them a name, and the service orders of the current product. The constructor
 * configures the sets before the page is built, and carrega then opens the brands and products for
 * the folder loaded on the screen. From there the signals of the product set take over: a new
 * current row reloads the orders and the description, and a state change recalculates which
 * buttons are enabled. Products are edited through their record set and saved by the button
 * handlers, while the order set is read-only, so orders change through the dialog or a direct
 * DELETE and the list is read again afterwards.
 */
#include "folders/tabs/abaprodutos.h"

#include "core/routines/safesave.h"
#include "core/services/segurancaregistro.h"
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "folders/tabs/tfrm_cadastro_os_produto.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
// Blank text counts as empty, but zero does not: "  " gives true, while 0 or "0" gives false.
bool vazioAbaprodutos(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

} // namespace

AbaProdutos::AbaProdutos(ContextoPasta& tela, QObject* parent) : QObject(parent), m_tela(tela)
{
    exibeDialogoOS = [](TFrm_Cadastro_OS_Produto& d) { d.exec(); };
    // Must run before monta, which binds the widgets to these sets. The signals connected here
    // therefore exist before any control does, which is why the slots test their pointers for
    // null.
    montaListas();
    // Without a page no control is created, yet the loader and the edit state below are still
    // registered, so the data side works with null widget pointers.
    if (QWidget* pagina = tela.paginaAba(s("Produtos"))) monta(pagina);
    tela.registraRamoAba(s("Produtos"), [this](const QString& p) { return carrega(p); });
    // Looks at the products alone, since the order list is read-only and cannot hold a pending
    // edit.
    tela.registraEdicaoAba(s("Produtos"), [this] { return m_produtos.isEditing(); });
}

AbaProdutos::~AbaProdutos() = default;

// Reads a field of the screen's current folder record. The result is an invalid QVariant when the
// folder set is closed, has no rows or lacks the field, so callers need no checks of their own.
QVariant AbaProdutos::dePasta(const char* campo) const
{
    Tpastas& p = m_tela.pastas();
    if (!p.isActive() || p.recordCount() == 0) return {};
    const db::Field* f = p.findField(s(campo));
    return f ? f->value() : QVariant();
}

// ------------------------------------------------------------------ lists

void AbaProdutos::montaListas()
{
    db::Database db = m_tela.pastas().database();
    m_marcas.setDatabase(db);
    m_marcas.setSql(s("SELECT id_marca, descricao FROM Rirod_Produto_Marca ORDER BY descricao"));
    m_marcas.setReadOnly(true);

    m_produtos.setDatabase(db);
    // The LEFT JOIN keeps a row whose product is no longer in rirod_produto; it shows with an
    // empty ProdutoDesc instead of vanishing from the list.
    m_produtos.setSql(s("SELECT PP.*, P.descricao AS ProdutoDesc FROM Rirod_Pasta_Produto PP "
                        "LEFT JOIN rirod_produto P ON P.id_produto = PP.id_produto "
                        "WHERE PP.id_pasta = :cod ORDER BY PP.id_pasta_produto"));
    // The query joins two tables, so the table to write and its key have to be named. The joined
    // ProdutoDesc is taken out of the update in carrega.
    m_produtos.setUpdateTable(s("Rirod_Pasta_Produto"), {s("id_pasta_produto")});
    m_produtos
        .addLookupField(s("MarcaDesc"), db::ColumnType::Text, s("id_marca"),
                        [this](const QVariant& v) -> QVariant {
                            // The brand name comes from the rows already held in m_marcas, not
                            // from a query for each product. A row without a brand, or a moment
                            // when m_marcas is closed, gives an empty name.
                            if (vazioAbaprodutos(v) || !m_marcas.isActive()) return {};
                            return m_marcas.lookup(s("id_marca"), {v}, s("descricao"));
                        })
        .setDisplayLabel(s("Marca"));
    // A new product starts without warranty. The 0 is the unchecked value given to the chkGarantia
    // binding, so the box begins unticked instead of null.
    m_produtos.onNewRecord = [](db::RecordSet& ds) { ds.setValue(s("garantia"), 0); };
    connect(&m_produtos, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { aoMudarEstado(); });
    connect(&m_produtos, &db::RecordSet::rowsReset, this, [this] {
        aoMudarEstado();
        carregaOrdens();
    });
    // The orders follow the current product while the products are browsed.
    connect(&m_produtos, &db::RecordSet::currentChanged, this, [this](int) {
        carregaOrdens();
        atualizaDescricao();
    });
    connect(&m_produtos, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        // A null field is taken as "anything may have changed" and refreshes the description too;
        // otherwise a change of id_produto alone does.
        if (!f || f->name().compare(s("id_produto"), Qt::CaseInsensitive) == 0) atualizaDescricao();
    });

    m_ordens.setDatabase(db);
    m_ordens.setSql(s("SELECT * FROM Rirod_Produto_OS WHERE id_pasta_produto = :cod ORDER BY id_produto_os"));
    m_ordens.setReadOnly(true);
    // The edit and delete buttons of the orders depend on whether this list has rows, so they are
    // recalculated whenever it is reloaded.
    connect(&m_ordens, &db::RecordSet::rowsReset, this, [this] { aoMudarEstado(); });
}

// The folder code passed in is used to recognise a repeated load, while the query takes id_pasta
// from the screen's folder record. That record must therefore already be on the same folder when
// this is called. An empty code changes nothing and still reports success.
bool AbaProdutos::carrega(const QString& folder)
{
    if (folder.isEmpty()) return true;
    // Loading the same folder again keeps an edit in progress; loading another one discards it.
    // With an unsaved product in folder A, a second load of A returns here, while a load of B
    // cancels the edit and goes on.
    if (m_produtos.isEditing() && m_pasta == folder) return true;
    if (m_produtos.isEditing()) m_produtos.cancel();
    if (m_marcas.isActive()) m_marcas.close();
    // Brands are reopened before the products so that the MarcaDesc lookup has rows to search when
    // the products arrive, and so that newly registered brands appear.
    m_marcas.open();
    if (m_produtos.isActive()) m_produtos.close();
    m_produtos.setParam(s("cod"), dePasta("id_pasta"));
    m_produtos.open();
    // Field settings are applied after each open, once the result's fields can be found.
    // ProdutoDesc belongs to rirod_produto, not to the table being written, so it must stay out of
    // the update.
    if (db::Field* f = m_produtos.findField(s("id_pasta_produto"))) f->setAutoIncrement(true);
    if (db::Field* f = m_produtos.findField(s("ProdutoDesc"))) f->setInUpdate(false);
    if (db::Field* f = m_produtos.findField(s("valor_prod"))) f->setDisplayFormat(s("#,##0.00"));
    m_pasta = folder;
    carregaOrdens();
    atualizaDescricao();
    aoMudarEstado();
    return true;
}

// Brings the order list in line with the current product. It is called from the product signals
// and again after each operation that may have changed the orders.
void AbaProdutos::carregaOrdens()
{
    // Orders are loaded for a saved product being browsed: a row with no key yet, or with a key of
    // 0, has nothing that an order could refer to.
    const bool comProduto = m_produtos.isActive() && !m_produtos.isEmpty() &&
                            m_produtos.state() == db::DataSetState::Browse &&
                            m_produtos.value(s("id_pasta_produto")).toLongLong() > 0;
    if (!comProduto) {
        // During an insert an open order list stays open, with its buttons disabled by
        // aoMudarEstado; in the other cases without a usable product it is closed.
        if (m_produtos.state() != db::DataSetState::Insert && m_ordens.isActive()) m_ordens.close();
        aoMudarEstado();
        return;
    }
    const QVariant id = m_produtos.value(s("id_pasta_produto"));
    // The same product means a refresh, which is how a new or edited order shows up after the
    // dialog. For example, with product 7 loaded, another call for 7 refreshes, while moving to 9
    // closes the list, sets cod to 9 and opens it again.
    if (m_ordens.isActive() && m_ordens.param(s("cod")) == id) {
        m_ordens.refresh();
        return;
    }
    if (m_ordens.isActive()) m_ordens.close();
    m_ordens.setParam(s("cod"), id);
    m_ordens.open();
}

// Looks the name up by the current id_produto instead of using ProdutoDesc, because that column
// was read with the row and does not follow a code typed or picked during an edit.
void AbaProdutos::atualizaDescricao()
{
    if (!lblProdutoDesc) return;
    // The isEditing test lets a first product, still being inserted into an empty list, show its
    // description as well.
    const bool temLinha = m_produtos.isActive() && (m_produtos.isEditing() || !m_produtos.isEmpty());
    const QVariant id = temLinha ? m_produtos.value(s("id_produto")) : QVariant();
    lblProdutoDesc->setText(vazioAbaprodutos(id) ? QString()
                                      : m_produtos.database()
                                            .scalar(s("SELECT descricao FROM rirod_produto WHERE id_produto = :id"),
                                                    {{s("id"), id.toLongLong()}})
                                            .toString());
}

// ------------------------------------------------------------------ layout

void AbaProdutos::monta(QWidget* pagina)
{
    // Reuses the page's own vertical layout when it has one, so the grid and panels are added
    // below whatever is already there.
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);
    m_grade = new ui_common::Grid(pagina);
    m_grade->setObjectName(s("grdProdutos"));
    ui_common::bindGrid(m_grade, &m_produtos,
                        {{s("ProdutoDesc"), s("Produto"), 240},
                         {s("MarcaDesc"), s("Marca"), 160},
                         {s("modelo"), s("Modelo"), 160},
                         {s("valor_prod"), s("Valor"), 100}});
    m_grade->setStateProvider([this] { return m_produtos.state(); });
    v->addWidget(m_grade, 1);

    m_painel = new QWidget(pagina);
    m_painel->setObjectName(s("pnlProduto"));
    auto* g = new QGridLayout(m_painel);
    g->setContentsMargins(0, 0, 0, 0);
    const auto rotulo = [&](const char* t, int linha, int coluna) { g->addWidget(new QLabel(s(t), m_painel), linha, coluna); };
    const auto edit = [&](const char* nome, const char* campo) {
        auto* e = new QLineEdit(m_painel);
        e->setObjectName(QString::fromLatin1(nome));
        db::bindEdit(e, &m_produtos, QString::fromLatin1(campo));
        return e;
    };
    rotulo("Produto:", 0, 0);
    edtProduto = edit("edtProduto", "id_produto");
    edtProduto->setMaximumWidth(90);
    ui_common::pintaControle(edtProduto, ui_common::corObrigatoria());
    // The product code is checked when the focus leaves it; see eventFilter.
    edtProduto->installEventFilter(this);
    btnProduto = new QPushButton(s("..."), m_painel);
    btnProduto->setObjectName(s("btnProduto"));
    btnProduto->setFixedWidth(28);
    lblProdutoDesc = new QLabel(m_painel);
    lblProdutoDesc->setObjectName(s("lblProdutoDesc"));
    auto* hProduto = new QHBoxLayout;
    hProduto->setSpacing(2);
    hProduto->addWidget(edtProduto);
    hProduto->addWidget(btnProduto);
    hProduto->addWidget(lblProdutoDesc, 1);
    g->addLayout(hProduto, 0, 1, 1, 3);
    rotulo("Marca:", 0, 4);
    auto* cbxMarca = new QComboBox(m_painel);
    cbxMarca->setObjectName(s("cbxMarca"));
    // The combo shows descricao and stores id_marca, using the same brand set that feeds the
    // MarcaDesc column of the grid.
    db::bindLookupCombo(cbxMarca, &m_produtos, s("id_marca"), &m_marcas, s("id_marca"), s("descricao"));
    g->addWidget(cbxMarca, 0, 5);
    rotulo("Modelo:", 1, 0);
    g->addWidget(edit("edtModelo", "modelo"), 1, 1);
    rotulo("Série:", 1, 2);
    g->addWidget(edit("edtSerie", "serie"), 1, 3);
    rotulo("Ano de Fabricação:", 1, 4);
    auto* ano = edit("edtAnoFab", "ano_fab");
    ano->setMaxLength(4);
    g->addWidget(ano, 1, 5);
    rotulo("Código MSN:", 2, 0);
    g->addWidget(edit("edtCodMsn", "cod_msn"), 2, 1);
    rotulo("Cor:", 2, 2);
    g->addWidget(edit("edtCor", "cor"), 2, 3);
    rotulo("Data da Compra:", 2, 4);
    auto* compra = new QDateTimeEdit(m_painel);
    compra->setObjectName(s("edtDataCompra"));
    compra->setDisplayFormat(s("dd/MM/yyyy"));
    compra->setCalendarPopup(true);
    db::bindDateEdit(compra, &m_produtos, s("data_compra"));
    g->addWidget(compra, 2, 5);
    rotulo("Valor:", 3, 0);
    auto* valor = edit("edtValorProd", "valor_prod");
    valor->setAlignment(Qt::AlignRight);
    g->addWidget(valor, 3, 1);
    auto* garantia = new QCheckBox(s("Garantia"), m_painel);
    garantia->setObjectName(s("chkGarantia"));
    db::bindCheckBox(garantia, &m_produtos, s("garantia"), 1, 0);
    g->addWidget(garantia, 3, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    v->addWidget(m_painel);

    auto* botoes = new QHBoxLayout;
    // The layout is a parameter because the product row and the order row both build their buttons
    // here.
    const auto botao = [&](QBoxLayout* l, const char* nome, const char* legenda) {
        auto* b = new QPushButton(s(legenda), pagina);
        b->setObjectName(QString::fromLatin1(nome));
        l->addWidget(b);
        return b;
    };
    btnInserirProduto = botao(botoes, "btnInserirProduto", "Inserir");
    btnGravarProduto = botao(botoes, "btnGravarProduto", "Gravar");
    btnCancelarProduto = botao(botoes, "btnCancelarProduto", "Cancelar");
    btnApagarProduto = botao(botoes, "btnApagarProduto", "Apagar");
    botoes->addStretch(1);
    v->addLayout(botoes);

    auto* grpOS = new QGroupBox(s("Ordens de Serviço"), pagina);
    grpOS->setObjectName(s("grpOS"));
    auto* vOS = new QVBoxLayout(grpOS);
    m_gradeOS = new ui_common::Grid(grpOS);
    m_gradeOS->setObjectName(s("grdOS"));
    ui_common::bindGrid(m_gradeOS, &m_ordens,
                        {{s("num_os"), s("Nº OS"), 110},
                         {s("data_abertura"), s("Data Abertura"), 110},
                         {s("data_fechamento"), s("Data Fechamento"), 110},
                         {s("origem"), s("Origem"), 90},
                         {s("status1"), s("Status 1"), 140},
                         {s("status2"), s("Status 2"), 140},
                         {s("status3"), s("Status 3"), 140}});
    vOS->addWidget(m_gradeOS, 1);
    auto* botoesOS = new QHBoxLayout;
    btnAdicionarOS = botao(botoesOS, "btnAdicionarOS", "Adicionar O.S");
    btnEditarOS = botao(botoesOS, "btnEditarOS", "Editar O.S");
    btnExcluirOS = botao(botoesOS, "btnExcluirOS", "Excluir O.S");
    botoesOS->addStretch(1);
    vOS->addLayout(botoesOS);
    v->addWidget(grpOS, 1);

    ui::conecta(btnProduto, &QPushButton::clicked, this, [this] { btnProdutoClick(); });
    ui::conecta(btnInserirProduto, &QPushButton::clicked, this, [this] { btnInserirProdutoClick(); });
    ui::conecta(btnGravarProduto, &QPushButton::clicked, this, [this] { btnGravarProdutoClick(); });
    ui::conecta(btnCancelarProduto, &QPushButton::clicked, this, [this] { btnCancelarProdutoClick(); });
    ui::conecta(btnApagarProduto, &QPushButton::clicked, this, [this] { btnApagarProdutoClick(); });
    ui::conecta(btnAdicionarOS, &QPushButton::clicked, this, [this] { btnAdicionarOSClick(); });
    ui::conecta(btnEditarOS, &QPushButton::clicked, this, [this] { btnEditarOSClick(); });
    ui::conecta(btnExcluirOS, &QPushButton::clicked, this, [this] { btnExcluirOSClick(); });
    // No list is open yet, so this first call leaves the product and order buttons disabled until
    // carrega runs.
    aoMudarEstado();
}

bool AbaProdutos::eventFilter(QObject* watched, QEvent* event)
{
    // When FocusOut arrives, focusWidget already names the control receiving the focus. Going to
    // "Cancelar" skips the check, so a user abandoning a wrong code is not warned about it first.
    // The event is watched but not consumed, and the line edit still handles it.
    if (watched == edtProduto && event->type() == QEvent::FocusOut && QApplication::focusWidget() != btnCancelarProduto) {
        // Checked once the focus has settled, so that the warning and the
        // way back to the code do not fight the focus change.
        QTimer::singleShot(0, this, [this] { ui::executa(this, [this] { edtProdutoExit(); }); });
    }
    return QObject::eventFilter(watched, event);
}

// ------------------------------------------------------------------ state

void AbaProdutos::aoMudarEstado()
{
    // One pointer stands for all the controls, since monta creates them in a single pass. A
    // control added to this method has to be created there too.
    if (!btnInserirProduto) return;
    const bool aberta = m_produtos.isActive();
    const bool editando = m_produtos.isEditing();
    btnInserirProduto->setEnabled(aberta && !editando);
    // Stays enabled on an empty list; btnApagarProdutoClick answers that case with a warning.
    btnApagarProduto->setEnabled(aberta && !editando);
    btnGravarProduto->setEnabled(editando);
    btnCancelarProduto->setEnabled(editando);
    // The grid is locked during an edit so that the current row cannot change under the fields
    // being filled in.
    m_grade->setEnabled(!editando);
    // Orders need a product at rest: with two products and no orders, adding is enabled while
    // editing and deleting are not, and starting to edit the product disables all three.
    const bool comProduto = aberta && !editando && !m_produtos.isEmpty();
    const bool comOrdem = comProduto && m_ordens.isActive() && !m_ordens.isEmpty();
    btnAdicionarOS->setEnabled(comProduto);
    btnEditarOS->setEnabled(comOrdem);
    btnExcluirOS->setEnabled(comOrdem);
}

// ------------------------------------------------------------------ products

bool AbaProdutos::temPasta()
{
    // Gives the warning itself, so the caller just returns on false.
    if (!m_tela.pastaAtual().isEmpty() && m_produtos.isActive()) return true;
    ui::warning(s("Favor selecionar uma pasta."));
    return false;
}

// Counts the links between the product and the folder's client. The code is parsed first: " 15 "
// becomes 15 and is queried, while "15a" returns false without reaching the database. The WHERE on
// PC.codigo_cliente drops products with no client link, despite the LEFT JOIN.
bool AbaProdutos::produtoDoCliente(const QVariant& idProduto)
{
    bool ok = false;
    const qlonglong id = idProduto.toString().trimmed().toLongLong(&ok);
    if (!ok) return false;
    return m_produtos.database()
               .scalar(s("SELECT COUNT(*) FROM rirod_produto P "
                         "LEFT JOIN Rirod_Produto_Cliente PC ON PC.id_produto = P.id_produto "
                         "WHERE PC.codigo_cliente = :cliente AND P.id_produto = :id"),
                       {{s("cliente"), dePasta("Cliente").toString()}, {s("id"), id}})
               .toLongLong() > 0;
}

void AbaProdutos::btnInserirProdutoClick()
{
    if (!temPasta()) return;
    if (!core::PodeMovimentarPasta(m_tela.pastaAtual(), true)) return;
    if (m_produtos.isEditing()) return;
    m_produtos.append();
    // The control is missing when the screen has no page for this tab.
    if (edtProduto) edtProduto->setFocus();
}

// Runs from the deferred focus check and again from the save. An empty code passes here, because
// requiring one is left to btnGravarProdutoClick.
bool AbaProdutos::edtProdutoExit()
{
    // The deferred call may arrive after the edit has been saved or cancelled, when there is
    // nothing left to check.
    if (!m_produtos.isActive() || !m_produtos.isEditing()) return true;
    const QVariant id = m_produtos.value(s("id_produto"));
    if (vazioAbaprodutos(id) || produtoDoCliente(id)) return true;
    ui::warning(s("Produto não encontrado"));
    if (edtProduto) edtProduto->setFocus();
    return false;
}

void AbaProdutos::btnProdutoClick()
{
    if (m_tela.pastaAtual().isEmpty() || !m_produtos.isActive()) {
        ui::warning(s("Favor selecionar uma pasta."));
        return;
    }
    // Choosing a product starts the edit by itself: an empty list gets a new row, otherwise the
    // current row is edited. Without this, setValue below would have no row in edit.
    if (!m_produtos.isEditing()) {
        if (m_produtos.isEmpty()) m_produtos.append();
        else m_produtos.edit();
    }
    const QVariant atual = m_produtos.value(s("id_produto"));
    const QString escolhido = ui_common::escolheCodigo(s("IniciaProdutoCliente"), vazioAbaprodutos(atual) ? QString() : atual.toString(),
                                                       dePasta("Cliente").toString());
    // An empty choice keeps the present code, and the row stays in edit.
    if (!escolhido.trimmed().isEmpty()) m_produtos.setValue(s("id_produto"), escolhido.trimmed());
}

// Checks go from the product code to the required fields, the client link and the permission, and
// each one that fails leaves the row in edit with the typed values intact.
void AbaProdutos::btnGravarProdutoClick()
{
    if (!m_produtos.isEditing()) return;
    if (vazioAbaprodutos(m_produtos.value(s("id_produto")))) {
        ui::warning(s("Favor selecionar o produto."));
        return;
    }
    const QString folder = m_tela.pastaAtual();
    if (folder.isEmpty()) return;
    if (!ui_common::VerificaCamposObrigatorios(m_painel, &m_produtos, s("Produtos"))) return;
    // Checked again because the focus check is deferred and its result does not hold back the
    // save.
    if (!edtProdutoExit()) return;
    if (!core::PodeMovimentarPasta(folder, true)) return;
    // This is the column the product query filters on, so it ties the row to the folder. It is
    // written at the save, from the folder record, and not when the row is created.
    m_produtos.setValue(s("id_pasta"), dePasta("id_pasta"));
    core::DefineChaveGravacao(m_produtos, s("id_pasta_produto"));
    core::SalvaDataSet(m_produtos, s("Rirod_Pasta_Produto"));
}

void AbaProdutos::btnCancelarProdutoClick()
{
    if (m_produtos.isEditing()) m_produtos.cancel();
    // The label may still name the product typed during the edit, so it is looked up again for the
    // row that remains.
    atualizaDescricao();
}

void AbaProdutos::btnApagarProdutoClick()
{
    if (!m_produtos.isActive() || m_produtos.isEmpty() || m_produtos.isEditing()) {
        ui::warning(s("Não há registro selecionado."));
        return;
    }
    if (!core::PodeMovimentarPasta(m_tela.pastaAtual(), true)) return;
    // The product goes with its orders, or neither does.
    db::Database db = m_produtos.database();
    db::Transaction t(db);
    // The orders go first, while the current row still supplies the key they are found by.
    db.exec(s("DELETE FROM Rirod_Produto_OS WHERE id_pasta_produto = :cod"),
            {{s("cod"), m_produtos.value(s("id_pasta_produto")).toLongLong()}});
    // Leaving here skips the commit, so the deletion of the orders above is not confirmed on its
    // own.
    if (!core::ApagaDataSet(m_produtos)) return;
    t.commit();
    if (!m_produtos.isEmpty()) m_produtos.first();
    // The current row has changed, and the order list may still hold the rows of the deleted
    // product.
    carregaOrdens();
    aoMudarEstado();
}

// ------------------------------------------------------------------ service orders

void AbaProdutos::abreDialogoOS(int idOS, const QString& modo)
{
    // The dialog lives on the stack, so exibeDialogoOS must not return until the user is done with
    // it. CarregarOS runs before it is shown and receives the product key, the order key and the
    // mode: 0 with "I" for a new order, the existing key with "U" for an edit.
    TFrm_Cadastro_OS_Produto dialogo(m_produtos.database(), m_grade ? m_grade->window() : nullptr);
    dialogo.CarregarOS(m_produtos.value(s("id_pasta_produto")).toInt(), idOS, modo);
    exibeDialogoOS(dialogo);
    // Reloaded whatever the outcome, as the dialog is not asked whether it saved.
    carregaOrdens();
    aoMudarEstado();
}

void AbaProdutos::btnAdicionarOSClick()
{
    if (!m_produtos.isActive() || m_produtos.isEmpty() || m_produtos.isEditing()) return;
    if (!core::PodeMovimentarPasta(m_tela.pastaAtual(), true)) return;
    abreDialogoOS(0, s("I"));
}

void AbaProdutos::btnEditarOSClick()
{
    if (!m_ordens.isActive() || m_ordens.isEmpty()) return;
    if (!core::PodeMovimentarPasta(m_tela.pastaAtual(), true)) return;
    abreDialogoOS(m_ordens.value(s("id_produto_os")).toInt(), s("U"));
}

void AbaProdutos::btnExcluirOSClick()
{
    if (!m_ordens.isActive() || m_ordens.isEmpty()) return;
    if (!core::PodeMovimentarPasta(m_tela.pastaAtual(), true)) return;
    // "No" is the preselected answer, so confirming by reflex does not delete the order.
    if (!ui::confirm(s("Deseja realmente excluir a O.S  ?"), s("** ATENÇÃO **"), ui::PromptKind::Warning,
                     ui::Answer::No))
        return;
    // Deleted by direct SQL because m_ordens is read-only; the refresh below is what removes the
    // row from the grid.
    m_produtos.database().exec(s("DELETE FROM Rirod_Produto_OS WHERE id_produto_os = :cod"),
                               {{s("cod"), m_ordens.value(s("id_produto_os")).toLongLong()}});
    m_ordens.refresh();
    // Deleting the last order must also disable the edit and delete buttons.
    aoMudarEstado();
}

} // namespace lavrix::folders
