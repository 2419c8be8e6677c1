/*
 * Builds and runs a dialog with three tabs for configuring data exchange with outside systems: the
 * systems and their methods, the header fields of the selected system, and a search over code
 * mappings whose target code can be changed. The system selected on the first tab drives the other
 * two, which ask sistemaAtual() for its id when they read or save. Records are read into member
 * lists, copied row by row into item models, and grid rows are then used as positions in those
 * lists, so a list and its model have to be filled together. On the first tab, edit flags switch
 * the controls between browsing and editing. On the other two, a remembered row number marks an
 * unsaved change, and loading flags keep the program's own writes from counting as changes.
 */
#include "integrations/screens/tfrmintegracaodados.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "integrations/rules/integracaosistemas.h"
#include "integrations/screens/edicaogradeintegracao.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {

// Literals go through UTF-8 so that accented captions such as "Usuário" come out right whatever
// the system's local encoding.
QString dq(const char* t) { return QString::fromUtf8(t); }

// Creates a button named for lookup by object name, with the symbol-only captions "..." and "X"
// kept narrow.
QPushButton* botaoIntegracao(QWidget* dono, const char* nome, const char* texto)
{
    auto* b = new QPushButton(dq(texto), dono);
    b->setObjectName(dq(nome));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then click one.
    // Here Enter is meant to move between fields, as keyPressEvent does.
    b->setAutoDefault(false);
    if (b->text() == QLatin1String("...") || b->text() == QLatin1String("X")) b->setFixedWidth(30);
    return b;
}

QLineEdit* editIntegracao(QWidget* dono, const char* nome, int max)
{
    auto* e = new QLineEdit(dono);
    e->setObjectName(dq(nome));
    // QLineEdit applies this limit to setText as well as to typing, so a longer stored value is
    // cut when it is shown.
    e->setMaxLength(max);
    return e;
}

// Makes a cell that holds the value with its own type. A bool stays a bool under EditRole, which
// is the role GravaCabecalho reads back with toBool().
QStandardItem* itemIntegracao(const QVariant& valor)
{
    auto* i = new QStandardItem;
    i->setData(valor, Qt::EditRole);
    // Cells start out read-only. The columns open to change are declared separately, with
    // marcaEditavel and textoEditavel on the EdicaoGradeIntegracao of the grid.
    i->setEditable(false);
    return i;
}

// A grid over an item model with the columns given, the user's saved layout
// and the check columns drawn as check boxes.
void montaGradeEditavel(QWidget* dono, ui_common::Grid* grade, QStandardItemModel* modelo,
                        const QList<ui_common::ColunaGrid>& colunas, const QStringList& marcas)
{
    ui_common::montaGridModelo(grade, modelo, colunas, {});
    grade->setMultiSelect(false);
    // A field name with no matching column gives a negative index and is skipped.
    for (const QString& campo : marcas)
        if (const int c = grade->columnByField(campo); c >= 0)
            grade->updateColumn(c, [](ui_common::GridColumn& col) {
                col.type = ui_common::ValueType::Boolean;
                col.typeSet = true;
                col.alignment = QStringLiteral("C");
            });
    // The check columns get their type before this call and before the layout is restored, so both
    // work on finished columns.
    grade->rememberDesign();
    ui_common::RestauraLayoutGrid(dono, grade);
}

} // namespace

// Builds the tabs first, because the loading that follows writes into their widgets. The formats
// go into cbFormato before abreSistemas(), since mostraSistema() looks up the system's format
// among those items.
TfrmIntegracaoDados::TfrmIntegracaoDados(QWidget* parent) : QDialog(parent)
{
    setObjectName(dq("TfrmIntegracaoDados"));
    setWindowTitle(dq("Integração de Sistemas"));
    auto* v = new QVBoxLayout(this);
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(dq("pgcIntegracao"));
    m_abas->addTab(montaSistemas(), dq("Configuração do Sistema"));
    m_abas->addTab(montaCabecalhos(), dq("Dados da tabela Cabeçalho"));
    m_abas->addTab(montaPesquisa(), dq("Pesquisa/Alteração"));
    v->addWidget(m_abas);
    resize(1000, 620);

    ui::MostraMensagem(dq("Aguarde, carregando dados..."));
    db::Database& db = core::database();
    // The blank first item carries an invalid QVariant and stands for no format. GravarClick turns
    // it into an empty optional, and mostraSistema falls back to it at index 0.
    cbFormato->addItem(QString(), QVariant());
    for (const FormatoIntegracao& f : LeFormatosIntegracao(db)) cbFormato->addItem(f.descricao, f.codigo);
    abreSistemas();
    editandoSistema(false);
    editandoMetodo(false);
    CompletaDetalheIntegracao(db);
    ui::FechaMensagem();

    // Entering the header tab reads its rows again, because the system may have changed on the
    // first tab. Entering the search tab empties the earlier results, which may belong to another
    // system.
    ui::conecta(m_abas, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1) CarregaCabecalhos();
        if (i == 2) {
            edtValorPesquisa->clear();
            cbxMensagens->setCurrentIndex(-1);
            m_edicaoDetalhe->fechaEditor(false);
            m_modeloDetalhe->removeRows(0, m_modeloDetalhe->rowCount());
            m_detalhes.clear();
            // With no row marked, a GravaDetalhe() already queued by a row change finds nothing to
            // save when it runs.
            m_linhaDetalhe = -1;
        }
    });
}

