/*
 * Editor for profile rules: the base form handles search, insert, save and delete of the rule
 * record, and this class adds three tabs for its clients, users and registry codes. The tabs
 * follow the current rule through CarregaVinculos and are hidden while a new rule has no id yet.
 * Links are written at once by the routines of perfilregras, outside the record's own save,
 * whereas the client exception setting is a field of the record and waits for it. Changes also
 * reload the session's rule cache, so they take effect for the running user.
 */
#include "shell/security/profiles/tfrm_cad_perfil_regra.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/security/profiles/perfilregras.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

// The object name identifies the field on the form; the length given by callers matches the size
// of the text column behind it.
QLineEdit* edit(QWidget* pai, const char* nome, int tamanho)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(tamanho);
    return e;
}

// Buttons "Adicionar" and "Excluir" under a tab's grid.
QHBoxLayout* botoesVinculo(QPushButton* adicionar, QPushButton* excluir)
{
    auto* l = new QHBoxLayout;
    l->addWidget(adicionar);
    l->addWidget(excluir);
    l->addStretch(1);
    return l;
}

// The values of a field in the grid's selected rows.
QVariantList selecionados(const ui_common::Grid* grid, const db::RecordSet* rs, const QString& campo)
{
    // The values are copied out of the record set, so the result stays usable when the set is
    // closed or reloaded.
    QVariantList v;
    for (int r : ui_common::linhasSelecionadas(grid)) v << rs->valueAt(r, campo);
    return v;
}

} // namespace

