/*
 * Builds and drives the screen that searches templates, edits their record and offers the
 * generation buttons. inicia sets the owner and the rights and runs the first search; each search
 * refills the grid through mostraPecas, and a change of the current row goes through
 * atualPecaMudou, which reloads the record fields, the structure and the controls. m_estado
 * decides what the handlers may do: browsing keeps the fields tied to the grid, while editing and
 * inserting disable the grid until Gravar or Cancelar returns to browsing. m_unidadesSel and
 * m_setoresSel hold the current template's unit and sector lists beside the single fields.
 */
#include "documents/screens/tform_gedpecas.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/session.h"
#include "documents/data/pecasdados.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/caixaselecao.h"
#include "ui_common/camposobrigatorios.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::documents {

namespace {

QString textoCombo(const QComboBox* c) { return c->currentData().toString(); }

// Selects the item whose data is the code. An unknown or missing code falls back to index 0, which
// in the unit combos is the blank item that encheUnidades puts first, so textoCombo then answers
// an empty string.
void escolheCodigo(QComboBox* c, const QString& codigo)
{
    const int i = c->findData(codigo);
    c->setCurrentIndex(i >= 0 ? i : 0);
}

// Signals stay blocked while the items are replaced, since clear and addItem move the current
// index. The blank item must stay first: escolheCodigo and the clear buttons use index 0 as "no
// unit".
void encheUnidades(QComboBox* c, const QList<CodigoLista>& lista)
{
    const QSignalBlocker b(c);
    c->clear();
    c->addItem(QString(), QString());
    for (const CodigoLista& u : lista) c->addItem(u.entrada, u.codigo);
    c->setMaxVisibleItems(20);
}

} // namespace

TForm_GedPecas::TForm_GedPecas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_GedPecas"));
    setWindowTitle(QStringLiteral("Gerenciamento de Peças"));
    resize(980, 640);
    auto* principal = new QVBoxLayout(this);
    pgcPecas = new QTabWidget(this);
    pgcPecas->setObjectName(QStringLiteral("pgcPecas"));
    tabPesquisa = criaPesquisa();
    tabPeca = criaRegistro();
    tabEstrutura = criaEstrutura();
    pgcPecas->addTab(tabPesquisa, QStringLiteral("Pesquisa"));
    pgcPecas->addTab(tabPeca, QStringLiteral("Peça"));
    pgcPecas->addTab(tabEstrutura, QStringLiteral("Estrutura da Peça"));
    principal->addWidget(pgcPecas, 3);

    // The column order has to match the order in which mostraPecas appends the cells, and the
    // width table below follows it too. Column 0 also carries the template id, which idNaLinha
    // reads back.
    m_modelo = new QStandardItemModel(0, 5, this);
    m_modelo->setHorizontalHeaderLabels({QStringLiteral("Unidade"), QStringLiteral("Setor"), QStringLiteral("Grupo"),
                                         QStringLiteral("Descrição da Peça"), QStringLiteral("Unidade")});
    grdPecas = new ui_common::Grid(this);
    grdPecas->setObjectName(QStringLiteral("grdPecas"));
    ui_common::ConfiguraGrid(grdPecas);
    grdPecas->setSourceModel(m_modelo);
    const int larguras[] = {80, 220, 160, 380, 220};
    for (int i = 0; i < 5; ++i) grdPecas->setColumnWidth(i, larguras[i]);
    principal->addWidget(grdPecas, 2);
    auto* rodape = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Quantidade de Peças"), this);
    titulo->setObjectName(QStringLiteral("lblQuantidadeTitulo"));
    lblQuantidade = new QLabel(QStringLiteral("0"), this);
    lblQuantidade->setObjectName(QStringLiteral("lblQuantidade"));
    rodape->addWidget(titulo);
    rodape->addWidget(lblQuantidade);
    rodape->addStretch();
    QPushButton* btnExportar = botao(this, "btnExportar", QStringLiteral("Exportar"), QStringLiteral("Exportar para Excel"));
    rodape->addWidget(btnExportar);
    principal->addLayout(rodape);
    ui::conecta(btnExportar, &QPushButton::clicked, this, [this] { btnExportarClick(); });

    // Connected after setSourceModel because a Qt view gets a new selection model when its model
    // is set, and a connection to the former one would no longer report row changes.
    ui::conecta(grdPecas->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex&, const QModelIndex&) { atualPecaMudou(); });
    ui::conecta(grdPecas->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) {
        // Index 2 is tabEstrutura by the order of the addTab calls above, so a tab inserted before
        // it would shift this test. When aplicaControles has hidden the tab, a double click does
        // nothing.
        if (pgcPecas->isTabVisible(2)) pgcPecas->setCurrentWidget(tabEstrutura);
    });
    ui::conecta(pgcPecas, &QTabWidget::currentChanged, this, [this](int) {
        if (pgcPecas->currentWidget() == tabEstrutura) arvPadrao->expandAll();
    });
    // Runs once the tabs and the grid exist, so the rules meet the complete screen. The saved grid
    // layout comes last, after the default widths, which would otherwise overwrite it; closeEvent
    // is where it is stored.
    ui_common::AplicaRegrasTela(this);
    ui_common::RestauraLayoutGrid(this, grdPecas);
}