// Lays out the systems above and their methods below, and connects both halves. The grids are
// given their models here but stay empty until abreSistemas() and abreMetodos() fill them.
QWidget* TfrmIntegracaoDados::montaSistemas()
{
    auto* w = new QWidget;
    w->setObjectName(dq("tsSistema"));
    auto* v = new QVBoxLayout(w);
    auto* topo = new QHBoxLayout;
    grdSistemas = new ui_common::Grid(w);
    grdSistemas->setObjectName(dq("grdSistemas"));
    m_modeloSistemas = new QStandardItemModel(this);
    ui_common::montaGridModelo(grdSistemas, m_modeloSistemas, {{dq("IPS_Id"), dq("ID"), 50}, {dq("DescricaoSistema"), dq("Integração"), 220}}, {});
    grdSistemas->setMultiSelect(false);
    ui_common::ConfiguraGrid(grdSistemas);
    topo->addWidget(grdSistemas, 1);

    pnlSistema = new QGroupBox(w);
    pnlSistema->setObjectName(dq("pnlSistema"));
    auto* g = new QGridLayout(pnlSistema);
    edtCodigo = editIntegracao(pnlSistema, "edtCodigo", 10);
    edtCodigo->setReadOnly(true);
    edtSistema = editIntegracao(pnlSistema, "edtSistema", 50);
    edtUsuario = editIntegracao(pnlSistema, "edtUsuario", 20);
    edtSenha = editIntegracao(pnlSistema, "edtSenha", 99);
    edtSenha->setEchoMode(QLineEdit::Password);
    // The placeholder shows only while the box is empty, which is how mostraSistema() leaves it
    // even when a password is stored.
    edtSenha->setPlaceholderText(dq("(mantida)"));
    edtBaseURL = editIntegracao(pnlSistema, "edtBaseURL", 200);
    cbFormato = new QComboBox(pnlSistema);
    cbFormato->setObjectName(dq("cbFormato"));
    edtCliente = editIntegracao(pnlSistema, "edtCliente", 15);
    edtCliente->setReadOnly(true);
    lblNomeCliente = new QLabel(pnlSistema);
    lblNomeCliente->setObjectName(dq("lblNomeCliente"));
    QPushButton* btnCliente = botaoIntegracao(pnlSistema, "btnCliente", "...");
    int r = 0;
    // Each pair takes one grid row and r moves on with it: the six fields use rows 0 to 5, so the
    // client line added after the loop lands on row 6.
    for (auto [rotulo, campo] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Código", edtCodigo}, {"Sistema", edtSistema}, {"Usuário", edtUsuario}, {"Senha", edtSenha},
             {"Base URL", edtBaseURL}, {"Formato", cbFormato}}) {
        g->addWidget(new QLabel(dq(rotulo), pnlSistema), r, 0);
        g->addWidget(campo, r++, 1, 1, 2);
    }
    g->addWidget(new QLabel(dq("Cliente"), pnlSistema), r, 0);
    auto* cli = new QHBoxLayout;
    cli->addWidget(edtCliente);
    cli->addWidget(btnCliente);
    cli->addWidget(lblNomeCliente, 1);
    g->addLayout(cli, r, 1, 1, 2);
    topo->addWidget(pnlSistema, 2);
    v->addLayout(topo, 1);

    auto* bs = new QHBoxLayout;
    btnInserir = botaoIntegracao(w, "btnInserir", "Inserir");
    btnEditar = botaoIntegracao(w, "btnEditar", "Editar");
    btnGravar = botaoIntegracao(w, "btnGravar", "Gravar");
    btnCancelar = botaoIntegracao(w, "btnCancelar", "Cancelar");
    btnSair = botaoIntegracao(w, "btnSair", "Sair");
    // These buttons sit outside pnlSistema, so disabling that panel while browsing leaves Inserir
    // and Editar usable.
    for (QPushButton* b : {btnInserir, btnEditar, btnGravar, btnCancelar, btnSair}) bs->addWidget(b);
    bs->addStretch(1);
    v->addLayout(bs);

    auto* baixo = new QHBoxLayout;
    grdMetodos = new ui_common::Grid(w);
    grdMetodos->setObjectName(dq("grdMetodos"));
    m_modeloMetodos = new QStandardItemModel(this);
    ui_common::montaGridModelo(grdMetodos, m_modeloMetodos, {{dq("NomeTabela"), dq("Tabela"), 200}, {dq("MetodoURL"), dq("Método URL"), 240}}, {});
    grdMetodos->setMultiSelect(false);
    baixo->addWidget(grdMetodos, 1);
    pnlMetodo = new QGroupBox(w);
    pnlMetodo->setObjectName(dq("pnlMetodo"));
    auto* gm = new QGridLayout(pnlMetodo);
    edtTabela = editIntegracao(pnlMetodo, "edtTabela", 50);
    edtMetodo = editIntegracao(pnlMetodo, "edtMetodo", 100);
    gm->addWidget(new QLabel(dq("Tabela"), pnlMetodo), 0, 0);
    gm->addWidget(edtTabela, 0, 1);
    gm->addWidget(new QLabel(dq("Método"), pnlMetodo), 1, 0);
    gm->addWidget(edtMetodo, 1, 1);
    auto* bm = new QHBoxLayout;
    btnInserirMetodo = botaoIntegracao(w, "btnInserirMetodo", "Inserir");
    btnEditarMetodo = botaoIntegracao(w, "btnEditarMetodo", "Editar");
    btnGravarMetodo = botaoIntegracao(w, "btnGravarMetodo", "Gravar");
    btnCancelarMetodo = botaoIntegracao(w, "btnCancelarMetodo", "Cancelar");
    for (QPushButton* b : {btnInserirMetodo, btnEditarMetodo, btnGravarMetodo, btnCancelarMetodo}) bm->addWidget(b);
    // Adding this row to the layout of pnlMetodo makes the buttons children of that panel,
    // although they were created on w. They would therefore go grey with it, which is why
    // editandoMetodo() keeps the panel enabled.
    gm->addLayout(bm, 2, 0, 1, 2);
    baixo->addWidget(pnlMetodo, 1);
    v->addLayout(baixo, 1);

    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { InserirClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { EditarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { GravarClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
    ui::conecta(btnSair, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(btnCliente, &QPushButton::clicked, this, [this] { ClienteClick(); });
    ui::conecta(btnInserirMetodo, &QPushButton::clicked, this, [this] { InserirMetodoClick(); });
    ui::conecta(btnEditarMetodo, &QPushButton::clicked, this, [this] { EditarMetodoClick(); });
    ui::conecta(btnGravarMetodo, &QPushButton::clicked, this, [this] { GravarMetodoClick(); });
    ui::conecta(btnCancelarMetodo, &QPushButton::clicked, this, [this] { CancelarMetodoClick(); });
    // The connection is to the selection model the view has now. A Qt view gets a new one when its
    // model is replaced, so this must come after montaGridModelo, and setting another model later
    // would lose the connection.
    ui::conecta(grdSistemas->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // While a system is being edited, a row change must not overwrite what was typed.
        if (!m_editandoSistema) mostraSistema();
    });
    ui::conecta(grdMetodos->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_editandoMetodo) return;
        const QModelIndex i = grdMetodos->currentIndex();
        // The row is checked against m_metodos because the selection can move while the model is
        // emptied or refilled. With no matching record, both boxes are cleared.
        const int linha = i.isValid() ? i.row() : -1;
        edtTabela->setText(linha >= 0 && linha < m_metodos.size() ? m_metodos[linha].tabela : QString());
        edtMetodo->setText(linha >= 0 && linha < m_metodos.size() ? m_metodos[linha].metodo : QString());
    });
    return w;
}

