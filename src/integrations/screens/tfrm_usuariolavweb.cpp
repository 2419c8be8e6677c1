/*
 * Dialog that lists the portal's users and lets one be searched, inserted, edited, deleted and
 * given access rights per module. A search becomes a filter; abreLista reads the matching rows
 * into m_linhas and m_modelo in the same order, and escolheLinha then loads the current row into
 * the form through carregaUsuario and carregaPaginas. m_modo holds the state of the form: empty
 * while browsing, "incluir" or "editar" while a record is open, and grava reads it to choose
 * between a new and an existing user. m_carregando is raised while code, not the user, changes
 * widgets, so that signal handlers do not react to half-loaded data. Database reads and writes go
 * through free functions taking the database, and the form works only with their results.
 */
#include "integrations/screens/tfrm_usuariolavweb.h"

#include "core/session.h"
#include "integrations/rules/usuarioportal.h"
#include "integrations/screens/paginasusuarioportal.h"
#include "integrations/screens/painelmodulosportal.h"
#include "platform/db/dberror.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/search/pesquisas.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {

// Literals here carry accented Portuguese text, so they are decoded as UTF-8; the Latin-1 decoding
// used for object names would garble them.
QString su(const char* t) { return QString::fromUtf8(t); }

// Returns the same pointer it was given, so a widget can be created, named and assigned in one
// expression. The names matter at run time: grava finds pages and focus targets with findChild,
// and the search page is cleared by its name.
template <class T>
T* nomeUsuarioPortal(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QPushButton* botaoUsuarioPortal(QWidget* pai, const char* nome, const QString& texto, int largura = 0)
{
    auto* b = nomeUsuarioPortal(new QPushButton(texto, pai), nome);
    // Push buttons inside a QDialog are auto-default, so Enter in a line edit would press one of
    // them. Turning it off keeps Enter from starting an insert, a deletion or a save.
    b->setAutoDefault(false);
    if (largura > 0) b->setFixedWidth(largura);
    return b;
}

// Each item shows the name and keeps the code as its user data, which is what escolheLookupPortal
// searches and codigoLookupPortal returns.
void encheLookupPortal(QComboBox* c, const QList<QPair<QString, QString>>& itens)
{
    c->clear();
    for (const auto& [codigo, nome] : itens) c->addItem(nome, codigo);
    // A QComboBox selects its first item by itself when filled from empty. Without this reset the
    // first lawyer or client would look chosen though nobody picked it.
    c->setCurrentIndex(-1);
}

// A code that is not in the list gives -1 from findData, so the box is left blank just as for an
// empty code. This can happen because the lookups hold only what their query returned.
void escolheLookupPortal(QComboBox* c, const QString& codigo)
{
    c->setCurrentIndex(codigo.isEmpty() ? -1 : c->findData(codigo));
}

QString codigoLookupPortal(const QComboBox* c)
{
    return c->currentIndex() >= 0 ? c->currentData().toString() : QString();
}

// The user list's own colours over the grid's standard painter.
class CoresListaUsuariosPortal : public ui_common::GridCellPainter {
public:
    CoresListaUsuariosPortal(ui_common::Grid* grid, std::function<bool()> editando)
        : GridCellPainter(grid), m_grid(grid), m_editando(std::move(editando))
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // Only the row is compared, not the column, so every cell of the current line gets the
        // selected colours rather than just the cell with the cursor.
        const QModelIndex atual = m_grid->currentIndex();
        const bool selecionada = atual.isValid() && atual.row() == index.row();
        // The mode is asked for at paint time through the callback, so the delegate keeps no copy
        // that could go stale. Changing the mode does not repaint by itself, which is why the
        // button handlers update the viewport.
        const CoresLinhaPortal c = CoresLinhaUsuarioPortal(index.row(), selecionada, m_editando());
        ui_common::PintaItem(painter, opt, c.fundo, c.texto, c.negrito);
    }

private:
    ui_common::Grid* m_grid;
    std::function<bool()> m_editando;
};

const char* const kAjudaUsuarioPortal =
    "INSTRUÇÕES GERAIS:\n"
    "O cadastro de usuários do portal Lavweb é independente do cadastro de usuários do Lavrix. Cada usuário do "
    "portal é um advogado ou um cliente do escritório. O portal é uma interface gráfica do Lavrix: mostra as "
    "informações do sistema conforme os acessos dados aqui.\n\n"
    "MÓDULOS DE ACESSO:\n"
    "Jurídico, Ficha Tempo, Base Conhecimento, Debites, Agenda, GED, Clientes, Advogados, Contatos, Controle de "
    "Contratos, Pré-Cadastros e os relatórios (Rel. Jurídico, Rel. FT, Rel. Debite).\n\n"
    "TIPOS DE ACESSO:\n"
    "SEM ACESSO - o módulo não aparece para o usuário.\n"
    "Cliente - para usuários clientes, que apenas visualizam as informações do módulo.\n"
    "Pessoal - para advogados, que visualizam somente as suas próprias informações.\n"
    "Setor - para advogados, que visualizam as suas informações e as dos advogados do seu setor de custo.\n"
    "Total - para advogados, que visualizam as informações de todo o escritório.\n\n"
    "NÍVEIS DE ACESSO:\n"
    "Dizem o que o usuário pode fazer dentro do que o tipo de acesso permite: Leitura (consultar), Cadastrar "
    "(incluir), Editar (alterar) e Excluir (apagar).\n\n"
    "CADASTRANDO UM USUÁRIO:\n"
    "1. Escolha o advogado ou o cliente.\n"
    "2. Escolha o tipo de acesso de cada módulo que deseja liberar.\n"
    "3. Escolha os níveis de acesso de cada módulo.\n"
    "4. Preencha o login e a senha.\n"
    "Um advogado para o qual também se informa um cliente vê somente as informações desse cliente.";

} // namespace