// The order matters: record fields first, then the controls bound to them, then the signal
// connections, and the base form's FormCreate and the first load last, when every widget they may
// touch exists.
TFrm_Cad_Perfil_Regra::TFrm_Cad_Perfil_Regra(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(s("Frm_Cad_Perfil_Regra"));
    Tabela = s("Rirod_Perfil_Regra");
    Titulo = s("Cadastro de Regra de Perfil");
    // One access code governs all actions of this form, so a user has either all of them or none.
    AcessoGravar = AcessoInserir = AcessoApagar = AcessoEditar = AcessoOk =
        QString::fromLatin1(core::access::CadastroPerfilRegra);

    db::RecordSet& q = *qryPadrao;
    // The condition matches no row: the form opens with its columns known but without data until a
    // search is made.
    q.setSql(s("SELECT * FROM Rirod_Perfil_Regra WHERE 1 = 0"));
    q.addField(s("id"), db::ColumnType::Integer).setInUpdate(false).setDisplayLabel(s("Id"));
    q.addField(s("codigo"), db::ColumnType::Text, 50).setRequired().setDisplayLabel(s("Código"));
    q.addField(s("descricao"), db::ColumnType::Text, 100).setRequired().setDisplayLabel(s("Descrição"));
    q.addField(s("inativo"), db::ColumnType::Integer).setDisplayLabel(s("Inativo"));
    q.addField(s("data_criacao"), db::ColumnType::DateTime).setDisplayLabel(s("Data Criação"));
    q.addField(s("data_alteracao"), db::ColumnType::DateTime).setDisplayLabel(s("Data Alteração"));
    q.addField(s("usuario"), db::ColumnType::Text, 50).setDisplayLabel(s("Usuário"));
    q.addField(s("regra_excecao"), db::ColumnType::Integer).setDisplayLabel(s("Regra Exceção"));
    core::DefineChaveGravacao(q, s("id"));
    // Runs after each successful post, which is where the session and the rule cache learn of the
    // change.
    q.afterPost = [this](db::RecordSet&) { qryPadraoAfterPost(); };
    connect(qryPadrao, &db::RecordSet::currentChanged, this, [this] {
        // Moving to another rule reloads its links. During an edit the reload is skipped, as the
        // current rule is still the same.
        if (!qryPadrao->isEditing()) ui::executa(this, [this] { CarregaVinculos(); });
    });

    // Search.
    auto* pesquisa = new QFormLayout(tbsPesquisa);
    edtPesqCodigo = edit(tbsPesquisa, "edtPesqCodigo", 50);
    edtPesqDescricao = edit(tbsPesquisa, "edtPesqDescricao", 100);
    pesquisa->addRow(s("Código"), edtPesqCodigo);
    pesquisa->addRow(s("Descrição"), edtPesqDescricao);
    pesquisa->addRow(btnProcura);

    // Data.
    auto* dados = new QFormLayout(tbsDados);
    edtCodigo = edit(tbsDados, "edtCodigo", 50);
    edtDescricao = edit(tbsDados, "edtDescricao", 100);
    chkInativo = new QCheckBox(s("Inativo"), tbsDados);
    chkInativo->setObjectName(s("chkInativo"));
    dados->addRow(s("Código"), edtCodigo);
    dados->addRow(s("Descrição"), edtDescricao);
    dados->addRow(QString(), chkInativo);
    db::bindEdit(edtCodigo, qryPadrao, s("codigo"));
    db::bindEdit(edtDescricao, qryPadrao, s("descricao"));
    // Checked is stored as 1 and unchecked as 0.
    db::bindCheckBox(chkInativo, qryPadrao, s("inativo"), 1, 0);

    // Clients.
    tbsClientes = new QWidget;
    tbsClientes->setObjectName(s("tbsClientes"));
    auto* lc = new QVBoxLayout(tbsClientes);
    auto* regra = new QGroupBox(s("Regra"), tbsClientes);
    regra->setObjectName(s("rgRegraExcecao"));
    auto* lr = new QHBoxLayout(regra);
    // Both buttons need the same parent, since Qt's automatic exclusion works among siblings;
    // mostraRegraExcecao relies on it.
    rbClientesLista = new QRadioButton(s("Clientes da Lista"), regra);
    rbClientesLista->setObjectName(s("rbClientesLista"));
    rbExcetoClientes = new QRadioButton(s("Exceto  Clientes da Lista"), regra);
    rbExcetoClientes->setObjectName(s("rbExcetoClientes"));
    lr->addWidget(rbClientesLista);
    lr->addWidget(rbExcetoClientes);
    lr->addStretch(1);
    lc->addWidget(regra);
    // The regra parameter is filled by CarregaVinculos. An empty or null Nome falls back to Razao,
    // so a client without a short name still shows one. The inner join leaves out links whose
    // client is no longer in the registry.
    qryClientes = new db::RecordSet(core::database(),
                                    s("SELECT RC.id, RC.id_cliente, C.Codigo, "
                                      "CASE WHEN COALESCE(C.Nome, '') = '' THEN C.Razao ELSE C.Nome END AS Nome, "
                                      "RC.data_criacao, RC.usuario FROM Rirod_Perfil_Regra_Cliente RC "
                                      "JOIN Rirod_CliFor C ON C.id_cliente = RC.id_cliente "
                                      "WHERE RC.id_perfil_regra = :regra ORDER BY C.Codigo"),
                                    this);
    qryClientes->setObjectName(s("qryClientes"));
    // The grid only shows the links; they are added and removed through the link routines, which
    // also refresh the cache.
    qryClientes->setReadOnly(true);
    grdClientes = new ui_common::Grid(tbsClientes);
    grdClientes->setObjectName(s("grdClientes"));
    ui_common::bindGrid(grdClientes, qryClientes,
                        {{s("Codigo"), s("Código"), 90},
                         {s("Nome"), s("Nome"), 320},
                         {s("data_criacao"), s("Data Criação"), 120},
                         {s("usuario"), s("Usuário"), 90}});
    lc->addWidget(grdClientes, 1);
    btnAdicionarCliente = ui_common::botao(tbsClientes, "btnAdicionarCliente", s("Adicionar"));
    btnExcluirCliente = ui_common::botao(tbsClientes, "btnExcluirCliente", s("Excluir"));
    lc->addLayout(botoesVinculo(btnAdicionarCliente, btnExcluirCliente));
    pgcPadrao->addTab(tbsClientes, s("Clientes"));

    // Users.
    tbsUsuarios = new QWidget;
    tbsUsuarios->setObjectName(s("tbsUsuarios"));
    auto* lu = new QVBoxLayout(tbsUsuarios);
    // Same pattern as the client list: the row's own id and the id of the linked user are both
    // selected, and deletion works with the latter.
    qryUsuarios = new db::RecordSet(core::database(),
                                    s("SELECT RU.id, RU.id_usuario, S.Codigo, S.Nome, RU.data_criacao, RU.usuario "
                                      "FROM Rirod_Perfil_Regra_Usuario RU JOIN Rirod_Sistema S ON S.id_usuario = RU.id_usuario "
                                      "WHERE RU.id_perfil_regra = :regra ORDER BY S.Codigo"),
                                    this);
    qryUsuarios->setObjectName(s("qryUsuarios"));
    qryUsuarios->setReadOnly(true);
    grdUsuarios = new ui_common::Grid(tbsUsuarios);
    grdUsuarios->setObjectName(s("grdUsuarios"));
    ui_common::bindGrid(grdUsuarios, qryUsuarios,
                        {{s("Codigo"), s("Código"), 90},
                         {s("Nome"), s("Nome"), 320},
                         {s("data_criacao"), s("Data Criação"), 120},
                         {s("usuario"), s("Usuário"), 90}});
    lu->addWidget(grdUsuarios, 1);
    btnAdicionarUsuario = ui_common::botao(tbsUsuarios, "btnAdicionarUsuario", s("Adicionar"));
    btnExcluirUsuario = ui_common::botao(tbsUsuarios, "btnExcluirUsuario", s("Excluir"));
    lu->addLayout(botoesVinculo(btnAdicionarUsuario, btnExcluirUsuario));
    pgcPadrao->addTab(tbsUsuarios, s("Usuários"));

    // Registry codes.
    tbsFiltros = new QWidget;
    tbsFiltros->setObjectName(s("tbsFiltros"));
    auto* lf = new QVBoxLayout(tbsFiltros);
    auto* topo = new QHBoxLayout;
    auto* lblTabela = new QLabel(s("Tabela que deseja configurar os filtros"), tbsFiltros);
    cmbTabela = new QComboBox(tbsFiltros);
    cmbTabela->setObjectName(s("cmbTabela"));
    cmbTabela->setMinimumWidth(220);
    lblTabela->setBuddy(cmbTabela);
    topo->addWidget(lblTabela);
    topo->addWidget(cmbTabela);
    topo->addStretch(1);
    lf->addLayout(topo);
    auto* caixas = new QHBoxLayout;
    chkRestringePastas = new QCheckBox(s("Restringir Pesquisa em Pastas"), tbsFiltros);
    chkRestringePastas->setObjectName(s("chkRestringePastas"));
    chkRestringePastas->setToolTip(s("Utilizar Regra de Perfil na pesquisa de Pastas sem filtro manual da tabela."));
    chkRestringeFichaTempo = new QCheckBox(s("Restringir pesquisa em Ficha Tempo"), tbsFiltros);
    chkRestringeFichaTempo->setObjectName(s("chkRestringeFichaTempo"));
    chkRestringeDebite = new QCheckBox(s("Restringir pesquisa em Debite"), tbsFiltros);
    chkRestringeDebite->setObjectName(s("chkRestringeDebite"));
    for (QCheckBox* c : {chkRestringePastas, chkRestringeFichaTempo, chkRestringeDebite}) caixas->addWidget(c);
    caixas->addStretch(1);
    lf->addLayout(caixas);
    // No SQL is set here because the joined registry depends on the chosen key; carregaFiltros
    // writes the statement each time.
    qryFiltros = new db::RecordSet(this);
    qryFiltros->setObjectName(s("qryFiltros"));
    qryFiltros->setDatabase(core::database());
    qryFiltros->setReadOnly(true);
    grdFiltros = new ui_common::Grid(tbsFiltros);
    grdFiltros->setObjectName(s("grdFiltros"));
    ui_common::bindGrid(grdFiltros, qryFiltros,
                        {{s("codigo"), s("Código"), 100},
                         {s("Descricao"), s("Descrição"), 300},
                         {s("data_criacao"), s("Data Criação"), 120},
                         {s("usuario"), s("Usuário"), 90}});
    lf->addWidget(grdFiltros, 1);
    btnAdicionarFiltro = ui_common::botao(tbsFiltros, "btnAdicionarFiltro", s("Adicionar"));
    btnExcluirFiltro = ui_common::botao(tbsFiltros, "btnExcluirFiltro", s("Excluir"));
    lf->addLayout(botoesVinculo(btnAdicionarFiltro, btnExcluirFiltro));
    pgcPadrao->addTab(tbsFiltros, s("Filtros de tabelas"));

    // 1. The key list, then the base form's showing.
    for (const ChavePerfilRegra& c : chavesPerfilRegra()) cmbTabela->addItem(s(c.legenda), QString::fromLatin1(c.chave));
    // Each entry shows the caption and carries the key as its data. The list is filled before
    // currentIndexChanged is connected, so filling it does not set off a query; the first load is
    // called explicitly at the end.
    cmbTabela->setCurrentIndex(0);
    // Runs after bindGrid has given the grids their columns, so that a saved layout has something
    // to apply to. Whole rows can be selected, several at once, which the Excluir buttons depend
    // on.
    for (ui_common::Grid* g : {grdClientes, grdUsuarios, grdFiltros}) {
        ui_common::ConfiguraGrid(g);
        ui_common::RestauraLayoutGrid(this, g);
        g->setCellSelect(false);
        g->setMultiSelect(true);
    }

    // clicked fires for the user's action and not for setChecked. That lets mostraRegraExcecao and
    // carregaFiltros set the controls from stored data without starting an edit or an update;
    // toggled would do both.
    ui::conecta(rbClientesLista, &QRadioButton::clicked, this, [this] { regraExcecaoClick(0); });
    ui::conecta(rbExcetoClientes, &QRadioButton::clicked, this, [this] { regraExcecaoClick(1); });
    ui::conecta(btnAdicionarCliente, &QPushButton::clicked, this, [this] { btnAdicionarClienteClick(); });
    ui::conecta(btnExcluirCliente, &QPushButton::clicked, this, [this] { btnExcluirClienteClick(); });
    ui::conecta(btnAdicionarUsuario, &QPushButton::clicked, this, [this] { btnAdicionarUsuarioClick(); });
    ui::conecta(btnExcluirUsuario, &QPushButton::clicked, this, [this] { btnExcluirUsuarioClick(); });
    ui::conecta(cmbTabela, &QComboBox::currentIndexChanged, this, [this] { cmbTabelaChange(); });
    ui::conecta(btnAdicionarFiltro, &QPushButton::clicked, this, [this] { btnAdicionarFiltroClick(); });
    ui::conecta(btnExcluirFiltro, &QPushButton::clicked, this, [this] { btnExcluirFiltroClick(); });
    for (QCheckBox* c : {chkRestringePastas, chkRestringeFichaTempo, chkRestringeDebite})
        ui::conecta(c, &QCheckBox::clicked, this, [this] { chkRestricaoClick(); });
    // From here on the base form may use the record and the controls. The two calls after it bring
    // the tabs in line with the record, which has no current rule yet.
    FormCreate();
    cmbTabelaChange();
    CarregaVinculos();
}