// Builds the header grid, in which two check columns and two text columns can be changed. The
// column order is fixed by use: GravaCabecalho() and restauraCabecalho() address columns 2 to 5 by
// number, so a column added or moved here means changing them too.
QWidget* TfrmIntegracaoDados::montaCabecalhos()
{
    auto* w = new QWidget;
    w->setObjectName(dq("tsCabecalho"));
    auto* v = new QVBoxLayout(w);
    grdCabecalho = new ui_common::Grid(w);
    grdCabecalho->setObjectName(dq("grdCabecalho"));
    m_modeloCabecalho = new QStandardItemModel(this);
    montaGradeEditavel(this, grdCabecalho, m_modeloCabecalho,
                       {{dq("DescricaoTabelaLavrix"), dq("Tabela Lavrix"), 180},
                        {dq("DescricaoCampoLavrix"), dq("Campo Lavrix"), 200},
                        {dq("Envia"), dq("Envia"), 60},
                        {dq("Recebe"), dq("Recebe"), 60},
                        {dq("ConteudoDefault"), dq("Default Lavrix"), 150},
                        {dq("DefaultDoduvodi"), dq("Default Integração"), 200}},
                       {dq("Envia"), dq("Recebe")});
    m_edicaoCabecalho = new EdicaoGradeIntegracao(grdCabecalho, m_modeloCabecalho);
    m_edicaoCabecalho->marcaEditavel(dq("Envia"));
    m_edicaoCabecalho->marcaEditavel(dq("Recebe"));
    // The lengths 20 and 50 are repeated in GravaCabecalho(), which cuts the values again before
    // saving.
    m_edicaoCabecalho->textoEditavel(dq("ConteudoDefault"), 20);
    m_edicaoCabecalho->textoEditavel(dq("DefaultDoduvodi"), 50);
    v->addWidget(grdCabecalho, 1);
    auto* b = new QHBoxLayout;
    QPushButton* gravar = botaoIntegracao(w, "btnGravarCabecalho", "Gravar");
    QPushButton* cancelar = botaoIntegracao(w, "btnCancelarCabecalho", "Cancelar");
    b->addWidget(gravar);
    b->addWidget(cancelar);
    b->addStretch(1);
    v->addLayout(b);
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { GravarCabecalhoClick(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] { CancelaCabecalho(); });
    // Remembers which row holds an unsaved change. One row number is enough because leaving a
    // changed row settles it. Changes made while m_carregandoCabecalhos is set come from the
    // program and are ignored.
    ui::conecta(m_modeloCabecalho, &QStandardItemModel::itemChanged, this, [this](QStandardItem* i) {
        if (m_carregandoCabecalhos) return;
        m_linhaCabecalho = i->row();
        m_cabecalhoAlterado = true;
    });
    // Leaving a changed row saves it.
    ui::conecta(grdCabecalho->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_cabecalhoAlterado && m_edicaoCabecalho->linhaAtual() != m_linhaCabecalho) GravaCabecalho();
    });
    return w;
}

