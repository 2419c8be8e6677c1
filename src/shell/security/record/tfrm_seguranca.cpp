#include "shell/security/record/tfrm_seguranca.h"

#include "core/session.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/security/record/u_seguranca_regras.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSizePolicy>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::shell {

using db::ColumnType;

namespace {

using ::lavrix::text::s;

QPushButton* botaoSeguranca(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// A null flag counts as not set, and a number other than zero counts as set.
bool marcado(const QVariant& v) { return !v.isNull() && v.toInt() != 0; }

QString simNao(const QVariant& v) { return marcado(v) ? s("Sim") : s("Não"); }

// An absent text is stored as the empty text (the columns are NOT NULL).
QString naoNulo(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

} // namespace

// Builds the widgets of both modes once, in one vertical layout, and hides the edit half at the
// end. The rule query is only prepared here; abreRegras gives it its parameters and opens it.
TFrm_Seguranca::TFrm_Seguranca(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_Seguranca"));
    setWindowTitle(s("Segurança"));
    resize(620, 460);

    qrySeguranca = new db::RecordSet(core::database(),
                                     s("SELECT * FROM Rirod_Seguranca WHERE nome_tabela = :nome_tabela "
                                       "AND campo_tabela = :campo_tabela AND valor_campo = :valor_campo ORDER BY id"),
                                     this);
    qrySeguranca->setObjectName(s("qrySeguranca"));
    qrySeguranca->setReadOnly(true);
    // The calculated fields turn the stored codes into text from m_tipos and m_registros, which
    // are empty until IniciaSeguranca loads them. That is why it loads both before opening the
    // rules.
    qrySeguranca->addCalculatedField(s("TipoAcessoTexto"), ColumnType::Text, [this](const db::RecordView& r) -> QVariant {
        return nomeTipo(r.value(s("tipo_acesso")).toInt());
    }).setDisplayLabel(s("Tipo de Acesso"));
    qrySeguranca->addCalculatedField(s("RegistroTexto"), ColumnType::Text, [this](const db::RecordView& r) -> QVariant {
        const int tipo = r.value(s("tipo_acesso")).toInt();
        const QString codigo = r.value(s("reg_tipo_acesso")).toString();
        const int modulo = r.value(s("modulo")).toInt();
        // The module is compared for users only, because the same code can belong to a program
        // user (module 0) and to a web user (module 1). A rule whose subject no longer exists gets
        // an empty text but stays in the list, where it can still be deleted.
        for (const RegistroSeguranca& g : std::as_const(m_registros))
            if (g.tipo == tipo && g.codigo == codigo && (tipo != AcessoUsuario || g.modulo == modulo)) return g.descricao;
        return QString();
    }).setDisplayLabel(s("Registro"));
    qrySeguranca->addCalculatedField(s("VisualizaTexto"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return simNao(r.value(s("visualiza")));
    }).setDisplayLabel(s("Visualiza"));
    qrySeguranca->addCalculatedField(s("EditaTexto"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return simNao(r.value(s("edita")));
    }).setDisplayLabel(s("Edita"));
    // Only user rules depend on the module, so the column stays empty for the other kinds instead
    // of showing a module that has no meaning there.
    qrySeguranca->addCalculatedField(s("ModuloTexto"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        if (r.value(s("tipo_acesso")).toInt() != AcessoUsuario) return QString();
        return r.value(s("modulo")).toInt() == 1 ? s("Lavweb") : s("Lavrix");
    }).setDisplayLabel(s("Módulo"));

    auto* principal = new QVBoxLayout(this);

    gbInformacoes = new QGroupBox(s("Informações : "), this);
    gbInformacoes->setObjectName(s("gbInformacoes"));
    auto* li = new QVBoxLayout(gbInformacoes);
    lblInformacoes = new QLabel(gbInformacoes);
    lblInformacoes->setObjectName(s("lblInformacoes"));
    lblInformacoes->setWordWrap(true);
    li->addWidget(lblInformacoes);
    principal->addWidget(gbInformacoes);

    // List mode: the record's rules.
    pnlLista = new QWidget(this);
    pnlLista->setObjectName(s("pnlLista"));
    auto* ll = new QVBoxLayout(pnlLista);
    ll->setContentsMargins(0, 0, 0, 0);
    grdSeguranca = new QTableView(pnlLista);
    grdSeguranca->setObjectName(s("grdSeguranca"));
    grdSeguranca->verticalHeader()->hide();
    grdSeguranca->setAlternatingRowColors(true);
    // The order of these names is the column order that the setColumnWidth indexes below rely on.
    db::bindView(grdSeguranca, qrySeguranca,
                 {s("TipoAcessoTexto"), s("RegistroTexto"), s("VisualizaTexto"), s("EditaTexto"), s("ModuloTexto")});
    grdSeguranca->horizontalHeader()->setStretchLastSection(true);
    grdSeguranca->setColumnWidth(0, 130);
    grdSeguranca->setColumnWidth(1, 200);
    grdSeguranca->setColumnWidth(2, 70);
    grdSeguranca->setColumnWidth(3, 70);
    ll->addWidget(grdSeguranca, 1);
    auto* lb = new QHBoxLayout;
    btnAdicionar = botaoSeguranca(pnlLista, "btnAdicionar", s("Adicionar"));
    btnEditar = botaoSeguranca(pnlLista, "btnEditar", s("Editar"));
    btnExcluir = botaoSeguranca(pnlLista, "btnExcluir", s("Excluir"));
    lb->addStretch();
    for (QPushButton* b : {btnAdicionar, btnEditar, btnExcluir}) lb->addWidget(b);
    ll->addLayout(lb);
    principal->addWidget(pnlLista, 1);

    // Edit mode: the kind of subject, the subject and the permissions.
    rgTipoAcesso = new QGroupBox(s("Tipo de Acesso : "), this);
    rgTipoAcesso->setObjectName(s("rgTipoAcesso"));
    // No variable is needed: the constructor installs the grid as the layout of the group box, and
    // IniciaSeguranca fetches it back with layout() and casts it. Another layout class here would
    // break that cast.
    new QGridLayout(rgTipoAcesso);
    // The id of each button in this group is the posicao of its kind, not the codigo that the rule
    // stores.
    m_grupoTipos = new QButtonGroup(this);
    principal->addWidget(rgTipoAcesso);

    gbRegistro = new QGroupBox(this);
    gbRegistro->setObjectName(s("gbRegistro"));
    auto* lr = new QVBoxLayout(gbRegistro);
    lblRegistro = new QLabel(gbRegistro);
    lblRegistro->setObjectName(s("lblRegistro"));
    lr->addWidget(lblRegistro);
    lstRegistros = new QListWidget(gbRegistro);
    lstRegistros->setObjectName(s("lstRegistros"));
    lr->addWidget(lstRegistros, 1);
    auto* lc = new QHBoxLayout;
    chkVisualizar = new QCheckBox(s("Visualizar"), gbRegistro);
    chkVisualizar->setObjectName(s("chkVisualizar"));
    chkEditar = new QCheckBox(s("Editar"), gbRegistro);
    chkEditar->setObjectName(s("chkEditar"));
    chkLavweb = new QCheckBox(s("Lavweb"), gbRegistro);
    chkLavweb->setObjectName(s("chkLavweb"));
    for (QCheckBox* c : {chkVisualizar, chkEditar, chkLavweb}) lc->addWidget(c);
    lc->addStretch();
    btnSalvar = botaoSeguranca(gbRegistro, "btnSalvar", s("Salvar"));
    btnCancelar = botaoSeguranca(gbRegistro, "btnCancelar", s("Cancelar"));
    lc->addWidget(btnSalvar);
    lc->addWidget(btnCancelar);
    lr->addLayout(lc);
    principal->addWidget(gbRegistro, 1);

    // These signals are emitted for user clicks, not for setChecked. Code that changes a box or a
    // radio button therefore has to do the dependent work itself, as marcaTipo, btnAdicionarClick
    // and btnEditarClick do.
    ui::conecta(btnAdicionar, &QPushButton::clicked, this, [this] { btnAdicionarClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(btnExcluir, &QPushButton::clicked, this, [this] { btnExcluirClick(); });
    ui::conecta(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(chkLavweb, &QCheckBox::clicked, this, [this] { chkLavwebClick(); });
    ui::conecta(chkVisualizar, &QCheckBox::clicked, this, [this] { chkVisualizarClick(); });
    ui::conecta(m_grupoTipos, &QButtonGroup::idClicked, this, [this](int posicao) { rgTipoAcessoClick(posicao); });

    // It opens in list mode.
    rgTipoAcesso->setVisible(false);
    gbRegistro->setVisible(false);
    ui_common::AplicaRegrasTela(this);
}

// The body of a destructor runs before the members are destroyed, so the record set is closed
// while m_tipos and m_registros, which its calculated fields read, still exist.
TFrm_Seguranca::~TFrm_Seguranca() { qrySeguranca->close(); }

// Binds the window to one protected record. tabelaOr is stored with each rule, and it also changes
// the information line: with it the line shows owner type and value, without it the description,
// or the value when there is no description.
void TFrm_Seguranca::IniciaSeguranca(const QString& tabela, const QString& campo, const QString& valor,
                                     const QString& tabelaOr, const QString& descricao)
{
    if (tabela.trimmed().isEmpty()) {
        ui::error(s("Não foi encontrado regras para a tela !"));
        // exec looks at this flag and returns Rejected, so the caller can call exec without
        // checking whether the table was given.
        m_semTabela = true;
        return;
    }
    // Table and field are brought to the spelling used for stored rules, so "rirod_pastas" is
    // saved and searched as "Rirod_Pastas" and matches what the rule engine looks for.
    m_tabela = TabelaSeguranca(tabela.trimmed());
    m_campo = CampoSeguranca(campo.trimmed());
    m_valor = valor;
    m_tabelaOr = tabelaOr;
    m_idEditado = QVariant();

    CarregaTiposAcesso();
    CarregaListaRegistros();
    auto* grade = static_cast<QGridLayout*>(rgTipoAcesso->layout());
    // The radio buttons are rebuilt on each call, so a second call does not double them. buttons()
    // returns a list of its own, which makes it possible to remove from the group inside the loop.
    for (QAbstractButton* b : m_grupoTipos->buttons()) {
        m_grupoTipos->removeButton(b);
        delete b;
    }
    for (const TipoSeguracao& t : std::as_const(m_tipos)) {
        auto* r = new QRadioButton(t.nome, rgTipoAcesso);
        r->setObjectName(s("rbTipoAcesso%1").arg(t.posicao));
        // As wide as its text, so a click beside the text does not choose it.
        r->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        m_grupoTipos->addButton(r, t.posicao);
        // Three buttons to a row: position 4 goes to row 4 / 3 = 1, column 4 % 3 = 1.
        grade->addWidget(r, t.posicao / 3, t.posicao % 3, Qt::AlignLeft);
    }
    // Besides checking the first kind, this fills the subject list, sets the label and shows or
    // hides the Lavweb box.
    marcaTipo(0);

    abreRegras();

    QString info = s("Tabela : ") + DescricaoTabelaSeguranca(m_tabela) + s(" -> ");
    if (tabelaOr.isEmpty())
        info += descricao.isEmpty() ? valor : descricao;
    else
        info += tabelaOr + s(" -> ") + valor;
    lblInformacoes->setText(info);

    ui_common::DesabilitaMinimizar(this);
}

int TFrm_Seguranca::exec()
{
    if (m_semTabela) return QDialog::Rejected;
    return QDialog::exec();
}

// Each entry is code, name and radio position. The positions must be distinct, since tipoMarcado
// and rgTipoAcessoClick find the kind by them.
void TFrm_Seguranca::CarregaTiposAcesso()
{
    m_tipos = {
        {AcessoUsuario, s("Usuário"), 0},          {AcessoGrupoSeguranca, s("Grupo Segurança"), 1},
        {AcessoSetor, s("Setor"), 2},              {AcessoGrupoAdvogados, s("Grupos Advogados"), 3},
        {AcessoUnidade, s("Unidade"), 4},          {AcessoTodos, s("Todos"), 5},
    };
}

void TFrm_Seguranca::CarregaListaRegistros()
{
    m_registros.clear();
    // The literals in the Tipo column must equal the codes of the matching Acesso constants,
    // because PreencheListaRegistros compares the two. Group ids are cast to text, as a rule keeps
    // its subject code as text. Web users come in as kind 1 with module 1, beside the program
    // users with module 0.
    db::Query q = core::database().select(
        s("SELECT Codigo, Descricao, Tipo, Modulo FROM ("
          " SELECT Codigo, COALESCE(Nome, '') AS Descricao, 1 AS Tipo, 0 AS Modulo FROM Rirod_Sistema"
          " UNION SELECT usuarioLogin, COALESCE(usuarioNome, ''), 1, 1 FROM Lavweb_usuario"
          " UNION SELECT CAST(SecG_id AS VARCHAR(20)), COALESCE(SecG_descricao, ''), 2, 0 FROM Rirod_Sec_Grupos"
          " UNION SELECT Codigo, COALESCE(Descricao, ''), 3, 0 FROM Rirod_Setor"
          " UNION SELECT Codigo, COALESCE(Descricao, ''), 4, 0 FROM Rirod_GrupoAdvogado"
          " UNION SELECT Codigo, COALESCE(Descricao, ''), 5, 0 FROM Rirod_Unidade"
          ") R ORDER BY Tipo, Descricao, Codigo"));
    while (q.next()) {
        RegistroSeguranca r;
        r.codigo = q.text(s("Codigo"));
        r.descricao = q.text(s("Descricao"));
        r.tipo = q.toInt(s("Tipo"));
        r.modulo = q.toInt(s("Modulo"));
        // posicao is still -1 here; a subject gets a position only when PreencheListaRegistros
        // lists it.
        m_registros << r;
    }
}

// Fills the visible list and records in each subject of the kind the row it received. With users A
// (program), B (web) and C (program), asking for web users only gives B row 0 and leaves A and C
// at -1.
void TFrm_Seguranca::PreencheListaRegistros(int tipo, bool somenteLavweb)
{
    lstRegistros->clear();
    for (RegistroSeguranca& r : m_registros) {
        // Subjects of other kinds keep the positions of an earlier filling. That does no harm,
        // because the lookups compare the kind together with the position.
        if (r.tipo != tipo) continue;
        // A subject left out has no position, so it can never be taken for
        // the one now listed in its old place.
        r.posicao = -1;
        if (somenteLavweb && r.modulo != 1) continue;
        // Taken before addItem, when the count is the index of the row about to be added.
        r.posicao = lstRegistros->count();
        lstRegistros->addItem(r.codigo + s(" - ") + r.descricao + s(" - ") + (r.modulo == 1 ? s("Lavweb") : s("Lavrix")));
    }
}

// Translates a row of the visible list back into its subject. The pointer leads into m_registros,
// so it must not be kept across a call of CarregaListaRegistros.
const TFrm_Seguranca::RegistroSeguranca* TFrm_Seguranca::BuscaRegistroSeguranca(int tipo, int posicao) const
{
    // -1 is both the current row of a list without one and the mark of an unlisted subject;
    // without this test, no choice would match the first unlisted subject of the kind.
    if (posicao < 0) return nullptr;
    for (const RegistroSeguranca& r : m_registros)
        if (r.tipo == tipo && r.posicao == posicao) return &r;
    return nullptr;
}

// isVisibleTo asks whether the group would show if the dialog did, so the answer is right even
// before the window appears; isVisible would be false until then.
bool TFrm_Seguranca::emEdicao() const { return gbRegistro->isVisibleTo(this); }

QString TFrm_Seguranca::nomeTipo(int codigo) const
{
    for (const TipoSeguracao& t : m_tipos)
        if (t.codigo == codigo) return t.nome;
    return QString();
}

const TFrm_Seguranca::TipoSeguracao* TFrm_Seguranca::tipoMarcado() const
{
    // checkedId is -1 when no button is checked, which matches no position and gives a null result
    // that the callers test for.
    const int posicao = m_grupoTipos->checkedId();
    for (const TipoSeguracao& t : m_tipos)
        if (t.posicao == posicao) return &t;
    return nullptr;
}

// setChecked does not trigger idClicked, so the click handler is called directly to bring the
// list, the label and the boxes into line with the button.
void TFrm_Seguranca::marcaTipo(int posicao)
{
    if (QAbstractButton* b = m_grupoTipos->button(posicao)) b->setChecked(true);
    rgTipoAcessoClick(posicao);
}

// This flips the current mode and does not set a given one, so it must be called exactly once per
// change: a second call would undo the first.
void TFrm_Seguranca::alternaModo()
{
    const bool lista = pnlLista->isVisibleTo(this);
    pnlLista->setVisible(!lista);
    rgTipoAcesso->setVisible(lista);
    gbRegistro->setVisible(lista);
}

// Also serves as the refresh after a save or a deletion: closing and opening again makes the query
// run with the present identity and read the changed rules.
void TFrm_Seguranca::abreRegras()
{
    qrySeguranca->close();
    qrySeguranca->setParam(s("nome_tabela"), m_tabela);
    qrySeguranca->setParam(s("campo_tabela"), m_campo);
    qrySeguranca->setParam(s("valor_campo"), m_valor);
    qrySeguranca->open();
}

// Also called from code, with the position to apply. An unknown position changes nothing.
void TFrm_Seguranca::rgTipoAcessoClick(int posicao)
{
    const TipoSeguracao* t = nullptr;
    for (const TipoSeguracao& x : std::as_const(m_tipos))
        if (x.posicao == posicao) t = &x;
    if (!t) return;
    lblRegistro->setText(t->nome);
    {
        // The web filter is cleared before the list is filled without it, so the box and the list
        // agree after each change of kind.
        const QSignalBlocker b(chkLavweb);
        chkLavweb->setChecked(false);
    }
    PreencheListaRegistros(t->codigo, false);
    lstRegistros->setEnabled(t->codigo != AcessoTodos);
    chkLavweb->setVisible(t->codigo == AcessoUsuario);
}

void TFrm_Seguranca::chkLavwebClick()
{
    const TipoSeguracao* t = tipoMarcado();
    if (!t) return;
    PreencheListaRegistros(t->codigo, chkLavweb->isChecked());
}

// Editing presupposes viewing: taking away Visualizar also clears and locks Editar. Giving it back
// only unlocks Editar and does not check it again.
void TFrm_Seguranca::chkVisualizarClick()
{
    if (chkVisualizar->isChecked()) {
        chkEditar->setEnabled(true);
    } else {
        chkEditar->setChecked(false);
        chkEditar->setEnabled(false);
    }
}

void TFrm_Seguranca::btnAdicionarClick()
{
    // A null id makes GravaRegraSeguranca insert.
    m_idEditado = QVariant();
    alternaModo();
    marcaTipo(0);
    // A new rule starts without a subject, which forces the user to choose one before
    // btnSalvarClick accepts it.
    lstRegistros->setCurrentRow(-1);
    lstRegistros->clearSelection();
    chkEditar->setChecked(false);
    // Unchecking Visualizar from code does not run chkVisualizarClick, so Editar is locked here by
    // hand.
    chkEditar->setEnabled(false);
    chkVisualizar->setChecked(false);
}

// Copies the current rule of the grid into the edit widgets. The order matters: choosing the kind
// refills the list without the web filter, so the filter, the selected row and the Lavweb box have
// to be set after it.
void TFrm_Seguranca::btnEditarClick()
{
    if (!qrySeguranca->isActive() || qrySeguranca->isEmpty()) {
        ui::warning(s("Nenhum registro para editar !"));
        return;
    }
    const int tipo = qrySeguranca->value(s("tipo_acesso")).toInt();
    const QString codigo = qrySeguranca->value(s("reg_tipo_acesso")).toString();
    const int modulo = qrySeguranca->value(s("modulo")).toInt();
    for (const TipoSeguracao& t : std::as_const(m_tipos))
        if (t.codigo == tipo) {
            if (QAbstractButton* b = m_grupoTipos->button(t.posicao)) b->setChecked(true);
            rgTipoAcessoClick(t.posicao);
        }
    // For a web user's rule the list is narrowed first, since this renumbers the rows and the loop
    // below selects by the new position.
    if (modulo == 1) PreencheListaRegistros(tipo, true);
    // The module takes part in the match, so a program user and a web user with the same code are
    // kept apart. If the subject is gone, no row is selected here and a new one must be chosen
    // before saving.
    for (const RegistroSeguranca& r : std::as_const(m_registros))
        if (r.tipo == tipo && r.codigo == codigo && r.modulo == modulo && r.posicao >= 0) lstRegistros->setCurrentRow(r.posicao);
    {
        const QSignalBlocker b(chkLavweb);
        chkLavweb->setChecked(modulo == 1);
    }
    const bool visualiza = marcado(qrySeguranca->value(s("visualiza")));
    chkVisualizar->setChecked(visualiza);
    chkEditar->setEnabled(visualiza);
    chkEditar->setChecked(marcado(qrySeguranca->value(s("edita"))));
    m_idEditado = qrySeguranca->value(s("id"));
    alternaModo();
}

// Counts the showing rules of the record in the database, not in the grid. exceto leaves out the
// rule being changed or deleted; it is null for a new rule, and then all the rules count.
bool TFrm_Seguranca::outraRegraVisualiza(const QVariant& exceto)
{
    QString sql = s("SELECT COUNT(*) FROM Rirod_Seguranca WHERE nome_tabela = :t AND campo_tabela = :c "
                    "AND valor_campo = :v AND visualiza = 1");
    db::Params p{{s("t"), m_tabela}, {s("c"), m_campo}, {s("v"), m_valor}};
    if (!exceto.isNull()) {
        sql += s(" AND id <> :id");
        p.insert(s("id"), exceto);
    }
    return core::database().scalar(sql, p).toInt() > 0;
}

void TFrm_Seguranca::btnSalvarClick()
{
    const TipoSeguracao* t = tipoMarcado();
    if (!t) return;
    const RegistroSeguranca* registro = BuscaRegistroSeguranca(t->codigo, lstRegistros->currentRow());
    // The current row alone is not enough: a list widget can have a current row that is not
    // selected.
    if (t->codigo != AcessoTodos && (!registro || lstRegistros->selectedItems().isEmpty())) {
        ui::warning(s("Favor selecionar o registro !"));
        lstRegistros->setFocus();
        return;
    }
    if (t->codigo == AcessoTodos && !chkVisualizar->isChecked() && !outraRegraVisualiza(m_idEditado)) {
        ui::warning(s("Não é possível criar uma regra onde todos os registros esteja com visualizar falso, sem que "
                      "tenha outra regra com a visualização ativa !"));
        return;
    }
    // The id is released only after a successful write. After a failed one it remains set, which
    // is harmless because Adicionar and Editar both assign it again before the next save.
    if (GravaRegraSeguranca()) m_idEditado = QVariant();
    alternaModo();
    abreRegras();
}

// Writes the edit widgets as one row, and returns false after telling the user when the database
// refuses. The checks on the choice belong to btnSalvarClick and must have passed before.
bool TFrm_Seguranca::GravaRegraSeguranca()
{
    const TipoSeguracao* t = tipoMarcado();
    const RegistroSeguranca* registro =
        t && t->codigo != AcessoTodos ? BuscaRegistroSeguranca(t->codigo, lstRegistros->currentRow()) : nullptr;
    db::Params p{
        {s("nome_tabela"), m_tabela},
        {s("campo_tabela"), m_campo},
        {s("valor_campo"), m_valor},
        {s("tabela_or"), naoNulo(m_tabelaOr)},
        {s("tipo_acesso"), t ? t->codigo : 0},
        {s("reg_tipo_acesso"), naoNulo(registro ? registro->codigo : QString())},
        {s("visualiza"), chkVisualizar->isChecked() ? 1 : 0},
        {s("edita"), chkVisualizar->isChecked() && chkEditar->isChecked() ? 1 : 0},
        {s("modulo"), registro ? registro->modulo : 0},
    };
    try {
        if (m_idEditado.isNull()) {
            core::database().exec(s("INSERT INTO Rirod_Seguranca (nome_tabela, campo_tabela, valor_campo, tabela_or, tipo_acesso, "
                                    "reg_tipo_acesso, visualiza, edita, modulo) VALUES (:nome_tabela, :campo_tabela, "
                                    ":valor_campo, :tabela_or, :tipo_acesso, :reg_tipo_acesso, :visualiza, :edita, :modulo)"),
                                  p);
        } else {
            p.insert(s("id"), m_idEditado);
            core::database().exec(s("UPDATE Rirod_Seguranca SET nome_tabela = :nome_tabela, campo_tabela = :campo_tabela, "
                                    "valor_campo = :valor_campo, tabela_or = :tabela_or, tipo_acesso = :tipo_acesso, "
                                    "reg_tipo_acesso = :reg_tipo_acesso, visualiza = :visualiza, edita = :edita, "
                                    "modulo = :modulo WHERE id = :id"),
                                  p);
        }
        return true;
    } catch (const db::DbError& e) {
        ui::error(s("Erro ao inserir\\alterar o registro : ") + e.text());
        return false;
    }
}

void TFrm_Seguranca::btnCancelarClick()
{
    // Nothing has been written at this point, so the list is still current and need not be
    // reopened.
    alternaModo();
    m_idEditado = QVariant();
}

void TFrm_Seguranca::btnExcluirClick()
{
    if (!qrySeguranca->isActive() || qrySeguranca->isEmpty()) return;
    if (!ui::confirm(s("Deseja realmente apagar o registro selecionado ?"), s("Excluir"), ui::PromptKind::Warning))
        return;
    // The id and the kind are taken from the selected row after the confirmation, before the rows
    // are examined.
    const QVariant id = qrySeguranca->value(s("id"));
    const bool todos = qrySeguranca->value(s("tipo_acesso")).toInt() == AcessoTodos;
    bool haTodos = false;
    for (int i = 0; i < qrySeguranca->recordCount(); ++i)
        if (db::RecordView(*qrySeguranca, i).value(s("tipo_acesso")).toInt() == AcessoTodos) haTodos = true;
    if (!todos && qrySeguranca->recordCount() > 1 && haTodos && !outraRegraVisualiza(id)) {
        ui::warning(s("Não é permitido deixar somente a regra para \"Todos\" e \"Visualizar\" igual falso !"));
        return;
    }
    try {
        core::database().exec(s("DELETE FROM Rirod_Seguranca WHERE id = :id"), {{s("id"), id}});
    } catch (const db::DbError& e) {
        ui::error(s("Erro ao apagar o registro : ") + e.text());
    }
    // The list is read again after a failure too, so it shows what the table holds.
    abreRegras();
}

} // namespace lavrix::shell