// Returns 0 when there is no record and also while a new one is being inserted, because links need
// a saved id. The add and delete handlers stop at 0; the loaders pass it on as the rule to look
// for.
int TFrm_Cad_Perfil_Regra::regraAtual() const
{
    if (!qryPadrao->isActive() || qryPadrao->isEmpty() || qryPadrao->state() == db::DataSetState::Insert) return 0;
    return qryPadrao->value(s("id")).toInt();
}

// Empty when no entry is chosen, which chavePerfilRegra answers with null.
QString TFrm_Cad_Perfil_Regra::chaveEscolhida() const { return cmbTabela->currentData().toString(); }

// Looks the tabs up by widget, so it keeps working when their order changes.
void TFrm_Cad_Perfil_Regra::mostraAbasVinculo(bool visiveis)
{
    for (QWidget* aba : {tbsClientes, tbsUsuarios, tbsFiltros}) pgcPadrao->setTabVisible(pgcPadrao->indexOf(aba), visiveis);
}

// --- the rule ------------------------------------------------------------------------------

void TFrm_Cad_Perfil_Regra::btnProcuraClick()
{
    // The base call comes first and prepares the search that the conditions below extend.
    TfrmCadastroPadraoCx::btnProcuraClick();
    // The code as typed (the user's own "%"), the description contained.
    if (!edtPesqCodigo->text().isEmpty()) filtra(s("AND codigo LIKE :pcodigo"), s("pcodigo"), edtPesqCodigo->text());
    if (!edtPesqDescricao->text().isEmpty()) filtraContendo(s("descricao"), edtPesqDescricao->text());
    // Has to be the last piece added, since no condition may follow ORDER BY in the statement. It
    // binds nothing, hence the empty name and value.
    filtra(s("ORDER BY codigo"), {}, {});
    abrePesquisa();
    // Called explicitly so that the tabs also match the result when the search finds nothing.
    CarregaVinculos();
}