// Builds the search line and the result grid. Only the CodigoIntegracao column can be edited, and
// GravaDetalhe() reads it by its position, column 4.
QWidget* TfrmIntegracaoDados::montaPesquisa()
{
    auto* w = new QWidget;
    w->setObjectName(dq("tsPesquisa"));
    auto* v = new QVBoxLayout(w);
    auto* f = new QHBoxLayout;
    f->addWidget(new QLabel(dq("Buscar por:"), w));
    cbxBuscarPor = new QComboBox(w);
    cbxBuscarPor->setObjectName(dq("cbxBuscarPor"));
    cbxBuscarPor->addItems(CamposBuscaIntegracao());
    // Adding items to an empty combo box selects the first one, so the choice is taken back here.
    // Index -1 later reaches the search as nenhumCampo.
    cbxBuscarPor->setCurrentIndex(-1);
    f->addWidget(cbxBuscarPor);
    f->addWidget(new QLabel(dq("Valor a ser pesquisado:"), w));
    edtValorPesquisa = editIntegracao(w, "edtValorPesquisa", 250);
    f->addWidget(edtValorPesquisa, 1);
    cbxMensagens = new QComboBox(w);
    cbxMensagens->setObjectName(dq("cbxMensagens"));
    // The text is what the user sees, while the table name travels as item data and becomes the
    // search's tabelaLavrix.
    for (const TipoMensagemIntegracao& t : TiposMensagemIntegracao()) cbxMensagens->addItem(dq(t.texto), dq(t.tabela));
    cbxMensagens->setCurrentIndex(-1);
    // trocaBusca() is connected further down and does not run during construction, so the starting
    // state, with the text box showing and this list hidden, is set by hand.
    cbxMensagens->hide();
    f->addWidget(cbxMensagens, 1);
    QPushButton* pesquisar = botaoIntegracao(w, "btnPesquisar", "Pesquisar");
    QPushButton* ajuda = botaoIntegracao(w, "btnAjudaPesquisa", "?");
    f->addWidget(pesquisar);
    f->addWidget(ajuda);
    v->addLayout(f);
    grdDetalhe = new ui_common::Grid(w);
    grdDetalhe->setObjectName(dq("grdDetalhe"));
    m_modeloDetalhe = new QStandardItemModel(this);
    montaGradeEditavel(this, grdDetalhe, m_modeloDetalhe,
                       {{dq("CodigoCampoLavrix"), dq("De"), 90},
                        {dq("DescricaoCampoLavrix"), dq("Descrição"), 200},
                        {dq("StatusCampoLavrix"), dq("Status"), 60},
                        {dq("DescricaoTabelaLavrix"), dq("Tabela Lavrix"), 110},
                        {dq("CodigoIntegracao"), dq("Para"), 90},
                        {dq("CampoLavrix"), dq("Campo Lavrix"), 110},
                        {dq("CampoIntegracao"), dq("Campo Integração"), 120},
                        {dq("Prazo_OS"), dq("Prazo/O.S."), 70}},
                       {});
    m_edicaoDetalhe = new EdicaoGradeIntegracao(grdDetalhe, m_modeloDetalhe);
    m_edicaoDetalhe->textoEditavel(dq("CodigoIntegracao"), 30);
    v->addWidget(grdDetalhe, 1);
    auto* b = new QHBoxLayout;
    QPushButton* gravar = botaoIntegracao(w, "btnGravarDetalhe", "Gravar");
    b->addWidget(gravar);
    b->addStretch(1);
    v->addLayout(b);
    ui::conecta(cbxBuscarPor, &QComboBox::currentIndexChanged, this, [this] { trocaBusca(); });
    ui::conecta(pesquisar, &QPushButton::clicked, this, [this] { PesquisarClick(); });
    ui::conecta(ajuda, &QPushButton::clicked, this, [] { ui::information(AjudaBuscaIntegracao()); });
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { GravarDetalheClick(); });
    // Marks the row that GravaDetalhe() will look at. The check against loading keeps the filling
    // of the grid from marking rows.
    ui::conecta(m_modeloDetalhe, &QStandardItemModel::itemChanged, this, [this](QStandardItem* i) {
        if (!m_carregandoDetalhes) m_linhaDetalhe = i->row();
    });
    ui::conecta(grdDetalhe->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // The save reads the search again: not while the grid is moving.
        if (m_linhaDetalhe >= 0 && m_edicaoDetalhe->linhaAtual() != m_linhaDetalhe)
            QTimer::singleShot(0, this, [this] { ui::executa(this, [this] { GravaDetalhe(); }); });
    });
    return w;
}

void TfrmIntegracaoDados::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui_common::DesabilitaMinimizar(this);
}