TForm_GedPecas::~TForm_GedPecas() = default;

// The object name is Latin-1 and serves as the widget's identifier, while the text may hold
// accents. An empty hint sets no tooltip, which lets the generation buttons receive theirs
// afterwards.
QPushButton* TForm_GedPecas::botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    if (!dica.isEmpty()) b->setToolTip(dica);
    return b;
}

QWidget* TForm_GedPecas::criaPesquisa()
{
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("tabPesquisa"));
    auto* g = new QGridLayout(w);
    auto campo = [w](const char* nome) {
        auto* e = new QLineEdit(w);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    cbxUnidadePesq = new QComboBox(w);
    cbxUnidadePesq->setObjectName(QStringLiteral("cbxUnidadePesq"));
    btnLimpaUnidadePesq = botao(w, "btnLimpaUnidadePesq", QStringLiteral("X"), QStringLiteral("Limpar"));
    edtSetorPesq = campo("edtSetorPesq");
    btnSetorPesq = botao(w, "btnSetorPesq", QStringLiteral("..."), QStringLiteral("Pesquisar"));
    edtGrupoPesq = campo("edtGrupoPesq");
    edtDescricaoPesq = campo("edtDescricaoPesq");
    edtSecaoPesq = campo("edtSecaoPesq");
    edtItemPesq = campo("edtItemPesq");
    // r is the grid row being filled; the last widget placed in a row advances it. After the two
    // rows with buttons it is 2, the four "contains" fields take rows 2 to 5, and the button bar
    // lands in row 6 with the stretch in row 7.
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Unidade"), w), r, 0);
    g->addWidget(cbxUnidadePesq, r, 1);
    g->addWidget(btnLimpaUnidadePesq, r++, 2);
    g->addWidget(new QLabel(QStringLiteral("Setor de custo"), w), r, 0);
    g->addWidget(edtSetorPesq, r, 1);
    g->addWidget(btnSetorPesq, r++, 2);
    const std::pair<const char*, QLineEdit*> outros[] = {{"Grupo que contenha", edtGrupoPesq},
                                                         {"Descrição que contenha", edtDescricaoPesq},
                                                         {"Seção que contenha", edtSecaoPesq},
                                                         {"Item de Seção que contenha", edtItemPesq}};
    for (const auto& [rotulo, e] : outros) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), w), r, 0);
        g->addWidget(e, r++, 1);
    }
    auto* botoes = new QHBoxLayout;
    btnProcurar = botao(w, "btnProcurar", QStringLiteral("&Procurar"), QStringLiteral("Procurar por Peças"));
    btnLimparCampos = botao(w, "btnLimparCampos", QStringLiteral("Limpar campos"), QStringLiteral("Limpar campos da pesquisa"));
    btnInserir = botao(w, "btnInserir", QStringLiteral("&Inserir"), QStringLiteral("Nova Peça"));
    btnEditar = botao(w, "btnEditar", QStringLiteral("&Editar"), QStringLiteral("Editar peça atual"));
    btnApagar = botao(w, "btnApagar", QStringLiteral("&Apagar"), QStringLiteral("Apaga Peça"));
    for (QPushButton* b : {btnProcurar, btnLimparCampos, btnInserir, btnEditar, btnApagar}) botoes->addWidget(b);
    // These names, the texts and the hints below are parallel tables, and the index also picks the
    // handler. The order matters outside this method as well: aplicaControles enables the buttons
    // by their position in m_geracao.
    const char* nomesGeracao[] = {"btnGerarPadrao", "btnPersonalizar", "btnGerar", "btnVoltarPadrao"};
    const char* textosGeracao[] = {"Gerar Peça Padrão", "Personalizar Peça", "Gerar Peça", "Voltar Peça Padrão"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = botao(w, nomesGeracao[i], QString::fromUtf8(textosGeracao[i]));
        m_geracao << b;
        botoes->addWidget(b);
        const char* dicas[] = {"Gera peça utilizando estrutura padrão", "Exibe opções para personalizar peça",
                               "Gera peça utilizando estrutura personalizada", "Retorna opções para geração de Peça Padrão"};
        b->setToolTip(QString::fromUtf8(dicas[i]));
        if (i == 0) ui::conecta(b, &QPushButton::clicked, this, [this] { btGeraPecaPClick(); });
        else if (i == 1) ui::conecta(b, &QPushButton::clicked, this, [this] { btnPersonalizarClick(); });
        else if (i == 2) ui::conecta(b, &QPushButton::clicked, this, [this] { btGeraPecaClick(); });
        else ui::conecta(b, &QPushButton::clicked, this, [this] { btnVoltarPadraoClick(); });
    }
    botoes->addStretch();
    QPushButton* sair = botao(w, "btnSair", QStringLiteral("&Sair"), QStringLiteral("Sair de Gerenciamento de Peças"));
    botoes->addWidget(sair);
    g->addLayout(botoes, r, 0, 1, 3);
    g->setRowStretch(r + 1, 1);

    ui::conecta(btnProcurar, &QPushButton::clicked, this, [this] { btnProcurarClick(); });
    ui::conecta(btnLimparCampos, &QPushButton::clicked, this, [this] { btnLimparCamposClick(); });
    ui::conecta(btnLimpaUnidadePesq, &QPushButton::clicked, this, [this] { cbxUnidadePesq->setCurrentIndex(0); });
    // The sector picker receives the present text and its answer replaces the field whole; the
    // search itself waits for Procurar.
    ui::conecta(btnSetorPesq, &QPushButton::clicked, this,
                [this] { edtSetorPesq->setText(ui_common::Form_entrFin().IniciaSet(edtSetorPesq->text())); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(sair, &QPushButton::clicked, this, [this] { close(); });
    return w;
}

// Builds the record tab. Its fields are filled by mostraRegistro and read back by btnGravarClick,
// so a new field needs a line in both, and in btnInserirClick, which blanks them.
QWidget* TForm_GedPecas::criaRegistro()
{
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("tabPeca"));
    auto* g = new QGridLayout(w);
    cbxUnidade = new QComboBox(w);
    cbxUnidade->setObjectName(QStringLiteral("cbxUnidade"));
    btnLimpaUnidade = botao(w, "btnLimpaUnidade", QStringLiteral("X"), QStringLiteral("Limpar"));
    btnVariasUnidades = botao(w, "btnVariasUnidades", QStringLiteral("Várias..."), QStringLiteral("Selecionar várias unidades"));
    edtSetor = new QLineEdit(w);
    edtSetor->setObjectName(QStringLiteral("edtSetor"));
    edtSetor->setMaxLength(10);
    btnSetor = botao(w, "btnSetor", QStringLiteral("..."), QStringLiteral("Pesquisar..."));
    btnLimpaSetor = botao(w, "btnLimpaSetor", QStringLiteral("X"), QStringLiteral("Limpar"));
    btnVariosSetores = botao(w, "btnVariosSetores", QStringLiteral("Vários..."), QStringLiteral("Selecionar vários setores"));
    edtGrupo = new QLineEdit(w);
    edtGrupo->setObjectName(QStringLiteral("edtGrupo"));
    edtGrupo->setMaxLength(50);
    edtDescricao = new QLineEdit(w);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->setMaxLength(60);
    ui_common::pintaControle(edtDescricao, ui_common::corObrigatoria());
    // The panels covering the single field while a list is chosen.
    pnlVariasUnidades = new QLabel(QStringLiteral("Várias unidades selecionadas..."), cbxUnidade);
    pnlVariasUnidades->setObjectName(QStringLiteral("pnlVariasUnidades"));
    pnlVariosSetores = new QLabel(QStringLiteral("Vários setores selecionados..."), edtSetor);
    pnlVariosSetores->setObjectName(QStringLiteral("pnlVariosSetores"));
    // The labels are children of the fields they cover, so they move with them and
    // mostraPaineisVarios can place them in the field's own coordinates. The filled background
    // hides the field's content beneath.
    for (QLabel* p : {pnlVariasUnidades, pnlVariosSetores}) {
        p->setAutoFillBackground(true);
        p->setStyleSheet(QStringLiteral("background: palette(window); padding-left: 4px;"));
        p->hide();
    }
    for (QPushButton* b : {btnLimpaUnidade, btnSetor, btnLimpaSetor}) b->setMaximumWidth(32);
    for (QPushButton* b : {btnVariasUnidades, btnVariosSetores}) b->setMaximumWidth(90);
    g->addWidget(new QLabel(QStringLiteral("Unidade"), w), 0, 0);
    g->addWidget(cbxUnidade, 0, 1);
    g->addWidget(btnLimpaUnidade, 0, 2);
    g->addWidget(btnVariasUnidades, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Setor"), w), 1, 0);
    g->addWidget(edtSetor, 1, 1);
    auto* botoesSetor = new QHBoxLayout;
    botoesSetor->addWidget(btnSetor);
    botoesSetor->addWidget(btnLimpaSetor);
    g->addLayout(botoesSetor, 1, 2);
    g->addWidget(btnVariosSetores, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Grupo"), w), 2, 0);
    g->addWidget(edtGrupo, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Descrição da Peça"), w), 3, 0);
    g->addWidget(edtDescricao, 3, 1);
    auto* botoes = new QHBoxLayout;
    btnCancelar = botao(w, "btnCancelar", QStringLiteral("&Cancelar"), QStringLiteral("Cancela Alterações"));
    btnGravar = botao(w, "btnGravar", QStringLiteral("&Gravar"), QStringLiteral("Grava Alterações"));
    btnDocumentoBase = botao(w, "btnDocumentoBase", QStringLiteral("Documento Base"), QStringLiteral("Seleciona Documento BASE em GED"));
    for (QPushButton* b : {btnCancelar, btnGravar, btnDocumentoBase}) botoes->addWidget(b);
    botoes->addStretch();
    QPushButton* sair = botao(w, "btnSairPeca", QStringLiteral("&Sair"), QStringLiteral("Sair de Gerenciamento de Peças"));
    botoes->addWidget(sair);
    g->addLayout(botoes, 4, 0, 1, 4);
    g->setRowStretch(5, 1);
    g->setColumnStretch(1, 1);

    // Editing a field of the current template puts it into edit.
    auto edita = [this] {
        if (m_estado == Estado::Navegando && pecaAtual() > 0) btnEditarClick();
    };
    // textEdited and activated report the user's input, not setText or setCurrentIndex. That is
    // why mostraRegistro can fill the fields on each row change without throwing the screen into
    // edit.
    for (QLineEdit* e : {edtSetor, edtGrupo, edtDescricao}) ui::conecta(e, &QLineEdit::textEdited, this, [edita](const QString&) { edita(); });
    ui::conecta(cbxUnidade, &QComboBox::activated, this, [edita](int) { edita(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnDocumentoBase, &QPushButton::clicked, this, [this] { btnDocumentoBaseClick(); });
    ui::conecta(btnVariasUnidades, &QPushButton::clicked, this, [this] { btnVariasUnidadesClick(); });
    ui::conecta(btnVariosSetores, &QPushButton::clicked, this, [this] { btnVariosSetoresClick(); });
    ui::conecta(btnSetor, &QPushButton::clicked, this, [this, edita] {
        edita();
        edtSetor->setText(ui_common::Form_entrFin().IniciaSet(edtSetor->text()));
    });
    // edita has to come first: entering edit reloads m_setoresSel from the database, so a list
    // cleared before it would come straight back. The same order holds for the unit button below.
    ui::conecta(btnLimpaSetor, &QPushButton::clicked, this, [this, edita] {
        edita();
        edtSetor->clear();
        m_setoresSel.clear();
        mostraPaineisVarios();
    });
    ui::conecta(btnLimpaUnidade, &QPushButton::clicked, this, [this, edita] {
        edita();
        cbxUnidade->setCurrentIndex(0);
        m_unidadesSel.clear();
        mostraPaineisVarios();
    });
    ui::conecta(sair, &QPushButton::clicked, this, [this] { close(); });
    return w;
}

// Prepares the screen for one owner. The steps depend on each other: the remembered group must be
// in its field and the combos loaded before the first search, and the controls are applied last,
// when the rights and the current row are known.
void TForm_GedPecas::inicia(const QString& codigoDono, const QString& tabelaDono, const QString& nomeNovoDocumento, bool gerenciador)
{
    db::Database& db = core::database();
    m_codigoDono = codigoDono;
    m_tabelaDono = tabelaDono;
    m_nomeNovo = nomeNovoDocumento;
    m_gerenciador = gerenciador;
    // An owner without a folder does not stop the opening. For an agenda entry the user is told
    // that fields will not be replaced in the generated text.
    m_pastaDono = PastaDoDono(db, tabelaDono, codigoDono);
    if (m_pastaDono.isEmpty() && tabelaDono == QLatin1String("Agenda"))
        ui::information(QStringLiteral("Agenda/Prazo não está relacionada a nenhuma pasta. Na peça gerada não serão substituídos os campos."));
    // Editing takes both the manager mode and the access right; opened for generation, the screen
    // gives no editing even to a user who holds the right.
    m_podeEditar = gerenciador && core::acessoPermitido(QString::fromLatin1(core::access::ModelosEditar), false);
    // Has to precede btnProcurarClick, which stores whatever the group field holds and would
    // replace the remembered group with an empty one.
    if (!gerenciador) edtGrupoPesq->setText(core::LeConfigLocal(QStringLiteral("GeradorPecas"), QStringLiteral("Grupo")));
    carregaListas();
    // Under the unit restriction only a user of every unit picks the unit.
    const core::Session& s = core::session();
    // The open check comes first so that the system setting is read only on an open data module;
    // with it closed no restriction applies.
    const bool restringe = core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(QStringLiteral("RestringeUsuarioUnidade"));
    const bool livre = !restringe || s.allUnits;
    for (QComboBox* c : {cbxUnidadePesq, cbxUnidade}) {
        c->setEnabled(livre);
        if (!livre) ui_common::pintaControle(c, ui_common::corSomenteLeitura());
    }
    btnLimpaUnidadePesq->setVisible(livre);
    btnLimpaUnidade->setVisible(livre);
    // A user of every unit also starts on the session's unit here but can change it, as the combo
    // stays enabled. With a session unit of "02", for example, the first search is limited to "02"
    // unless the list lacks that code, which leaves the blank item.
    if (restringe && !s.unit.isEmpty()) escolheCodigo(cbxUnidadePesq, s.unit);
    btnProcurarClick();
    pgcPecas->setCurrentWidget(tabPesquisa);
    aplicaControles();
}

// Refilling resets both combos to blank. The search unit is put back by its code, not its index,
// since the new list may be ordered differently; cbxUnidade gets its value when mostraRegistro
// next runs.
void TForm_GedPecas::carregaListas()
{
    db::Database& db = core::database();
    m_listaUnidades = ListaUnidadesPecas(db);
    m_listaSetores = ListaSetoresPecas(db);
    const QString pesq = textoCombo(cbxUnidadePesq);
    encheUnidades(cbxUnidadePesq, m_listaUnidades);
    encheUnidades(cbxUnidade, m_listaUnidades);
    escolheCodigo(cbxUnidadePesq, pesq);
}

int TForm_GedPecas::pecaAtual() const
{
    return idNaLinha(grdPecas->currentIndex().row());
}

// Translates a view row into a template id, because the view may show rows in another order than
// m_modelo. If view row 0 reports source row 3, the id comes from item 3 of column 0. Without a
// source row the view row is used as it is, and 0 means no template, which the callers test with
// id > 0 or id <= 0. A grid without a current row passes -1 and gets 0.
int TForm_GedPecas::idNaLinha(int linha) const
{
    QAbstractItemModel* vm = grdPecas->view()->model();
    if (linha < 0 || linha >= vm->rowCount()) return 0;
    const QVariant fonte = vm->index(linha, 0).data(ui_common::GridModel::SourceRowRole);
    QStandardItem* item = m_modelo->item(fonte.isValid() ? fonte.toInt() : linha, 0);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Looks among the rows the view shows and makes the match current, which triggers atualPecaMudou
// when the row changes. False leaves the current row as it was.
bool TForm_GedPecas::escolhePeca(int id)
{
    QAbstractItemModel* vm = grdPecas->view()->model();
    for (int r = 0; r < vm->rowCount(); ++r)
        if (idNaLinha(r) == id) {
            grdPecas->view()->setCurrentIndex(vm->index(r, 0));
            return true;
        }
    return false;
}

void TForm_GedPecas::btnProcurarClick()
{
    // Read before the refill, since removing the rows loses the current one. It lets a repeated
    // search stay on the same template if the result still contains it.
    const int lembrada = pecaAtual();
    FiltroPecas f;
    f.unidade = textoCombo(cbxUnidadePesq);
    f.setor = edtSetorPesq->text().trimmed();
    f.grupo = edtGrupoPesq->text();
    f.descricao = edtDescricaoPesq->text();
    f.secao = edtSecaoPesq->text();
    f.item = edtItemPesq->text();
    mostraPecas(PesquisaPecas(core::database(), f), lembrada);
    // Stored on every search, in either mode, but inicia reads it back only when the screen opens
    // for generation.
    core::GravaConfigLocal(QStringLiteral("GeradorPecas"), QStringLiteral("Grupo"), f.grupo);
}

void TForm_GedPecas::mostraPecas(const QList<TipoPeca>& pecas, int relocar)
{
    // The list is kept because the grid shows only part of each record; mostraRegistro finds the
    // rest here by id.
    m_pecas = pecas;
    {
        // Without the block, emptying and refilling the model could move the current row and run
        // atualPecaMudou, with its database reads, on a half-filled grid. The block ends with this
        // scope, before a row is chosen.
        const QSignalBlocker b(grdPecas->view()->selectionModel());
        m_modelo->removeRows(0, m_modelo->rowCount());
        for (const TipoPeca& p : pecas) {
            QList<QStandardItem*> linha;
            for (const QString& t : {p.unidade, p.setorExt, p.grupo, p.descricao, p.unidadeExt}) linha << new QStandardItem(t);
            linha[0]->setData(p.id, Qt::UserRole);
            m_modelo->appendRow(linha);
        }
    }
    lblQuantidade->setText(QString::number(pecas.size()));
    QAbstractItemModel* vm = grdPecas->view()->model();
    // The remembered template wins; when it is gone, for instance just deleted or filtered out,
    // the first row becomes current. An empty result leaves none.
    if (!(relocar > 0 && escolhePeca(relocar)) && vm->rowCount() > 0) grdPecas->view()->setCurrentIndex(vm->index(0, 0));
    // Called directly because no row change is reported when the result is empty or the index
    // stays the same. It may therefore run twice for one search and has to tolerate that.
    atualPecaMudou();
}

void TForm_GedPecas::btnLimparCamposClick()
{
    for (QLineEdit* e : {edtSetorPesq, edtGrupoPesq, edtDescricaoPesq, edtSecaoPesq, edtItemPesq})
        if (e->isEnabled()) e->clear();
}

// Brings everything that depends on the current row up to date. While editing or inserting, the
// fields hold input not yet saved, so a search made meanwhile must not reload them.
void TForm_GedPecas::atualPecaMudou()
{
    // Another template leaves the personalised structure of the previous one.
    if (m_personalizando) FechaPersonalizacao();
    if (m_estado == Estado::Navegando) mostraRegistro();
    abreEstrutura();
    aplicaControles();
}

void TForm_GedPecas::mostraRegistro()
{
    const int id = pecaAtual();
    // With no current template p stays at its defaults, so the fields and both lists are emptied
    // and the panels hidden.
    TipoPeca p;
    for (const TipoPeca& t : m_pecas)
        if (t.id == id) p = t;
    const QSignalBlocker b1(cbxUnidade), b2(edtSetor);
    escolheCodigo(cbxUnidade, p.unidade);
    edtSetor->setText(p.setor);
    edtGrupo->setText(p.grupo);
    edtDescricao->setText(p.descricao);
    db::Database& db = core::database();
    m_unidadesSel = id > 0 ? UnidadesDaPeca(db, id) : QStringList();
    m_setoresSel = id > 0 ? SetoresDaPeca(db, id) : QStringList();
    mostraPaineisVarios();
}

// A non-empty list covers its single field, an empty one shows the field again. The geometry is
// taken anew on each call because the layout gives the fields their size after construction.
void TForm_GedPecas::mostraPaineisVarios()
{
    pnlVariasUnidades->setVisible(!m_unidadesSel.isEmpty());
    pnlVariosSetores->setVisible(!m_setoresSel.isEmpty());
    pnlVariasUnidades->setGeometry(cbxUnidade->rect());
    pnlVariosSetores->setGeometry(edtSetor->rect());
}

// Single place where buttons, tabs and fields follow the state: it gathers the facts,
// ControlesTelaPecas decides, and the rest applies the answer. Call it after any change to
// m_estado, m_personalizando or the current row.
void TForm_GedPecas::aplicaControles()
{
    EstadoTelaPecas e;
    e.gerenciador = m_gerenciador;
    e.podeEditar = m_podeEditar;
    // A template being inserted has no grid row yet, but counts as current so that an empty grid
    // does not block it.
    e.temAtual = pecaAtual() > 0 || m_estado == Estado::Inserindo;
    e.editando = m_estado == Estado::Editando;
    e.inserindo = m_estado == Estado::Inserindo;
    e.personalizando = m_personalizando;
    const ControlesPecas c = ControlesTelaPecas(e);
    for (QWidget* w : {static_cast<QWidget*>(btnInserir), static_cast<QWidget*>(btnEditar), static_cast<QWidget*>(btnApagar),
                       static_cast<QWidget*>(btnCancelar), static_cast<QWidget*>(btnGravar), static_cast<QWidget*>(btnDocumentoBase),
                       static_cast<QWidget*>(btnNovaSecao), static_cast<QWidget*>(btnEditarSecao), static_cast<QWidget*>(btnApagarSecao),
                       static_cast<QWidget*>(btnListaCampos), static_cast<QWidget*>(btnNovoItem), static_cast<QWidget*>(btnEditarItem),
                       static_cast<QWidget*>(btnApagarItem)})
        w->setVisible(c.botoesPeca);
    for (QWidget* w : {btnVerModeloGeral, btnVerModeloPadrao, btnClonar, btnDocItem, btnSubir, btnDescer}) w->setVisible(c.botoesOrdem);
    for (QPushButton* b : m_geracao) b->setVisible(c.botoesGeracao);
    pgcPecas->setTabVisible(pgcPecas->indexOf(tabEstrutura), c.abaEstrutura);
    pgcPecas->setTabVisible(pgcPecas->indexOf(tabPeca), c.abaPeca);
    btnCancelar->setEnabled(c.gravarCancelar);
    btnGravar->setEnabled(c.gravarCancelar);
    btnDocumentoBase->setEnabled(c.documentoBase);
    btnClonar->setEnabled(c.documentoBase);
    btnVariasUnidades->setEnabled(c.varios);
    btnVariosSetores->setEnabled(c.varios);
    // In each group of four, the first two buttons belong to the standard generation and the last
    // two to the personalised one. Index 1 (Personalizar) follows geracaoPadrao, index 2 (Gerar
    // Peça) follows geracaoPersonalizada.
    for (int i = 0; i < m_geracao.size(); ++i) m_geracao[i]->setEnabled(i % 4 < 2 ? c.geracaoPadrao : c.geracaoPersonalizada);
    aplicaPersonalizacao();
    tabPeca->setEnabled(true);
    // The unit combo must also follow cbxUnidadePesq, where inicia left the result of the unit
    // restriction; otherwise this loop would open the unit to a user limited to one.
    for (QWidget* w : {static_cast<QWidget*>(cbxUnidade), static_cast<QWidget*>(edtSetor), static_cast<QWidget*>(edtGrupo),
                       static_cast<QWidget*>(edtDescricao)})
        w->setEnabled(c.botoesPeca && (cbxUnidade != w || cbxUnidadePesq->isEnabled()));
}

// The grid is enabled only while browsing, so the user cannot click another row under a record
// that is being changed.
void TForm_GedPecas::defineEstado(Estado e)
{
    m_estado = e;
    grdPecas->setEnabled(e == Estado::Navegando);
    aplicaControles();
}

// Starts from blank fields with the session's unit proposed. The grid keeps its current row, so
// pecaAtual still answers the old template during the insertion; saving goes by m_estado instead.
void TForm_GedPecas::btnInserirClick()
{
    if (m_estado == Estado::Inserindo) return;
    const QSignalBlocker b(cbxUnidade);
    escolheCodigo(cbxUnidade, core::session().unit);
    edtSetor->clear();
    edtGrupo->clear();
    edtDescricao->clear();
    m_unidadesSel.clear();
    m_setoresSel.clear();
    mostraPaineisVarios();
    // The state comes before the tab and the focus, because it sets the tab's visibility and
    // enables the fields, and a disabled field cannot take focus.
    defineEstado(Estado::Inserindo);
    pgcPecas->setCurrentWidget(tabPeca);
    edtDescricao->setFocus();
}

// Reloads the two lists but leaves the fields alone: it also runs from the first typed character,
// which is already in the field and would be lost by a call to mostraRegistro.
void TForm_GedPecas::btnEditarClick()
{
    const int id = pecaAtual();
    if (id <= 0 || m_estado != Estado::Navegando) return;
    // Saving uses this id and not the grid's, since a search made during the edit can move the
    // current row.
    m_idPecaGravada = id;
    db::Database& db = core::database();
    m_unidadesSel = UnidadesDaPeca(db, id);
    m_setoresSel = SetoresDaPeca(db, id);
    mostraPaineisVarios();
    defineEstado(Estado::Editando);
    pgcPecas->setCurrentWidget(tabPeca);
}

void TForm_GedPecas::btnApagarClick()
{
    const int id = pecaAtual();
    if (id <= 0) return;
    db::Database& db = core::database();
    // Checked before the question, so the user is not asked to confirm a deletion that the
    // sections rule out.
    if (TemSecoes(db, id)) {
        ui::information(QStringLiteral("Não é possível apagar Peça sem antes apagar as seções. "));
        return;
    }
    if (!ui::confirm(QStringLiteral("Apagar peça?"), QStringLiteral("Apagar"), ui::PromptKind::Warning)) return;
    try {
        ApagaTipoPeca(db, id);
    } catch (const std::exception& e) {
        // A template with unit or sector list rows stays.
        ui::error(QStringLiteral("Não foi possível apagar o registro.\n") + ui::exceptionText(e));
        return;
    }
    // The deleted id is still the remembered one here; not finding it, the search moves to the
    // first row.
    btnProcurarClick();
}

// Saves the record and returns to browsing on it. A refused check or a failed write leaves the
// state and the fields untouched, so the user can correct and save again.
void TForm_GedPecas::btnGravarClick()
{
    if (m_estado == Estado::Navegando) return;
    db::Database& db = core::database();
    const QStringList unidades = m_unidadesSel, setores = m_setoresSel;
    TipoPeca p;
    // Zero marks a new template; GravaTipoPeca answers the id that the following steps use.
    p.id = m_estado == Estado::Editando ? m_idPecaGravada : 0;
    p.descricao = edtDescricao->text().trimmed();
    p.setor = edtSetor->text().trimmed();
    p.unidade = textoCombo(cbxUnidade);
    p.grupo = edtGrupo->text().trimmed();
    // An empty sector is accepted; one that is filled in must exist.
    if (!p.setor.isEmpty() && !SetorExistePecas(db, p.setor)) {
        ui::information(QStringLiteral("Setor não existe. "));
        return;
    }
    if (!ui_common::VerificaCamposObrigatorios(QList<ui_common::ControleObrigatorio>{{edtDescricao, QStringLiteral("Descrição da Peça")}}, QStringLiteral("Peça"))) return;
    const bool editado = m_estado == Estado::Editando;
    int id = 0;
    try {
        // The record and its lists share one transaction, and commit is reached only when both
        // were written.
        db::Transaction t(db);
        id = GravaTipoPeca(db, p);
        // The lists belong to the template just edited, never to another.
        if (editado) SubstituiListasPeca(db, id, unidades, setores);
        t.commit();
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro encontrado: ") + ui::exceptionText(e));
        return;
    }
    // Set before the search so that atualPecaMudou reloads the fields from the saved record
    // instead of sparing them as unsaved input.
    m_estado = Estado::Navegando;
    grdPecas->setEnabled(true);
    btnProcurarClick();
    // After an insertion the search went back to the row that was current before: with 7 current
    // and 42 just inserted it lands on 7, and this moves to 42. If the search filter hides the new
    // template, the row stays.
    if (pecaAtual() != id) escolhePeca(id);
    aplicaControles();
}

// Discards the input by reloading the record of the grid's current row, which the disabled grid
// kept. After an insertion this shows the template that was current before it.
void TForm_GedPecas::btnCancelarClick()
{
    m_estado = Estado::Navegando;
    grdPecas->setEnabled(true);
    mostraRegistro();
    aplicaControles();
}

// The selection box works with positions, the lists with codes, and this converts both ways. With
// codes A, B, C and A, C chosen, "0,2" is marked; an answer of "1" leaves destino holding B.
QString TForm_GedPecas::escolheVarios(const QList<CodigoLista>& lista, const QStringList& atuais, QStringList& destino)
{
    QStringList entradas, marcadas;
    for (int i = 0; i < lista.size(); ++i) {
        entradas << lista[i].entrada;
        if (atuais.contains(lista[i].codigo)) marcadas << QString::number(i);
    }
    ui_common::defineSelecaoCaixaConfirmada(marcadas.join(QLatin1Char(',')));
    const QString escolha = ui_common::CaixaSelecao(entradas, this);
    if (escolha.isEmpty()) return {};
    // The callers pass the same list as atuais and destino, so it may be cleared only now, after
    // the marks were taken from it. An empty answer returned above and left it unchanged.
    destino.clear();
    for (const QString& pos : escolha.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int i = pos.toInt();
        if (i >= 0 && i < lista.size()) destino << lista[i].codigo;
    }
    return escolha;
}

// The list is stored under an existing template's id, and btnGravarClick writes it only when
// editing, so an insertion has to be saved first. From browsing it enters edit, which fails
// without a current template; hence the second test of the state.
void TForm_GedPecas::btnVariasUnidadesClick()
{
    if (m_estado == Estado::Inserindo) {
        ui::warning(QStringLiteral("Favor salvar o registro para depois fazer a inserção de várias unidades."));
        return;
    }
    if (m_estado == Estado::Navegando) btnEditarClick();
    if (m_estado != Estado::Editando) return;
    // The list takes the place of the single unit, so the combo goes to blank and the record is
    // saved without one.
    cbxUnidade->setCurrentIndex(0);
    escolheVarios(m_listaUnidades, m_unidadesSel, m_unidadesSel);
    mostraPaineisVarios();
}

void TForm_GedPecas::btnVariosSetoresClick()
{
    if (m_estado == Estado::Inserindo) {
        ui::warning(QStringLiteral("Favor salvar o registro para depois fazer a inserção de vários setores."));
        return;
    }
    if (m_estado == Estado::Navegando) btnEditarClick();
    if (m_estado != Estado::Editando) return;
    edtSetor->clear();
    escolheVarios(m_listaSetores, m_setoresSel, m_setoresSel);
    mostraPaineisVarios();
}

// The base document is filed in GED under DonoBasePeca with the template id as key, so a template
// without an id has nothing to open.
void TForm_GedPecas::btnDocumentoBaseClick()
{
    const int id = pecaAtual();
    if (id <= 0) return;
    ui_common::AbreGED(DonoBasePeca, QString::number(id));
}

void TForm_GedPecas::btnExportarClick()
{
    ui::MostraMensagem(QStringLiteral("Aguarde, exportando os registros..."), 99);
    grdPecas->setUpdatesEnabled(false);
    // Restores painting and closes the message in its destructor, so both also happen when the
    // export throws; a grid left with updates disabled would stay frozen on screen.
    struct Retoma {
        ui_common::Grid* g;
        ~Retoma()
        {
            g->setUpdatesEnabled(true);
            ui::FechaMensagem();
        }
    } retoma{grdPecas};
    ui_common::ExportaCxGrid(grdPecas);
}

bool TForm_GedPecas::event(QEvent* e)
{
    // The base class handles the event first, and its result is returned unless Enter is turned
    // into a focus move below.
    const bool r = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate) {
        // Qt does not support exceptions leaving an event handler, so a failure in ativada is
        // shown here and goes no further.
        try {
            ativada();
        } catch (const std::exception& x) {
            ui::error(ui::exceptionText(x));
        }
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter moves to the next field like Tab, except on a push button, where the focus stays.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(focusWidget())) {
            focusNextChild();
            return true;
        }
    }
    return r;
}

void TForm_GedPecas::closeEvent(QCloseEvent* e)
{
    ui_common::GravaLayoutGrid(this, grdPecas);
    QWidget::closeEvent(e);
}

} // namespace lavrix::documents