void TFrm_Cad_Perfil_Regra::btnInserirClick()
{
    TfrmCadastroPadraoCx::btnInserirClick();
    // The base form may decline the insert, for lack of access for instance; the fields must not
    // be touched then.
    if (qryPadrao->state() != db::DataSetState::Insert) return;
    // Proposes the next id as the code; the user can type another before saving.
    qryPadrao->setValue(s("codigo"), core::ProximoID(s("id"), Tabela));
    qryPadrao->setValue(s("inativo"), 0);
    // A new rule starts as "Clientes da Lista".
    qryPadrao->setValue(s("regra_excecao"), 0);
    // The radio buttons are not bound to the field, so they have to be set after it is written.
    mostraRegraExcecao();
    // Links need an id, which the rule gets on saving; btnGravarClick and btnCancelarClick bring
    // the tabs back.
    mostraAbasVinculo(false);
    edtDescricao->setFocus();
}

void TFrm_Cad_Perfil_Regra::qryPadraoBeforePost(db::RecordSet& ds)
{
    const QDateTime agora = QDateTime::currentDateTime();
    // A new rule gets its creation date and an explicit null as change date. Later posts set the
    // change date and leave the creation date alone.
    if (ds.state() == db::DataSetState::Insert) {
        ds.setValue(s("data_criacao"), agora);
        ds.setValue(s("data_alteracao"), QVariant());
    } else {
        ds.setValue(s("data_alteracao"), agora);
    }
    ds.setValue(s("usuario"), core::session().userCode);
    // The base handler comes last so that it sees the record with its dates and user filled in.
    TfrmCadastroPadraoCx::qryPadraoBeforePost(ds);
}