// Returns the id of the system in the grid's current row, or 0 when there is none. Callers treat 0
// as no system. The row is used directly as an index into m_sistemas, which relies on
// abreSistemas() adding the rows in list order.
int TfrmIntegracaoDados::sistemaAtual() const
{
    const QModelIndex i = grdSistemas->currentIndex();
    if (!i.isValid() || i.row() >= m_sistemas.size()) return 0;
    return m_sistemas[i.row()].id;
}

void TfrmIntegracaoDados::selecionaSistema(int linha)
{
    grdSistemas->setCurrent(grdSistemas->view()->model()->index(linha, 0));
    // Called directly because setting a row that is already current raises no currentRowChanged,
    // and the boxes would then keep their old contents.
    mostraSistema();
}

// Reads the systems again and selects the one with id manterId, or the first row if that id is not
// in the list. With ids 3, 7 and 9, manterId 7 gives row 1 and manterId 0 gives row 0.
void TfrmIntegracaoDados::abreSistemas(int manterId)
{
    m_sistemas = LeSistemasIntegracao(core::database());
    m_modeloSistemas->removeRows(0, m_modeloSistemas->rowCount());
    int atual = 0;
    for (int i = 0; i < m_sistemas.size(); ++i) {
        const SistemaIntegracao& s = m_sistemas[i];
        QList<QStandardItem*> itens{new QStandardItem(QString::number(s.id)), new QStandardItem(s.descricao)};
        for (QStandardItem* it : itens) it->setEditable(false);
        m_modeloSistemas->appendRow(itens);
        if (s.id == manterId) atual = i;
    }
    if (!m_sistemas.isEmpty()) grdSistemas->setCurrent(grdSistemas->view()->model()->index(atual, 0));
    // Runs for an empty list too, so that the boxes and the methods of a system no longer there
    // are cleared.
    mostraSistema();
}

// Fills the boxes from the record in m_sistemas, then loads the system's methods. If
// sistemaAtual() is 0, no record matches, s keeps its default values and the text boxes end up
// empty.
void TfrmIntegracaoDados::mostraSistema()
{
    const int id = sistemaAtual();
    SistemaIntegracao s;
    for (const SistemaIntegracao& x : std::as_const(m_sistemas))
        if (x.id == id) s = x;
    edtCodigo->setText(id ? QString::number(id) : QString());
    edtSistema->setText(s.descricao);
    edtUsuario->setText(s.usuario);
    // A stored password is never restored into the box.
    edtSenha->clear();
    edtBaseURL->setText(s.baseUrl);
    // Without a stored format the blank item 0 is chosen. A code missing from the combo box makes
    // findData return -1, which the next line also turns into 0.
    const int f = s.codigoFormato ? cbFormato->findData(*s.codigoFormato) : 0;
    cbFormato->setCurrentIndex(f < 0 ? 0 : f);
    edtCliente->setText(s.cliente);
    lblNomeCliente->setText(s.cliente.isEmpty() ? QString() : NomeClienteIntegracao(core::database(), s.cliente));
    abreMetodos();
}

// Reads the methods of the current system, selects the first one and shows it.
void TfrmIntegracaoDados::abreMetodos()
{
    m_metodos = LeMetodosIntegracao(core::database(), sistemaAtual());
    m_modeloMetodos->removeRows(0, m_modeloMetodos->rowCount());
    for (const MetodoIntegracao& m : std::as_const(m_metodos)) {
        QList<QStandardItem*> itens{new QStandardItem(m.tabela), new QStandardItem(m.metodo)};
        for (QStandardItem* it : itens) it->setEditable(false);
        m_modeloMetodos->appendRow(itens);
    }
    if (!m_metodos.isEmpty()) grdMetodos->setCurrent(grdMetodos->view()->model()->index(0, 0));
    // The boxes are set here as well as in the row handler, because that handler does nothing
    // while a method is being edited and is not called when there is no row to select.
    edtTabela->setText(m_metodos.isEmpty() ? QString() : m_metodos.first().tabela);
    edtMetodo->setText(m_metodos.isEmpty() ? QString() : m_metodos.first().metodo);
}

// Switches the system half between browsing and editing. Gravar and Cancelar are enabled exactly
// when Inserir, Editar and Sair are not.
void TfrmIntegracaoDados::editandoSistema(bool on)
{
    m_editandoSistema = on;
    pnlSistema->setEnabled(on);
    btnInserir->setEnabled(!on);
    btnEditar->setEnabled(!on);
    btnSair->setEnabled(!on);
    btnGravar->setEnabled(on);
    btnCancelar->setEnabled(on);
    // The grid is locked during an edit, so sistemaAtual() still gives the system being edited
    // when GravarClick() asks for it.
    grdSistemas->setEnabled(!on);
}

void TfrmIntegracaoDados::editandoMetodo(bool on)
{
    m_editandoMetodo = on;
    // The method buttons live inside this panel, so it stays enabled and the two boxes are
    // switched one by one. Disabling the panel would leave Inserir and Editar unreachable.
    pnlMetodo->setEnabled(true);
    edtTabela->setEnabled(on);
    edtMetodo->setEnabled(on);
    btnInserirMetodo->setEnabled(!on);
    btnEditarMetodo->setEnabled(!on);
    btnGravarMetodo->setEnabled(on);
    btnCancelarMetodo->setEnabled(on);
}