TFrm_UsuarioLavweb::TFrm_UsuarioLavweb(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_UsuarioLavweb"));
    setWindowTitle(su("Controle de Usuários - Lavweb"));
    auto* raiz = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    pg_usuario = nomeUsuarioPortal(new QTabWidget(this), "pg_usuario");
    pg_usuario->addTab(montaPesquisa(), su("Pesquisa"));
    pg_usuario->addTab(montaUsuario(), su("Usuário"));
    // Created without a parent because addTab hands the page to the tab widget. Both panels must
    // exist before the first abreLista, since loading a user shows, hides and fills them.
    setorCliente = new PainelSetorClientePortal;
    m_tabSetor = setorCliente;
    m_tabSetor->setObjectName(QStringLiteral("tab_setor_cliente"));
    pg_usuario->addTab(m_tabSetor, su("Setor Cliente"));
    statusPasta = new PainelStatusPastaPortal;
    m_tabStatus = statusPasta;
    m_tabStatus->setObjectName(QStringLiteral("tab_StatusPasta"));
    pg_usuario->addTab(m_tabStatus, su("Status Pasta"));
    esquerda->addWidget(pg_usuario, 3);

    Cx_UsuariosLavweb = nomeUsuarioPortal(new ui_common::Grid(this), "Cx_UsuariosLavweb");
    m_modelo = new QStandardItemModel(this);
    ui_common::montaGridModelo(Cx_UsuariosLavweb, m_modelo,
                               {{su("NOME"), su("Nome"), 330},
                                {su("LOGIN"), su("Login"), 160},
                                {su("Tipo"), su("Usuário"), 100},
                                {su("Status"), su("Cx_Status"), 80}},
                               QString());
    Cx_UsuariosLavweb->setMultiSelect(false);
    Cx_UsuariosLavweb->setMinimumHeight(130);
    esquerda->addWidget(Cx_UsuariosLavweb, 1);
    raiz->addLayout(esquerda, 1);

    auto* botoes = new QVBoxLayout;
    btnNovo = botaoUsuarioPortal(this, "btnNovo", su("I&nserir"), 90);
    btnEditar = botaoUsuarioPortal(this, "btnEditar", su("E&ditar"), 90);
    btnApaga = botaoUsuarioPortal(this, "btnApaga", su("A&pagar"), 90);
    btnOK = botaoUsuarioPortal(this, "btnOK", su("G&ravar"), 90);
    btnCancela = botaoUsuarioPortal(this, "btnCancela", su("C&ancelar"), 90);
    for (QPushButton* b : {btnNovo, btnEditar, btnApaga, btnOK, btnCancela}) botoes->addWidget(b);
    botoes->addStretch(1);
    raiz->addLayout(botoes);
    btnOK->setEnabled(false);
    resize(1180, 680);

    ui::conecta(btnNovo, &QPushButton::clicked, this, [this] { btnNovoClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(btnApaga, &QPushButton::clicked, this, [this] { btnApagaClick(); });
    ui::conecta(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
    // The selection model belongs to the model set on the view, so this connection has to come
    // after montaGridModelo.
    ui::conecta(Cx_UsuariosLavweb->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex&, const QModelIndex&) {
                    // abreLista and escolheLinha move the current row themselves and load the user
                    // once at the end. Without this check each of their steps would also query the
                    // database.
                    if (m_carregando) return;
                    carregaUsuario();
                    carregaPaginas();
                });

    // Opening: the lookups and every user, the first one shown.
    ck_carrega_prazos->setEnabled(false);
    db::Database& db = core::database();
    encheLookupPortal(DBLookupComboBoxADV, AdvogadosAtivosPortal(db));
    encheLookupPortal(DBLookupComboBoxCLI, ClientesAtivosPortal(db));
    // Locks the whole form before the first load, because carregaUsuario disables only the type,
    // lookup and module controls and leaves login, password, status and check boxes as they were.
    habilitaRegistro(false);
    abreLista({});
    pg_usuario->setCurrentIndex(0);
    cbx_status_pesquisa->setCurrentIndex(2);
    cbx_tipo_usuario_pesquisa->setCurrentIndex(2);
    ui_common::AplicaRegrasTela(this);
}

// The grid's look and saved layout are applied on the first show only. A later hide and show must
// not undo what the user has changed meanwhile or install a second delegate.
void TFrm_UsuarioLavweb::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    ui_common::ConfiguraGrid(Cx_UsuariosLavweb);
    // Set again after ConfiguraGrid so that single selection holds whatever that call sets up; the
    // form can show just one user at a time.
    Cx_UsuariosLavweb->setMultiSelect(false);
    ui_common::RestauraLayoutGrid(this, Cx_UsuariosLavweb);
    Cx_UsuariosLavweb->view()->setItemDelegate(
        new CoresListaUsuariosPortal(Cx_UsuariosLavweb, [this] { return !m_modo.isEmpty(); }));
}

QWidget* TFrm_UsuarioLavweb::montaPesquisa()
{
    auto* pagina = nomeUsuarioPortal(new QWidget, "tab_pesquisa");
    auto* g = new QGridLayout(pagina);
    auto edit = [pagina](const char* nome) { return nomeUsuarioPortal(new QLineEdit(pagina), nome); };
    edt_pesquisa_cod_advogado = edit("edt_pesquisa_cod_advogado");
    edt_pesquisa_cod_cliente = edit("edt_pesquisa_cod_cliente");
    edt_nome_contenha = edit("edt_nome_contenha");
    edt_pesquisa_login = edit("edt_pesquisa_login");
    auto* pickAdv = botaoUsuarioPortal(pagina, "btn_pesquisa_advogado", su("..."), 28);
    auto* pickCli = botaoUsuarioPortal(pagina, "btn_pesquisa_cliente", su("..."), 28);
    cbx_status_pesquisa = nomeUsuarioPortal(new QComboBox(pagina), "cbx_status_pesquisa");
    cbx_status_pesquisa->addItems({su("Ativo"), su("Inativo"), su("Todos")});
    cbx_tipo_usuario_pesquisa = nomeUsuarioPortal(new QComboBox(pagina), "cbx_tipo_usuario_pesquisa");
    cbx_tipo_usuario_pesquisa->addItems({su("Advogado"), su("Cliente"), su("Todos")});
    int linha = 0;
    // Puts the label in column 0 of the current row without advancing. The last addWidget of each
    // row does the linha++, so a field added after it would land one row lower.
    auto rotulo = [&](const char* t) { g->addWidget(new QLabel(su(t), pagina), linha, 0); };
    rotulo("Código do advogado igual a");
    g->addWidget(edt_pesquisa_cod_advogado, linha, 1);
    g->addWidget(pickAdv, linha++, 2);
    rotulo("Código do cliente igual a");
    g->addWidget(edt_pesquisa_cod_cliente, linha, 1);
    g->addWidget(pickCli, linha++, 2);
    rotulo("Nome do advogado / cliente que contenha");
    g->addWidget(edt_nome_contenha, linha++, 1);
    rotulo("Login do advogado / cliente que contenha");
    g->addWidget(edt_pesquisa_login, linha++, 1);
    rotulo("Status");
    g->addWidget(cbx_status_pesquisa, linha++, 1);
    rotulo("Tipo de usuário");
    g->addWidget(cbx_tipo_usuario_pesquisa, linha++, 1);
    auto* botoes = new QHBoxLayout;
    auto* pesquisar = botaoUsuarioPortal(pagina, "btn_pesquisar", su("Pesquisar"));
    auto* limpar = botaoUsuarioPortal(pagina, "btn_limpar", su("Limpar"));
    botoes->addWidget(pesquisar);
    botoes->addWidget(limpar);
    botoes->addStretch(1);
    g->addLayout(botoes, linha++, 1);
    // By now linha is 7: rows 0 to 5 hold the criteria and row 6 the buttons. The empty row 7
    // takes the spare height and keeps the fields together at the top.
    g->setRowStretch(linha, 1);
    g->setColumnStretch(1, 1);

    ui::conecta(pesquisar, &QPushButton::clicked, this, [this] { btn_pesquisarClick(); });
    ui::conecta(limpar, &QPushButton::clicked, this, [this] { btn_limparClick(); });
    ui::conecta(pickAdv, &QPushButton::clicked, this, [this] {
        edt_pesquisa_cod_advogado->setText(
            ui_common::escolheCodigo(su("IniciaAdvAtivo"), edt_pesquisa_cod_advogado->text()));
        edt_pesquisa_cod_advogado->setFocus();
    });
    ui::conecta(pickCli, &QPushButton::clicked, this, [this] {
        edt_pesquisa_cod_cliente->setText(ui_common::escolheCodigo(su("Iniciacli"), edt_pesquisa_cod_cliente->text()));
        edt_pesquisa_cod_cliente->setFocus();
    });
    return pagina;
}

QWidget* TFrm_UsuarioLavweb::montaUsuario()
{
    auto* pagina = nomeUsuarioPortal(new QWidget, "tab_usuario");
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(4, 4, 4, 4);
    auto* topo = new QHBoxLayout;
    topo->addWidget(montaTipoUsuario(pagina), 3);
    topo->addWidget(montaLoginSenha(pagina), 2);
    v->addLayout(topo);
    modulos = new PainelModulosPortal(pagina);
    v->addWidget(modulos, 1);
    m_ajuda = montaAjuda(pagina);
    v->addWidget(m_ajuda, 1);
    // Needs both modulos and m_ajuda, so it can run only after the two have been created.
    mostraAjuda(false);
    return pagina;
}

QWidget* TFrm_UsuarioLavweb::montaTipoUsuario(QWidget* pai)
{
    auto* grupo = nomeUsuarioPortal(new QGroupBox(su("Tipo de Usuário"), pai), "grpTipoUsuario");
    auto* g = new QGridLayout(grupo);
    opc1 = nomeUsuarioPortal(new QRadioButton(su("Advogado:"), grupo), "opc1");
    opc2 = nomeUsuarioPortal(new QRadioButton(su("Cliente:"), grupo), "opc2");
    DBLookupComboBoxADV = nomeUsuarioPortal(new QComboBox(grupo), "DBLookupComboBoxADV");
    DBLookupComboBoxCLI = nomeUsuarioPortal(new QComboBox(grupo), "DBLookupComboBoxCLI");
    auto* limpaAdv = botaoUsuarioPortal(grupo, "btnLimpaAdv", su("X"), 28);
    auto* limpaCli = botaoUsuarioPortal(grupo, "btnLimpaCli", su("X"), 28);
    auto* ajuda = botaoUsuarioPortal(grupo, "btnAjuda", su("?"), 28);
    g->addWidget(opc1, 0, 0);
    g->addWidget(DBLookupComboBoxADV, 0, 1);
    g->addWidget(limpaAdv, 0, 2);
    g->addWidget(ajuda, 0, 3);
    g->addWidget(opc2, 1, 0);
    g->addWidget(DBLookupComboBoxCLI, 1, 1);
    g->addWidget(limpaCli, 1, 2);
    g->setColumnStretch(1, 1);
    ui::conecta(opc1, &QRadioButton::clicked, this, [this] { opc1Click(); });
    ui::conecta(opc2, &QRadioButton::clicked, this, [this] { opc2Click(); });
    ui::conecta(limpaAdv, &QPushButton::clicked, this, [this] { DBLookupComboBoxADV->setCurrentIndex(-1); });
    ui::conecta(limpaCli, &QPushButton::clicked, this, [this] { DBLookupComboBoxCLI->setCurrentIndex(-1); });
    ui::conecta(ajuda, &QPushButton::clicked, this, [this] { mostraAjuda(true); });
    // chkContaCli is created later, in montaLoginSenha, so this handler relies on the client box
    // not changing until both groups are built. The accounts depend on the client, so a new client
    // reloads them; during a load carregaUsuario does that itself, in its own order.
    ui::conecta(DBLookupComboBoxCLI, &QComboBox::currentIndexChanged, this, [this](int) {
        if (chkContaCli->isChecked() && !m_carregando) preencheContas();
    });
    return grupo;
}

QWidget* TFrm_UsuarioLavweb::montaLoginSenha(QWidget* pai)
{
    auto* grupo = nomeUsuarioPortal(new QGroupBox(su("Login/Senha"), pai), "grpLoginSenha");
    auto* g = new QGridLayout(grupo);
    edtLogin = nomeUsuarioPortal(new QLineEdit(grupo), "edtLogin");
    edtLogin->setMaxLength(50);
    edtSenha = nomeUsuarioPortal(new QLineEdit(grupo), "edtSenha");
    edtSenha->setMaxLength(50);
    edtSenha->setEchoMode(QLineEdit::Password);
    cbx_status = nomeUsuarioPortal(new QComboBox(grupo), "cbx_status");
    cbx_status->addItems({su("ATIVO"), su("INATIVO")});
    ck_carrega_prazos = nomeUsuarioPortal(new QCheckBox(su("Carrega prazos ao logar no sistema."), grupo),
                                          "ck_carrega_prazos");
    chkGrupoFin = nomeUsuarioPortal(new QCheckBox(su("Grupo Financeiro"), grupo), "chkGrupoFin");
    chkGrupoEco = nomeUsuarioPortal(new QCheckBox(su("Grupo Econômico"), grupo), "chkGrupoEco");
    chkContaCli = nomeUsuarioPortal(new QCheckBox(su("Conta Cliente"), grupo), "chkContaCli");
    DBLookupComboBoxContaCli = nomeUsuarioPortal(new QComboBox(grupo), "DBLookupComboBoxContaCli");
    g->addWidget(new QLabel(su("Login:"), grupo), 0, 0);
    g->addWidget(edtLogin, 0, 1);
    g->addWidget(new QLabel(su("Senha:"), grupo), 0, 2);
    g->addWidget(edtSenha, 0, 3);
    g->addWidget(new QLabel(su("Status usuário"), grupo), 1, 0);
    g->addWidget(cbx_status, 1, 1);
    g->addWidget(ck_carrega_prazos, 1, 2, 1, 2);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(chkGrupoFin);
    opcoes->addWidget(chkGrupoEco);
    opcoes->addWidget(chkContaCli);
    g->addLayout(opcoes, 2, 0, 1, 4);
    g->addWidget(DBLookupComboBoxContaCli, 3, 0, 1, 4);
    ui::conecta(chkContaCli, &QCheckBox::clicked, this, [this] { chkContaCliClick(); });
    // The client options start hidden because no type is chosen yet; opc2Click is what brings them
    // up.
    opcoesCliente(false);
    DBLookupComboBoxContaCli->setVisible(false);
    return grupo;
}

QWidget* TFrm_UsuarioLavweb::montaAjuda(QWidget* pai)
{
    auto* painel = nomeUsuarioPortal(new QWidget(pai), "pnlHelp");
    auto* h = new QHBoxLayout(painel);
    h->setContentsMargins(0, 0, 0, 0);
    txtHelp = nomeUsuarioPortal(new QTextEdit(painel), "txtHelp");
    txtHelp->setReadOnly(true);
    txtHelp->setPlainText(su(kAjudaUsuarioPortal));
    auto* fecha = botaoUsuarioPortal(painel, "btnFechaHelp", su("X"), 28);
    h->addWidget(txtHelp, 1);
    h->addWidget(fecha, 0, Qt::AlignTop);
    ui::conecta(fecha, &QPushButton::clicked, this, [this] { mostraAjuda(false); });
    return painel;
}

void TFrm_UsuarioLavweb::mostraAjuda(bool sim)
{
    // The help takes the place of the modules while it is open.
    m_ajuda->setVisible(sim);
    modulos->setVisible(!sim);
}

// Status and type travel as the display texts of the combos, so rewording an item there changes
// the value that the list query receives.
FiltroUsuariosPortal TFrm_UsuarioLavweb::filtro() const
{
    FiltroUsuariosPortal f;
    f.advogado = edt_pesquisa_cod_advogado->text();
    f.cliente = edt_pesquisa_cod_cliente->text();
    f.nome = edt_nome_contenha->text();
    f.login = edt_pesquisa_login->text();
    f.status = cbx_status_pesquisa->currentText();
    f.tipo = cbx_tipo_usuario_pesquisa->currentText();
    return f;
}

void TFrm_UsuarioLavweb::abreLista(const FiltroUsuariosPortal& f)
{
    // Kept so that the list can be reopened with the same criteria after a save or a deletion,
    // even if the search fields were edited since. Those callers pass m_filtro itself, so this may
    // be a self-assignment.
    m_filtro = f;
    // From here until the model is refilled, m_linhas and m_modelo disagree. A row-change signal
    // in that gap would look up the wrong user.
    m_carregando = true;
    m_linhas = ListaUsuariosPortal(core::database(), f);
    m_modelo->setRowCount(0);
    for (const LinhaUsuarioPortal& l : m_linhas) {
        QList<QStandardItem*> itens{new QStandardItem(l.nome), new QStandardItem(l.login), new QStandardItem(l.tipo),
                                    new QStandardItem(l.status)};
        for (QStandardItem* i : itens) i->setEditable(false);
        // Row n of the model must stay the user at m_linhas[n], because linhaAtual turns a grid
        // position into an index of that list. Any sorting belongs in the grid's own model, not
        // here.
        m_modelo->appendRow(itens);
    }
    m_carregando = false;
    // The first row as the list shows it (a user's saved order may differ).
    const QModelIndexList mostrados = Cx_UsuariosLavweb->gridModel()->recordIndexes();
    escolheLinha(mostrados.isEmpty() ? -1 : mostrados.first().row());
}

// Maps the grid's current position, which may be sorted, back to the source row. If the third line
// on screen is source row 0, the result is 0 and m_linhas.at(0) is the user. Returns -1 when
// nothing is current or the row lies outside the list, and callers must test for that before
// indexing.
int TFrm_UsuarioLavweb::linhaAtual() const
{
    const QModelIndex i = Cx_UsuariosLavweb->currentIndex();
    if (!i.isValid()) return -1;
    const QModelIndex fonte = Cx_UsuariosLavweb->gridModel()->sourceIndex(i);
    return fonte.isValid() && fonte.row() < m_linhas.size() ? fonte.row() : -1;
}

// Takes a row of m_modelo, not a screen position; a negative value clears the current line and
// with it the form.
void TFrm_UsuarioLavweb::escolheLinha(int linha)
{
    m_carregando = true;
    if (linha >= 0) {
        const QModelIndex fonte = m_modelo->index(linha, 0);
        Cx_UsuariosLavweb->setCurrent(Cx_UsuariosLavweb->gridModel()->indexOfSource(fonte));
    } else {
        Cx_UsuariosLavweb->view()->selectionModel()->clearCurrentIndex();
    }
    m_carregando = false;
    // Loaded explicitly rather than through the signal, which is muted above and would not fire
    // anyway when the current row stays the same, as with an empty list before and after. The
    // order matters: carregaPaginas has the last word on the tabs that the type handlers switch.
    carregaUsuario();
    carregaPaginas();
}

void TFrm_UsuarioLavweb::btn_pesquisarClick() { abreLista(filtro()); }

// Resets the criteria only; the list on screen stays as it is until the next search.
void TFrm_UsuarioLavweb::btn_limparClick()
{
    ui_common::LimpaFiltrosPesquisa(this, QStringLiteral("tab_pesquisa"));
    cbx_status_pesquisa->setCurrentIndex(2);
    cbx_tipo_usuario_pesquisa->setCurrentIndex(2);
}

// Fills the form from the database for the current row and leaves it in browsing state, dropping
// any edit in progress. With no row, or a user no longer found, a default record blanks the
// fields.
void TFrm_UsuarioLavweb::carregaUsuario()
{
    // Cleared before anything else because opc2Click, called below, reads the mode to decide on
    // the client sector tab.
    m_modo.clear();
    btnOK->setEnabled(false);
    const int r = linhaAtual();
    const std::optional<UsuarioPortal> u = r >= 0 ? LeUsuarioPortal(core::database(), m_linhas.at(r).id) : std::nullopt;
    const UsuarioPortal v = u.value_or(UsuarioPortal{});
    // Setting the client box would otherwise reload the accounts if "Conta Cliente" is still
    // ticked from the previous user.
    m_carregando = true;
    escolheLookupPortal(DBLookupComboBoxADV, v.codigoAdv);
    escolheLookupPortal(DBLookupComboBoxCLI, v.codigoCli);
    edtLogin->setText(v.login);
    edtSenha->setText(v.senha);
    limpaRadios();
    m_carregando = false;
    // A lawyer restricted to a client shows as a lawyer.
    if (!v.codigoCli.isEmpty()) {
        opc2->setChecked(true);
        opc2Click();
    }
    if (!v.codigoAdv.isEmpty()) {
        opc1->setChecked(true);
        opc1Click();
    }
    // Has to follow the type handlers, since opc1Click unticks all three client options.
    chkContaCli->setChecked(!v.codigoPc.isEmpty());
    if (chkContaCli->isChecked()) {
        chkContaCliClick();
        // chkContaCliClick refills the box for the client just selected and leaves it blank, so
        // the saved account can be chosen only after it.
        escolheLookupPortal(DBLookupComboBoxContaCli, v.codigoPc);
    }
    chkGrupoEco->setChecked(!v.codigoGe.isEmpty());
    chkGrupoFin->setChecked(!v.codigoGf.isEmpty());
    ck_carrega_prazos->setChecked(v.carregaPrazos == QLatin1String("V"));
    // Any status other than "A" is shown as inactive.
    cbx_status->setCurrentIndex(v.status == QLatin1String("A") ? 0 : 1);
    // The type handlers have just enabled some of these controls, so they are locked again here,
    // at the end.
    DBLookupComboBoxADV->setEnabled(false);
    DBLookupComboBoxCLI->setEnabled(false);
    DBLookupComboBoxContaCli->setEnabled(false);
    opc1->setEnabled(false);
    opc2->setEnabled(false);
    // The type handlers also change the modules panel, so the user's saved rights must be put
    // there after them; shown earlier, they would be overwritten.
    modulos->mostra(u ? DecodificaDireitosPortal(v.direitos, modulos->direitos()) : DireitosPortal{});
    modulos->habilitaTodos(false);
}

// Decides the two extra tabs from the list row, without reading the user again. A panel with
// nothing to show gets id 0. A lawyer restricted to a client still gets the client sector tab,
// because this runs after opc1Click has hidden it.
void TFrm_UsuarioLavweb::carregaPaginas()
{
    const int r = linhaAtual();
    const LinhaUsuarioPortal l = r >= 0 ? m_linhas.at(r) : LinhaUsuarioPortal{};
    mostraPagina(m_tabSetor, !l.codigoCli.isEmpty());
    setorCliente->carrega(l.codigoCli.isEmpty() ? 0 : l.id);
    mostraPagina(m_tabStatus, !l.login.isEmpty());
    statusPasta->carrega(l.login.isEmpty() ? 0 : l.id);
}

void TFrm_UsuarioLavweb::mostraPagina(QWidget* pagina, bool visivel)
{
    // The tab is hidden, not removed, so the page keeps its place and indexOf still finds it when
    // it is shown again.
    pg_usuario->setTabVisible(pg_usuario->indexOf(pagina), visivel);
}

void TFrm_UsuarioLavweb::opcoesCliente(bool visiveis)
{
    for (QCheckBox* c : {chkGrupoFin, chkGrupoEco, chkContaCli}) c->setVisible(visiveis);
}

// DBLookupComboBoxContaCli is left out on purpose of this list's meaning: its state depends on
// chkContaCli, so btnEditarClick sets it separately.
void TFrm_UsuarioLavweb::habilitaRegistro(bool sim)
{
    modulos->habilitaTodos(sim);
    for (QWidget* w : {static_cast<QWidget*>(opc1), static_cast<QWidget*>(opc2), static_cast<QWidget*>(DBLookupComboBoxADV),
                       static_cast<QWidget*>(DBLookupComboBoxCLI), static_cast<QWidget*>(edtLogin),
                       static_cast<QWidget*>(edtSenha), static_cast<QWidget*>(chkGrupoFin),
                       static_cast<QWidget*>(chkGrupoEco), static_cast<QWidget*>(chkContaCli),
                       static_cast<QWidget*>(ck_carrega_prazos), static_cast<QWidget*>(cbx_status)})
        w->setEnabled(sim);
}

// Qt refuses to uncheck the checked button of an auto-exclusive group. Exclusivity is lifted for
// the moment of clearing, so that neither type is chosen.
void TFrm_UsuarioLavweb::limpaRadios()
{
    for (QRadioButton* r : {opc1, opc2}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

void TFrm_UsuarioLavweb::btnNovoClick()
{
    // The sectors are stored against a user id, and a new user has none until saved.
    mostraPagina(m_tabSetor, false);
    ck_carrega_prazos->setEnabled(true);
    ck_carrega_prazos->setChecked(true);
    m_modo = QStringLiteral("incluir");
    btnOK->setEnabled(true);
    cbx_status->setEnabled(true);
    cbx_status->setCurrentIndex(0);
    modulos->habilitaTodos(true);
    // Only the radios are enabled here, not the two lookups; choosing a type runs opc1Click or
    // opc2Click, which opens the right ones.
    opc1->setEnabled(true);
    opc2->setEnabled(true);
    limpaRadios();
    DBLookupComboBoxADV->setCurrentIndex(-1);
    DBLookupComboBoxCLI->setCurrentIndex(-1);
    modulos->todosSemAcesso();
    for (QCheckBox* c : {chkGrupoFin, chkGrupoEco, chkContaCli}) {
        c->setChecked(false);
        c->setEnabled(true);
    }
    DBLookupComboBoxContaCli->setCurrentIndex(-1);
    edtLogin->clear();
    edtSenha->clear();
    edtLogin->setEnabled(true);
    edtSenha->setEnabled(true);
    modulos->limpaCaixas();
    pg_usuario->setCurrentWidget(pg_usuario->findChild<QWidget*>(QStringLiteral("tab_usuario")));
    // Repaints the list because its colours depend on whether a record is being edited.
    Cx_UsuariosLavweb->view()->viewport()->update();
}

void TFrm_UsuarioLavweb::btnEditarClick()
{
    if (linhaAtual() < 0) return;
    m_modo = QStringLiteral("editar");
    // Remembers the password as the field holds it, not as the database returned it, so that the
    // field's limit of 50 characters affects both sides of the comparison in grava alike.
    m_senhaEditar = edtSenha->text();
    btnOK->setEnabled(true);
    habilitaRegistro(true);
    DBLookupComboBoxContaCli->setEnabled(chkContaCli->isChecked());
    Cx_UsuariosLavweb->view()->viewport()->update();
}

void TFrm_UsuarioLavweb::opc1Click()
{
    DBLookupComboBoxADV->setEnabled(true);
    // A lawyer may also be given a client, to be restricted to that client's information, so both
    // lookups stay open.
    DBLookupComboBoxCLI->setEnabled(true);
    DBLookupComboBoxContaCli->setEnabled(false);
    DBLookupComboBoxContaCli->setVisible(false);
    opcoesCliente(false);
    for (QCheckBox* c : {chkGrupoFin, chkGrupoEco, chkContaCli}) c->setChecked(false);
    modulos->habilitaModulos({modulo_portal::Juridico, modulo_portal::Debites, modulo_portal::FichaTempo,
                              modulo_portal::Ged, modulo_portal::Agenda});
    mostraPagina(m_tabSetor, false);
}

void TFrm_UsuarioLavweb::opc2Click()
{
    DBLookupComboBoxADV->setEnabled(false);
    DBLookupComboBoxCLI->setEnabled(true);
    DBLookupComboBoxContaCli->setEnabled(true);
    opcoesCliente(true);
    // When browsing a saved client the mode is empty and a row is current, so the tab is shown; in
    // "incluir" it is hidden. With neither a mode nor a row, the tab is left as it is.
    if (!m_modo.isEmpty() || linhaAtual() >= 0) mostraPagina(m_tabSetor, m_modo != QLatin1String("incluir"));
    // This runs on every click of the option, so access types already picked for these modules do
    // not survive it.
    modulos->semAcesso({modulo_portal::Juridico, modulo_portal::Debites, modulo_portal::FichaTempo, modulo_portal::Ged,
                        modulo_portal::Agenda, modulo_portal::BaseConhecimento, modulo_portal::Contatos,
                        modulo_portal::Advogados, modulo_portal::Clientes});
    const int r = linhaAtual();
    // During an insert the previously selected row is still current in the list. The mode check
    // stops that other user's sectors from being loaded for the new one.
    setorCliente->carrega(r >= 0 && m_modo != QLatin1String("incluir") ? m_linhas.at(r).id : 0);
}

void TFrm_UsuarioLavweb::chkContaCliClick()
{
    if (chkContaCli->isChecked()) {
        DBLookupComboBoxContaCli->setVisible(true);
        DBLookupComboBoxContaCli->setEnabled(true);
        preencheContas();
    } else {
        DBLookupComboBoxContaCli->setCurrentIndex(-1);
    }
}

// Depends on the client currently chosen and ends with no account selected, so a caller that wants
// one must choose it afterwards.
void TFrm_UsuarioLavweb::preencheContas()
{
    encheLookupPortal(DBLookupComboBoxContaCli,
                      ContasClientePortal(core::database(), codigoLookupPortal(DBLookupComboBoxCLI)));
}

// Returns false when the record was refused and the form should stay open for correction, after
// telling the user why and moving the focus. Returns true when btnOKClick may go on to reload the
// list.
bool TFrm_UsuarioLavweb::grava()
{
    db::Database& db = core::database();
    const bool inclusao = m_modo == QLatin1String("incluir");
    const int r = linhaAtual();
    // Id 0 stands for a new user. The insert test is needed because a row usually stays selected
    // in the list while inserting, and its id must not be overwritten.
    const int id = inclusao || r < 0 ? 0 : m_linhas.at(r).id;
    CamposUsuarioPortal c;
    c.tipo = opc1->isChecked()   ? TipoUsuarioPortal::Advogado
             : opc2->isChecked() ? TipoUsuarioPortal::Cliente
                                 : TipoUsuarioPortal::Nenhum;
    c.advogado = codigoLookupPortal(DBLookupComboBoxADV);
    c.cliente = codigoLookupPortal(DBLookupComboBoxCLI);
    c.login = edtLogin->text();
    c.senha = edtSenha->text();
    // A blank login skips the query and counts as not in use; whether it is acceptable is left to
    // VerificaUsuarioPortal.
    c.loginEmUso = !c.login.trimmed().isEmpty() && LoginPortalEmUso(db, c.login, id);
    if (const std::optional<RecusaUsuarioPortal> recusa = VerificaUsuarioPortal(c)) {
        ui::information(recusa->mensagem);
        pg_usuario->setCurrentWidget(pg_usuario->findChild<QWidget*>(QStringLiteral("tab_usuario")));
        // The refusal names the field by its object name, so renaming a widget would silently lose
        // the focus. The tab is brought forward first, since a field on a hidden page could not be
        // seen.
        if (auto* w = findChild<QWidget*>(recusa->foco)) w->setFocus();
        return false;
    }
    // Nothing to write without a type or without a user to edit, yet the result is still true, so
    // the caller reloads the list as after a save.
    if (c.tipo == TipoUsuarioPortal::Nenhum || (!inclusao && id == 0)) return true;
    GravacaoUsuarioPortal g;
    g.id = id;
    g.advogado = c.tipo == TipoUsuarioPortal::Advogado;
    g.nome = g.advogado ? DBLookupComboBoxADV->currentText() : DBLookupComboBoxCLI->currentText();
    g.login = c.login;
    // The field was filled with the stored value, so digesting it again unchanged would replace
    // the user's password. If it was loaded as "abc" and is still "abc", g.senha keeps its
    // default; typing "xyz" sends the digest of "xyz". An insert always sends one.
    if (inclusao || c.senha != m_senhaEditar) g.senha = DigestoSenhaPortal(c.senha);
    g.codigoAdv = c.advogado;
    g.codigoCli = c.cliente;
    g.grupoFinanceiro = chkGrupoFin->isChecked();
    g.grupoEconomico = chkGrupoEco->isChecked();
    // The box may still hold an account, so the tick decides: unticked saves an empty code.
    g.contaCliente = chkContaCli->isChecked() ? codigoLookupPortal(DBLookupComboBoxContaCli) : QString();
    g.status = cbx_status->currentText() == QLatin1String("INATIVO") ? QStringLiteral("I") : QStringLiteral("A");
    g.direitos = CodificaDireitosPortal(modulos->direitos());
    g.carregaPrazos = ck_carrega_prazos->isChecked();
    try {
        GravaUsuarioPortal(db, g);
    } catch (const db::DbError& e) {
        // Another session can take the login between the check above and this write, and then the
        // database's unique constraint is what stops it. Only that case is turned into a message;
        // other errors go on to the caller.
        if (e.kind() != db::ErrorKind::UniqueViolation) throw;
        ui::information(su("Já existe um usuário do portal com este login."));
        edtLogin->setFocus();
        return false;
    }
    return true;
}

void TFrm_UsuarioLavweb::btnOKClick()
{
    if (m_modo.isEmpty()) return;
    if (!grava()) return;
    abreLista(m_filtro);
    // Needed after the reload, because carregaUsuario does not lock login, password, status and
    // the check boxes that editing had opened.
    habilitaRegistro(false);
}

void TFrm_UsuarioLavweb::btnApagaClick()
{
    const int r = linhaAtual();
    if (r < 0) return;
    if (!ui::confirm(su("Confirma a exclusão ?"))) return;
    // Failure comes back as text, empty meaning success. The list is reopened in both cases, so it
    // shows what the database holds now, and the first row is loaded into the form.
    const QString falha = ApagaUsuarioPortal(core::database(), m_linhas.at(r).id);
    if (!falha.isEmpty()) ui::error(falha);
    abreLista(m_filtro);
}

// Nothing has to be undone in the database, since the fields of this form are written only by
// grava; ending the mode and blanking and locking the controls is enough.
void TFrm_UsuarioLavweb::btnCancelaClick()
{
    m_modo.clear();
    btnOK->setEnabled(false);
    ck_carrega_prazos->setEnabled(false);
    DBLookupComboBoxADV->setEnabled(false);
    DBLookupComboBoxCLI->setEnabled(false);
    opc1->setEnabled(false);
    opc2->setEnabled(false);
    limpaRadios();
    for (QCheckBox* c : {chkGrupoFin, chkGrupoEco, chkContaCli}) {
        c->setChecked(false);
        c->setEnabled(false);
    }
    DBLookupComboBoxContaCli->setVisible(false);
    modulos->habilitaTodos(false);
    modulos->limpaCaixas();
    edtLogin->clear();
    edtSenha->clear();
    edtLogin->setEnabled(false);
    edtSenha->setEnabled(false);
    Cx_UsuariosLavweb->view()->viewport()->update();
}

} // namespace lavrix::integrations