// Keeps the running session in step with the saved rule. It must update profileRuleKind before the
// reload at the end, because CarregaPerfilRegra reads the exception setting from the session.
void TFrm_Cad_Perfil_Regra::qryPadraoAfterPost()
{
    core::Session& se = core::session();
    const QString id = qryPadrao->value(s("id")).toString();
    // Compares whole items: rule 3 is found in "3,7" but not in "13,7", where a plain text search
    // would report it.
    if (!id.isEmpty() && se.profileIds.split(QLatin1Char(',')).contains(id)) {
        se.profileRuleKind = qryPadrao->value(s("regra_excecao")).toInt();
        // A comma means several rules are in use, while the session holds one exception setting
        // for them all and it now follows the rule just saved. Hence the advice to log in again.
        if (se.profileIds.contains(QLatin1Char(',')))
            ui::warning(s("Você realizou alteração em um perfil que está utilizando, é recomendável logar no sistema novamente !"));
    }
    // Runs for any saved rule, in use or not; the reload takes just the rules chosen in the
    // session.
    perfilRegras().CarregaPerfilRegra();
}

void TFrm_Cad_Perfil_Regra::btnGravarClick()
{
    TfrmCadastroPadraoCx::btnGravarClick();
    // Still editing means the save did not go through, so the tabs stay as they are and the user
    // can correct the data.
    if (qryPadrao->isEditing()) return;
    mostraAbasVinculo(true);
    // The id is read before the close, which discards the current row; it is the only way back to
    // the same rule after reopening.
    const QVariant id = qryPadrao->value(s("id"));
    qryPadrao->close();
    // Reopening reads the rows from the database again, so the screen shows what was stored.
    qryPadrao->open();
    qryPadrao->locate(s("id"), id);
    CarregaVinculos();
}

void TFrm_Cad_Perfil_Regra::btnCancelarClick()
{
    TfrmCadastroPadraoCx::btnCancelarClick();
    // Cancelling an insert must undo the hiding done by btnInserirClick; after a plain edit the
    // tabs were visible already and nothing changes.
    mostraAbasVinculo(true);
    CarregaVinculos();
}

void TFrm_Cad_Perfil_Regra::btnApagarClick()
{
    // Tested before the link checks, so a user without the right gets no list of links.
    if (!ui_common::acessoPermitido(AcessoApagar)) return;
    const int regra = regraAtual();
    if (regra <= 0) return;
    db::Database& db = core::database();
    const db::Params p{{s("r"), regra}};
    // All kinds of link are collected before anything is shown, so the user gets the complete list
    // in one message.
    QStringList vinculos;
    if (db.scalar(s("SELECT COUNT(*) FROM Rirod_Perfil_Regra_Cliente WHERE id_perfil_regra = :r"), p).toInt() > 0)
        vinculos << s("- Regra Perfil Clientes;");
    if (db.scalar(s("SELECT COUNT(*) FROM Rirod_Perfil_Regra_Usuario WHERE id_perfil_regra = :r"), p).toInt() > 0)
        vinculos << s("- Regra Perfil Usuários;");
    QStringList legendas;
    db::Query t = db.select(s("SELECT DISTINCT tabela FROM Rirod_Perfil_Regra_Tabela WHERE id_perfil_regra = :r ORDER BY tabela"), p);
    while (t.next()) {
        const QString chave = t.text(s("tabela"));
        const ChavePerfilRegra* c = chavePerfilRegra(chave);
        // A stored key that is not in the key table is shown as it stands, so it still blocks the
        // deletion visibly.
        legendas << (c ? s(c->legenda) : chave);
    }
    if (!legendas.isEmpty()) {
        QString lista;
        for (int i = 0; i < legendas.size(); ++i) {
            // Breaks the line after every fourth caption. With five captions the indexes 1 to 3
            // get ", " and index 4 gets a comma and a new line: "A, B, C, D," and then "E".
            if (i > 0) lista += (i % 4 == 0) ? s(",\n") : s(", ");
            lista += legendas[i];
        }
        vinculos << s("- Regra Perfil Filtro de Tabelas (") + lista + s(");");
    }
    // The rule id is bound as text because Seca_conteudo is compared as text.
    if (db.scalar(s("SELECT COUNT(*) FROM Rirod_secAcesso WHERE Seca_tipo = 18 AND Seca_conteudo = :c"),
                  {{s("c"), QString::number(regra)}})
            .toInt()
        > 0)
        vinculos << s("- Regra Perfil Filtro de Acessos de Segurança ;");
    if (!vinculos.isEmpty()) {
        ui::information(s("Atenção! Para o perfil '") + qryPadrao->value(s("descricao")).toString()
                        + s("', existe(m) vínculo(s) com: \n") + vinculos.join(QLatin1Char('\n'))
                        + s("\n\nNão é possível excluir a Regra de Perfil. Verifique."));
        return;
    }
    // Reached only when no link was found; the base form carries out the deletion.
    TfrmCadastroPadraoCx::btnApagarClick();
    CarregaVinculos();
}