// Starts a new system with empty boxes. The code box stays empty too, as the id comes from
// InsereSistemaIntegracao() on saving.
void TfrmIntegracaoDados::InserirClick()
{
    m_inserindoSistema = true;
    editandoSistema(true);
    for (QLineEdit* e : {edtCodigo, edtSistema, edtUsuario, edtSenha, edtBaseURL, edtCliente}) e->clear();
    lblNomeCliente->clear();
    cbFormato->setCurrentIndex(0);
    edtSistema->setFocus();
}

void TfrmIntegracaoDados::EditarClick()
{
    if (sistemaAtual() == 0) return;
    m_inserindoSistema = false;
    editandoSistema(true);
    edtSistema->setFocus();
}

// Saves the system on screen as an insert or an update, depending on m_inserindoSistema, then
// reloads the list with that system selected. Declining the question or having the password
// refused returns early, with the edit still open and the typed text kept.
void TfrmIntegracaoDados::GravarClick()
{
    if (!ui::confirm(dq("Confirma a gravação?"))) return;
    SistemaIntegracao s;
    QString guardada;
    if (!m_inserindoSistema)
        for (const SistemaIntegracao& x : std::as_const(m_sistemas))
            if (x.id == sistemaAtual()) {
                // An update starts from the stored record, so its id and any field without a box
                // on screen are carried through. An insert starts from a default record.
                s = x;
                guardada = x.senha;
            }
    // The password box is emptied whenever a system is shown, so its text alone cannot tell what
    // is stored. The stored password is passed along with it, and an empty result means the new
    // one is refused.
    const std::optional<QString> senha = SenhaSistemaGravada(edtSenha->text(), guardada);
    if (!senha) {
        ui::warning(MensagemSenhaSistemaRecusada());
        return;
    }
    s.descricao = edtSistema->text().trimmed();
    s.usuario = edtUsuario->text().trimmed();
    s.baseUrl = edtBaseURL->text().trimmed();
    s.senha = *senha;
    s.codigoFormato = cbFormato->currentData().isValid() ? std::optional<int>(cbFormato->currentData().toInt()) : std::nullopt;
    s.cliente = edtCliente->text().trimmed();
    db::Database& db = core::database();
    if (m_inserindoSistema) s.id = InsereSistemaIntegracao(db, s);
    else AlteraSistemaIntegracao(db, s);
    // The flags are reset only after the write. If the write throws, the dialog stays in edit mode
    // with the user's input.
    m_inserindoSistema = false;
    editandoSistema(false);
    abreSistemas(s.id);
}

void TfrmIntegracaoDados::CancelarClick()
{
    if (!ui::confirm(dq("Confirma o cancelamento da operação?"))) return;
    m_inserindoSistema = false;
    editandoSistema(false);
    // Puts back the values from m_sistemas, dropping what was typed. After a cancelled insert,
    // this shows the system still selected in the grid.
    mostraSistema();
}

void TfrmIntegracaoDados::ClienteClick()
{
    if (core::datamGer().LeParametroLogico(dq("BloqueiaTrocarClientePastas"))) {
        ui::warning(dq("Não é possível alterar o cliente após já ter salvo o Short Code !"));
        return;
    }
    if (!m_editandoSistema) {
        if (sistemaAtual() == 0) return;
        m_inserindoSistema = false;
        editandoSistema(true);
    }
    // No value means that nothing was picked and the box stays as it is. An empty string is a real
    // answer: it clears the client and its name. Either way, the change reaches the database only
    // through GravarClick().
    const std::optional<QString> r = ui_common::escolheCliente(edtCliente->text(), true);
    if (!r) return;
    edtCliente->setText(*r);
    lblNomeCliente->setText(r->isEmpty() ? QString() : NomeClienteIntegracao(core::database(), *r));
}

void TfrmIntegracaoDados::InserirMetodoClick()
{
    if (sistemaAtual() == 0) return;
    m_inserindoMetodo = true;
    editandoMetodo(true);
    edtTabela->clear();
    edtMetodo->clear();
    edtTabela->setFocus();
}

void TfrmIntegracaoDados::EditarMetodoClick()
{
    const QModelIndex i = grdMetodos->currentIndex();
    if (!i.isValid()) return;
    m_inserindoMetodo = false;
    editandoMetodo(true);
    edtTabela->setFocus();
}

void TfrmIntegracaoDados::GravarMetodoClick()
{
    if (!ui::confirm(dq("Confirma a gravação?"))) return;
    MetodoIntegracao m;
    const QModelIndex i = grdMetodos->currentIndex();
    if (!m_inserindoMetodo && i.isValid() && i.row() < m_metodos.size()) m = m_metodos[i.row()];
    m.sistema = sistemaAtual();
    m.tabela = edtTabela->text().trimmed();
    m.metodo = edtMetodo->text().trimmed();
    // An id of 0 means that no existing record was taken from m_metodos, so the method is inserted
    // even when the insert flag is not set.
    if (m_inserindoMetodo || m.id == 0) InsereMetodoIntegracao(core::database(), m);
    else AlteraMetodoIntegracao(core::database(), m);
    m_inserindoMetodo = false;
    editandoMetodo(false);
    abreMetodos();
}