// Sets the buttons from the record: 0 selects the list, 1 the exception, and no rule counts as -1
// and selects neither. A null field reads as 0 and so shows as "Clientes da Lista".
void TFrm_Cad_Perfil_Regra::mostraRegraExcecao()
{
    const bool temRegra = qryPadrao->isActive() && !qryPadrao->isEmpty();
    const int v = temRegra ? qryPadrao->value(s("regra_excecao")).toInt() : -1;
    rbClientesLista->setChecked(v == 0);
    rbExcetoClientes->setChecked(v == 1);
    if (v != 0 && v != 1) {
        // Neither: both off (an exclusive group keeps one on otherwise).
        rbClientesLista->setAutoExclusive(false);
        rbExcetoClientes->setAutoExclusive(false);
        rbClientesLista->setChecked(false);
        rbExcetoClientes->setChecked(false);
        // Exclusion is restored right away, or a later click could leave both buttons on.
        rbClientesLista->setAutoExclusive(true);
        rbExcetoClientes->setAutoExclusive(true);
    }
    for (QRadioButton* r : {rbClientesLista, rbExcetoClientes}) r->setEnabled(temRegra);
}

// The new setting stays in the record until it is saved; qryPadraoAfterPost then carries it to the
// session. Without a current rule the click has no effect.
void TFrm_Cad_Perfil_Regra::regraExcecaoClick(int valor)
{
    if (!qryPadrao->isActive() || qryPadrao->isEmpty()) return;
    if (!qryPadrao->isEditing()) {
        if (!ui_common::acessoPermitido(AcessoEditar)) {
            // Qt has already moved the mark when clicked arrives, so a refused change must be
            // drawn back from the record.
            mostraRegraExcecao();
            return;
        }
        // Clicking counts as starting an edit, so the user need not press the edit button first.
        qryPadrao->edit();
    }
    qryPadrao->setValue(s("regra_excecao"), valor);
}

// Brings all three tabs in line with the current rule. It is called after every search, save,
// cancel, deletion or link change, and when the user moves to another rule.
void TFrm_Cad_Perfil_Regra::CarregaVinculos()
{
    const int regra = regraAtual();
    for (db::RecordSet* q : {qryClientes, qryUsuarios}) {
        // Closed before the parameter changes and opened afterwards, so the query runs again with
        // the new rule id.
        q->close();
        q->setParam(s("regra"), regra);
        q->open();
    }
    mostraRegraExcecao();
    carregaFiltros();
}

// --- clients and users ---------------------------------------------------------------------

void TFrm_Cad_Perfil_Regra::adicionaVinculo(const char* operacao, int tipoDescricao, const char* pergunta,
                                            bool (*insere)(int, int, const QString&))
{
    // Serves both the client and the user tab; the picker operation, the question and the link
    // routine come from the caller.
    const int regra = regraAtual();
    if (regra <= 0) return;
    ui_common::PedidoSeletor p;
    p.operacao = s(operacao);
    p.multiplo = true;
    std::optional<QString> escolha;
    {
        // The client picker lists every active client, not only those of the
        // user's own rule: the client condition is set aside while it is open.
        struct SemRegraCliente {
            // The member is initialised before the constructor body runs, so the condition is
            // copied first and reset second. The destructor puts it back on any way out, also when
            // the picker throws.
            std::optional<core::RegrasPerfil::RegraCliente> guardada = core::datamGer().regraClientePerfil;
            SemRegraCliente() { core::datamGer().regraClientePerfil.reset(); }
            ~SemRegraCliente() { core::datamGer().regraClientePerfil = guardada; }
        } semRegra;
        // The block ends before the link is written, and must: insere reloads the cache and may
        // set a new client condition, which a later restore would overwrite with the old one.
        escolha = ui_common::escolheCodigos(p);
    }
    // No value is a cancelled picker, an empty text a choice of nothing; neither links anything.
    if (!escolha || escolha->trimmed().isEmpty()) return;
    const QString texto = escolha->trimmed();
    // One code is confirmed by name; a list is linked without asking.
    if (!texto.contains(QLatin1Char(',')) && !texto.contains(QLatin1Char('\''))
        && !ui::confirm(s(pergunta) + core::BuscaDescricao(texto, tipoDescricao) + s(" ? "), s("Adicionar")))
        return;
    // The id 0 tells the routine to find the id by the code, or to treat the text as a list.
    insere(regra, 0, texto);
    CarregaVinculos();
}

// Asks once for the whole selection, then removes the links one by one through the given routine.
void TFrm_Cad_Perfil_Regra::excluiVinculos(ui_common::Grid* grade, db::RecordSet* lista, const char* coluna,
                                           const char* pergunta, bool (*exclui)(int, int, const QString&))
{
    const int regra = regraAtual();
    if (regra <= 0 || !lista->isActive() || lista->isEmpty()) return;
    if (!ui::confirm(s(pergunta))) return;
    // The id column of the client or user is used, so no code is passed. The ids are collected
    // before the first deletion, and the grid is reloaded only after the last.
    for (const QVariant& id : selecionados(grade, lista, s(coluna))) exclui(regra, id.toInt(), {});
    CarregaVinculos();
}

void TFrm_Cad_Perfil_Regra::btnAdicionarClienteClick()
{
    // The free function is passed as a pointer; its signature must stay equal to that of
    // InsereUsuarioPerfilRegra, as both go through adicionaVinculo.
    adicionaVinculo("IniciaCliAtivos", 0, "Deseja adicionar o cliente ", InsereClientePerfilRegra);
}

void TFrm_Cad_Perfil_Regra::btnExcluirClienteClick()
{
    // Passes id_cliente and not the link row's id, because the routine deletes by rule and client.
    excluiVinculos(grdClientes, qryClientes, "id_cliente", "Deseja realmente excluir o(s) cliente(s) selecionado(s) ? ",
                   ExcluiClientePerfilRegra);
}

void TFrm_Cad_Perfil_Regra::btnAdicionarUsuarioClick()
{
    adicionaVinculo("IniciaUsuarios", 10, "Deseja adicionar o usuário ", InsereUsuarioPerfilRegra);
}

void TFrm_Cad_Perfil_Regra::btnExcluirUsuarioClick()
{
    // As with clients, id_usuario identifies the link together with the rule.
    excluiVinculos(grdUsuarios, qryUsuarios, "id_usuario", "Deseja realmente excluir o(s) usuário(s) selecionado(s) ? ",
                   ExcluiUsuarioPerfilRegra);
}

// --- registry codes ------------------------------------------------------------------------

void TFrm_Cad_Perfil_Regra::cmbTabelaChange()
{
    const QString chave = chaveEscolhida();
    // The time sheet and debit restrictions are offered for these two keys alone; the folder
    // restriction applies to all.
    const bool porPesquisa = chave == QLatin1String("setor_custo") || chave == QLatin1String("unidade");
    chkRestringeFichaTempo->setVisible(porPesquisa);
    chkRestringeDebite->setVisible(porPesquisa);
    // The statement depends on the key, so the grid has to be rebuilt at each change.
    carregaFiltros();
}