void TfrmIntegracaoDados::CancelarMetodoClick()
{
    if (!ui::confirm(dq("Confirma o cancelamento da operação?"))) return;
    m_inserindoMetodo = false;
    editandoMetodo(false);
    // Reading the methods again refills the boxes and moves the selection to the first method.
    abreMetodos();
}

// Reads the header fields of the current system and rebuilds the grid from them. The loading flag
// covers the whole fill, because setting items raises itemChanged, which would otherwise mark rows
// as changed by the user.
void TfrmIntegracaoDados::CarregaCabecalhos()
{
    m_carregandoCabecalhos = true;
    // Closed before the rows go, so that no editor is left open on a row about to be removed.
    m_edicaoCabecalho->fechaEditor(false);
    m_cabecalhos = LeCabecalhosIntegracao(core::database(), sistemaAtual());
    m_modeloCabecalho->removeRows(0, m_modeloCabecalho->rowCount());
    m_modeloCabecalho->insertRows(0, int(m_cabecalhos.size()));
    for (int r = 0; r < m_cabecalhos.size(); ++r) {
        const CabecalhoIntegracao& c = m_cabecalhos[r];
        // The order of the values must match the columns set in montaCabecalhos(). A field without
        // a description shows its CampoLavrix name instead.
        const QVariantList v{c.descricaoTabela, c.descricaoCampo.isEmpty() ? c.campoLavrix : c.descricaoCampo,
                             c.envia, c.recebe, c.conteudoDefault, c.defaultIntegracao};
        for (int k = 0; k < v.size(); ++k) m_modeloCabecalho->setItem(r, k, itemIntegracao(v[k]));
    }
    grdCabecalho->gridModel()->rebuild();
    if (!m_cabecalhos.isEmpty()) m_edicaoCabecalho->vaiParaLinha(0);
    m_cabecalhoAlterado = false;
    m_linhaCabecalho = -1;
    m_carregandoCabecalhos = false;
}

// Saves the changed row and moves on, so that rows can be worked through by repeated clicks.
void TfrmIntegracaoDados::GravarCabecalhoClick()
{
    // The open editor is closed first because GravaCabecalho() takes its values from the model,
    // not from the editor.
    m_edicaoCabecalho->fechaEditor(true);
    const int atual = m_edicaoCabecalho->linhaAtual();
    GravaCabecalho();
    // Then on to the next row, or the previous one at the end.
    const int n = m_modeloCabecalho->rowCount();
    // With 5 rows, row 1 leads to row 2, and the last row, 4, goes back to row 3. A single row
    // stays where it is. Once GravaCabecalho() has cleared the changed flag, this move does not
    // trigger another save.
    if (atual >= 0 && n > 1) m_edicaoCabecalho->vaiParaLinha(atual + 1 < n ? atual + 1 : atual - 1);
}

// Validates, confirms and writes the one row marked as changed; with no such row it does nothing.
// It is reached both from the button and from leaving the row. An invalid default or a declined
// question puts the stored values back into the grid.
void TfrmIntegracaoDados::GravaCabecalho()
{
    const int r = m_linhaCabecalho;
    if (!m_cabecalhoAlterado || r < 0 || r >= m_cabecalhos.size()) return;
    // The marks are cleared before any message is shown, so a row change while the message is open
    // does not start the same save again. The row number lives on in r.
    m_cabecalhoAlterado = false;
    m_linhaCabecalho = -1;
    auto valor = [&](int coluna) { return m_modeloCabecalho->index(r, coluna).data(Qt::EditRole); };
    // Works on a copy, so m_cabecalhos keeps the stored values for restauraCabecalho() until the
    // write has gone through.
    CabecalhoIntegracao c = m_cabecalhos[r];
    c.envia = valor(2).toBool();
    c.recebe = valor(3).toBool();
    c.conteudoDefault = valor(4).toString().left(20);
    c.defaultIntegracao = valor(5).toString().left(50);
    if (!ConteudoDefaultValido(c.tipoCampo, c.conteudoDefault)) {
        ui::warning(dq("Conteúdo Default inválido"));
        restauraCabecalho(r);
        return;
    }
    if (!ui::confirm(dq("Deseja gravar alterações"))) {
        restauraCabecalho(r);
        return;
    }
    GravaCabecalhoIntegracao(core::database(), c);
    m_cabecalhos[r] = c;
}

// Copies the four editable values of row r from m_cabecalhos back into the grid. The loading flag
// keeps these writes from marking the row as changed again.
void TfrmIntegracaoDados::restauraCabecalho(int r)
{
    if (r < 0 || r >= m_cabecalhos.size()) return;
    const CabecalhoIntegracao& c = m_cabecalhos[r];
    m_carregandoCabecalhos = true;
    const QVariantList v{c.envia, c.recebe, c.conteudoDefault, c.defaultIntegracao};
    // The first two columns are descriptions and are not touched, hence the offset: k 0 to 3 goes
    // to columns 2 to 5.
    for (int k = 0; k < v.size(); ++k) m_modeloCabecalho->setData(m_modeloCabecalho->index(r, k + 2), v[k], Qt::EditRole);
    m_carregandoCabecalhos = false;
}

// Undoes the change on the marked row. Rows already saved are not affected, since their new values
// were copied into m_cabecalhos.
void TfrmIntegracaoDados::CancelaCabecalho()
{
    m_edicaoCabecalho->fechaEditor(false);
    if (m_cabecalhoAlterado) restauraCabecalho(m_linhaCabecalho);
    m_cabecalhoAlterado = false;
    m_linhaCabecalho = -1;
}