void TFrm_Cad_Perfil_Regra::carregaFiltros()
{
    // Closed before the key is looked up, so an unknown key leaves an empty grid instead of the
    // codes of the former one.
    qryFiltros->close();
    const ChavePerfilRegra* c = chavePerfilRegra(chaveEscolhida());
    if (!c) return;
    const db::Dialect& d = core::database().dialect();
    const QString coluna = s("X.") + QString::fromLatin1(c->coluna);
    // The left join keeps codes that have no registry row, shown without a description. The stored
    // codes are text, so a numeric column is converted first: for "prioridade" the join compares
    // X.Id as text, for "unidade" X.Codigo as it is. Names come from the fixed key table; rule and
    // key are bound.
    qryFiltros->setSql(s("SELECT T.id, T.codigo, X.%1 AS Descricao, T.RestringePesquisa, T.RestringePesquisaFT, "
                         "T.RestringePesquisaDebite, T.data_criacao, T.usuario FROM Rirod_Perfil_Regra_Tabela T "
                         "LEFT JOIN %2 X ON %3 = T.codigo WHERE T.id_perfil_regra = :regra AND T.tabela = :tabela "
                         "ORDER BY T.codigo")
                           .arg(QString::fromLatin1(c->descricao), QString::fromLatin1(c->tabela),
                                c->colunaNumerica ? d.toText(coluna) : coluna));
    qryFiltros->setParam(s("regra"), regraAtual());
    qryFiltros->setParam(s("tabela"), QString::fromLatin1(c->chave));
    qryFiltros->open();
    const bool tem = !qryFiltros->isEmpty();
    // The first row stands for the whole key, since chkRestricaoClick writes the same flags to all
    // its rows. An empty list clears the boxes.
    chkRestringePastas->setChecked(tem && qryFiltros->valueAt(0, s("RestringePesquisa")).toInt() != 0);
    chkRestringeFichaTempo->setChecked(tem && qryFiltros->valueAt(0, s("RestringePesquisaFT")).toInt() != 0);
    chkRestringeDebite->setChecked(tem && qryFiltros->valueAt(0, s("RestringePesquisaDebite")).toInt() != 0);
}

void TFrm_Cad_Perfil_Regra::btnAdicionarFiltroClick()
{
    const int regra = regraAtual();
    const ChavePerfilRegra* c = chavePerfilRegra(chaveEscolhida());
    if (regra <= 0 || !c) return;
    ui_common::PedidoSeletor p;
    p.operacao = QString::fromLatin1(c->seletor);
    p.multiplo = true;
    const std::optional<QString> escolha = ui_common::escolheCodigos(p);
    // Leaves without a change when the picker was cancelled or nothing was chosen.
    if (!escolha || escolha->trimmed().isEmpty()) return;
    // One code becomes a list of one; the codes keep their own quotes.
    QString lista = escolha->trimmed();
    // "01" becomes "01,"; without the comma InsereTabelaPerfilRegra would store nothing and still
    // return true.
    if (!lista.contains(QLatin1Char(','))) lista += QLatin1Char(',');
    // The order is debit, time sheet, folders, the reverse of the screen. All three are bool, so
    // the compiler would not notice a swap.
    InsereTabelaPerfilRegra(regra, QString::fromLatin1(c->chave), lista, chkRestringeDebite->isChecked(),
                            chkRestringeFichaTempo->isChecked(), chkRestringePastas->isChecked());
    // The routine has already reloaded the cache, so just the grid is left to refresh.
    carregaFiltros();
}

void TFrm_Cad_Perfil_Regra::btnExcluirFiltroClick()
{
    if (!qryFiltros->isActive() || qryFiltros->isEmpty()) return;
    if (!ui::confirm(s("Deseja realmente excluir o(s) registro(s) selecionado(s) ? "))) return;
    // The link row's own id is used here, as one code is one row of the table.
    for (const QVariant& id : selecionados(grdFiltros, qryFiltros, s("id"))) ExcluiTabelaPerfilRegra(id.toInt());
    carregaFiltros();
    // ExcluiTabelaPerfilRegra does not touch the cache, so it is reloaded once after the whole
    // selection is gone.
    perfilRegras().CarregaPerfilRegra();
}

void TFrm_Cad_Perfil_Regra::chkRestricaoClick()
{
    const int regra = regraAtual();
    // With no codes listed there is nothing to update; the boxes then just hold the flags for the
    // next codes added.
    if (regra <= 0 || chaveEscolhida().isEmpty() || !qryFiltros->isActive() || qryFiltros->isEmpty()) return;
    try {
        // Updates all codes of the rule under this key, selected or not, so that they keep sharing
        // one set of flags.
        core::database().exec(s("UPDATE Rirod_Perfil_Regra_Tabela SET RestringePesquisa = :p, RestringePesquisaFT = :ft, "
                                "RestringePesquisaDebite = :d WHERE id_perfil_regra = :r AND tabela = :t"),
                              {{s("p"), chkRestringePastas->isChecked() ? 1 : 0},
                               {s("ft"), chkRestringeFichaTempo->isChecked() ? 1 : 0},
                               {s("d"), chkRestringeDebite->isChecked() ? 1 : 0},
                               {s("r"), regra},
                               {s("t"), chaveEscolhida()}});
    } catch (const std::exception&) {
        ui::information(s("Não foi possível atualizar a tabela com a restrição de Pesquisa, falha na conexão com o banco de "
                          "dados."));
        return;
    }
    // The cache holds the folder flag of each code, so it is reloaded for ValoresPerfilRegra to
    // follow the change.
    perfilRegras().CarregaPerfilRegra();
}

} // namespace lavrix::shell