// Shows the message list when the search is by "Mensagem" and the text box otherwise. Both are
// emptied first because PesquisarClick() reads both, and a value left in the hidden one would
// still take part in the search.
void TfrmIntegracaoDados::trocaBusca()
{
    const bool mensagem = cbxBuscarPor->currentText() == dq("Mensagem");
    edtValorPesquisa->clear();
    cbxMensagens->setCurrentIndex(-1);
    edtValorPesquisa->setVisible(!mensagem);
    cbxMensagens->setVisible(mensagem);
}

// Runs the search with the fields as they stand and fills the result grid. GravaDetalhe() calls it
// too, to show the stored state after a save.
void TfrmIntegracaoDados::PesquisarClick()
{
    BuscaIntegracao b;
    b.sistema = sistemaAtual();
    const int i = cbxBuscarPor->currentIndex();
    b.nenhumCampo = i < 0;
    // The position in the combo box is the enum value, so CamposBuscaIntegracao() must list its
    // texts in the order of CampoBuscaIntegracao.
    if (i >= 0) b.campo = static_cast<CampoBuscaIntegracao>(i);
    b.texto = edtValorPesquisa->text();
    b.tabelaLavrix = cbxMensagens->currentIndex() >= 0 ? cbxMensagens->currentData().toString() : QString();
    ui::MostraMensagem(dq("Aguarde, carregando dados..."));
    m_detalhes = BuscaDetalhesIntegracao(core::database(), b);
    ui::FechaMensagem();
    m_carregandoDetalhes = true;
    m_edicaoDetalhe->fechaEditor(false);
    m_modeloDetalhe->removeRows(0, m_modeloDetalhe->rowCount());
    m_modeloDetalhe->insertRows(0, int(m_detalhes.size()));
    for (int r = 0; r < m_detalhes.size(); ++r) {
        const DetalheIntegracao& d = m_detalhes[r];
        // The order must match the columns set in montaPesquisa(); d.para goes into column 4, the
        // editable one.
        const QStringList v{d.de, d.descricao, d.status, d.tabela, d.para, d.campoLavrix, d.campoIntegracao, d.prazoOs};
        for (int c = 0; c < v.size(); ++c) m_modeloDetalhe->setItem(r, c, itemIntegracao(v[c]));
    }
    grdDetalhe->gridModel()->rebuild();
    if (!m_detalhes.isEmpty()) m_edicaoDetalhe->vaiParaLinha(0);
    // Forgets any row marked before the search. Row numbers now refer to the new results, so an
    // old mark would point at a different record.
    m_linhaDetalhe = -1;
    m_carregandoDetalhes = false;
}

void TfrmIntegracaoDados::GravarDetalheClick()
{
    m_edicaoDetalhe->fechaEditor(true);
    // Taken before saving, because the search that follows a save puts the grid back on row 0.
    const int atual = m_edicaoDetalhe->linhaAtual();
    GravaDetalhe();
    // The search is read again after a save: on to the row after the saved one.
    const int n = m_modeloDetalhe->rowCount();
    if (atual >= 0 && n > 1) m_edicaoDetalhe->vaiParaLinha(atual + 1 < n ? atual + 1 : atual - 1);
}

// Saves the changed target code of the marked row, offers to replicate it, and repeats the search.
// Without a marked row it returns at once, which makes it harmless for a queued call to arrive
// late.
void TfrmIntegracaoDados::GravaDetalhe()
{
    const int r = m_linhaDetalhe;
    // Cleared before the question is shown, so that a row change in the meantime does not queue a
    // second save of the same row.
    m_linhaDetalhe = -1;
    if (r < 0 || r >= m_detalhes.size()) return;
    // A copy rather than a reference, since m_detalhes is replaced whenever a search runs.
    const DetalheIntegracao d = m_detalhes[r];
    const QString codigo = m_modeloDetalhe->index(r, 4).data(Qt::EditRole).toString().trimmed().left(30);
    // The comparison is made after trimming: with "123" stored, typing " 123 " counts as no change
    // and nothing is asked.
    if (codigo == d.para) return;
    if (!ui::confirm(dq("Confirma a gravação do registro"))) {
        // Puts the stored code back under the loading flag, so that this write does not mark the
        // row as changed again.
        m_carregandoDetalhes = true;
        m_modeloDetalhe->setData(m_modeloDetalhe->index(r, 4), d.para, Qt::EditRole);
        m_carregandoDetalhes = false;
        return;
    }
    db::Database& db = core::database();
    GravaCodigoIntegracao(db, d.id, codigo);
    // The code of this record is already written at this point. Declining only skips the
    // replication.
    if (ui::confirm(PerguntaReplicacao(d.campoLavrix))) ReplicaCodigoIntegracao(db, d, sistemaAtual(), codigo);
    PesquisarClick();
}

void TfrmIntegracaoDados::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next field (a cell being edited is written first).
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        focusNextChild();
        return;
    }
    // Other keys keep the QDialog handling, so Escape still closes the dialog.
    QDialog::keyPressEvent(e);
}

} // namespace lavrix::integrations
