/*
 * Searches, edits, deactivates, reactivates and prints restrictions placed on a client or supplier
 * code, all through one record set, qryRestric. The search tab rebuilds its SQL, the grid and the
 * record tab show its current row, and its signals drive aoMudarLinha and ajustaBotoes, which load
 * the area boxes and enable the buttons. The area boxes are not bound to a field: aoMudarLinha
 * fills them from Status and antesGravar turns them back into Status. Saves made through the
 * record set go through grava, which throws on failure so that the calling step stops;
 * reactivation writes its own UPDATE instead.
 */
#include "catalogues/screens/tform_restric.h"

#include "catalogues/screens/restricoes.h"
#include "core/access/accesscodes.h"
#include "core/clock.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/dberror.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/reports/listagemcadastro.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/janelastexto.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/tform_obsger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

namespace lavrix::catalogues {

using db::ColumnType;
using ui_common::botao;

namespace {

// Used for the update table and for the renumbering save. The SELECT and UPDATE texts below spell
// the table name out themselves, so a rename has to reach them too.
const QString kTabela = QStringLiteral("Rirod_Restric");

// One source of time for the note, deactivation and activation lines added to TExto.
QDateTime agora() { return core::systemClock().now(); }

} // namespace

TForm_Restric::TForm_Restric(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Restric"));
    setWindowTitle(QStringLiteral("Restrições"));
    // The form deletes itself when closed, so it has to be created with new. qryRestric is its
    // child and goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 640);

    // Created with empty SQL: the query text is set later by showEvent, btnProcuraClick or
    // BtnInserirClick. The record set and its fields come before the tabs because montaRegistro
    // binds its widgets to them by field name.
    qryRestric = new db::RecordSet(core::database(), QString(), this);
    qryRestric->setObjectName(QStringLiteral("qryRestric"));
    defineCampos();

    auto* principal = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* abaPesquisa = new QWidget;
    abaPesquisa->setObjectName(QStringLiteral("TabPesquisa"));
    montaPesquisa(abaPesquisa);
    PageControl1->addTab(abaPesquisa, QStringLiteral("Pesquisa"));
    auto* abaRegistro = new QWidget;
    abaRegistro->setObjectName(QStringLiteral("TabRestricoes"));
    montaRegistro(abaRegistro);
    PageControl1->addTab(abaRegistro, QStringLiteral("Restrições"));
    principal->addWidget(PageControl1, 3);

    auto* botoes = new QHBoxLayout;
    QPushButton* BtnRelatorio = botao(this, "BtnRelatorio", QStringLiteral("Relatório"));
    BtnOk = botao(this, "BtnOk", QStringLiteral("&OK"));
    BtnCancela = botao(this, "BtnCancela", QStringLiteral("&Cancela"));
    BtnGravar = botao(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnInserir = botao(this, "BtnInserir", QStringLiteral("&Inserir"));
    BtnApagar = botao(this, "BtnApagar", QStringLiteral("&Apagar"));
    navegador = ui_common::criaNavegador(this, qryRestric);
    BtnDesativar = botao(this, "BtnDesativar", QStringLiteral("&Desativar"));
    BtnAtivar = botao(this, "BtnAtivar", QStringLiteral("&Ativar"));
    // The layout order is the order on screen. The buttons kept as members must exist before
    // ajustaBotoes first runs, since it uses them without a null test.
    for (QWidget* w : std::initializer_list<QWidget*>{BtnRelatorio, BtnOk, BtnCancela, BtnGravar, BtnInserir, BtnApagar,
                                                      navegador, BtnDesativar, BtnAtivar})
        botoes->addWidget(w);
    botoes->addStretch();
    principal->addLayout(botoes);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    db::bindView(DBGrid1, qryRestric);
    principal->addWidget(DBGrid1, 2);

    ui::conecta(BtnRelatorio, &QPushButton::clicked, this, [this] {
        if (!qryRestric->isActive() || qryRestric->isEmpty()) return;
        // The report is owned here and lives until ExibeRelatorio returns.
        std::unique_ptr<report::BandedReport> r = relatorio();
        ui_common::ExibeRelatorio(*r, QStringLiteral("Listagem de Restrições"));
    });
    ui::conecta(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    ui::conecta(BtnCancela, &QPushButton::clicked, this, [this] { BtnCancelaClick(); });
    ui::conecta(BtnGravar, &QPushButton::clicked, this, [this] { BtnGravarClick(); });
    ui::conecta(BtnInserir, &QPushButton::clicked, this, [this] { BtnInserirClick(); });
    ui::conecta(BtnApagar, &QPushButton::clicked, this, [this] { BtnApagarClick(); });
    ui::conecta(BtnDesativar, &QPushButton::clicked, this, [this] { BtnDesativarClick(); });
    ui::conecta(BtnAtivar, &QPushButton::clicked, this, [this] { BtnAtivarClick(); });
    // State changes only affect which buttons are enabled; a new row or a new result also has to
    // reload the area boxes, so those two signals go to aoMudarLinha. They are connected before
    // the search below, so that its first result already fills the screen.
    connect(qryRestric, &db::RecordSet::stateChanged, this, [this] { ajustaBotoes(); });
    connect(qryRestric, &db::RecordSet::rowsReset, this, [this] { aoMudarLinha(); });
    connect(qryRestric, &db::RecordSet::currentChanged, this, [this] { aoMudarLinha(); });

    // Units: only users with access to all units choose them; a user with a
    // unit searches within it at once.
    const core::Session& s = core::session();
    for (QWidget* w : {static_cast<QWidget*>(edtUnidadePesq), static_cast<QWidget*>(DBEditUnidade)}) w->setEnabled(s.allUnits);
    // Found by object name, and the result is used without a null test: these strings must match
    // the names given in montaRegistro and montaPesquisa, or the constructor dereferences a null
    // pointer.
    for (const char* n : {"SBLimpaUnidade", "SBLimpaUnidadePesq"})
        findChild<QPushButton*>(QString::fromLatin1(n))->setEnabled(s.allUnits);
    ui_common::enterAvancaCampo(this);
    // This search runs before the window is shown and sets m_pesquisou, so showEvent then leaves
    // its result in place.
    if (!s.unit.isEmpty()) {
        edtUnidadePesq->setText(s.unit);
        btnProcuraClick();
    }
    ajustaBotoes();
    ui_common::AplicaRegrasTela(this);
}

// Declares the fields by hand, since the queries are plain SELECT * texts. Numero, Usuario, CPF,
// Cli_ext and Ativa stay visible; the rest are hidden but still back the record tab and the save.
void TForm_Restric::defineCampos()
{
    db::RecordSet& q = *qryRestric;
    q.addField(QStringLiteral("Numero"), ColumnType::Integer).setDisplayLabel(QStringLiteral("Numero"));
    q.addField(QStringLiteral("Usuario"), ColumnType::Text, 15);
    q.addField(QStringLiteral("CPF"), ColumnType::Text, 14).setDisplayLabel(QStringLiteral("CPF/CGC")).setRequired();
    // The name is not stored in the restriction: it is looked up from the value of CPF, and an
    // empty code gives an empty name without a query.
    q.addLookupField(QStringLiteral("Cli_ext"), ColumnType::Text, QStringLiteral("CPF"), [](const QVariant& cpf) -> QVariant {
         if (cpf.toString().isEmpty()) return {};
         // The client first, else the supplier.
         return core::database().scalar(QStringLiteral("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c "
                                                       "ORDER BY CASE WHEN TipoCF = 'F' THEN 1 ELSE 0 END LIMIT 1"),
                                        {{QStringLiteral("c"), cpf}});
     }).setDisplayLabel(QStringLiteral("Razao"));
    // Text form of Valida: 1 shows as ATIVA and 0 as INATIVA. A null also converts to 0 and so
    // shows as INATIVA.
    q.addCalculatedField(QStringLiteral("Ativa"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return r.value(QStringLiteral("Valida")).toInt() != 0 ? QStringLiteral("ATIVA") : QStringLiteral("INATIVA");
    });
    // The first letter picks the type: only "Valida" starts with V and becomes an integer, while
    // the other five are text. A new name starting with V in this list would become an integer as
    // well.
    for (const char* n : {"Restricao", "Status", "Valida", "TExto", "Desativar", "Unidade"})
        q.addField(QString::fromLatin1(n), n[0] == 'V' ? ColumnType::Integer : ColumnType::Text).setVisible(false);
    q.fieldByName(QStringLiteral("TExto")).setMemo();
    q.setUpdateTable(kTabela, {QStringLiteral("Numero")});
    core::DefineChaveGravacao(q, QStringLiteral("Numero"));
    q.onNewRecord = [](db::RecordSet& rs) {
        rs.setValue(QStringLiteral("Restricao"), QStringLiteral("I"));
        rs.setValue(QStringLiteral("Desativar"), QStringLiteral("T"));
        rs.setValue(QStringLiteral("Usuario"), core::session().userCode);
        rs.setValue(QStringLiteral("Valida"), 1);
        if (!core::session().allUnits && !core::session().unit.isEmpty())
            rs.setValue(QStringLiteral("Unidade"), core::session().unit);
    };
    // Runs on each post, so the text check and the rebuilding of Status also apply to the saves
    // made by deactivating and by clearing the unit.
    q.beforePost = [this](db::RecordSet& rs) { antesGravar(rs); };
}

void TForm_Restric::montaPesquisa(QWidget* aba)
{
    auto* f = new QFormLayout(aba);
    indiceB = new QComboBox(aba);
    indiceB->setObjectName(QStringLiteral("indiceB"));
    // The order matters: the index selects the ORDER BY in btnProcuraClick, so a new item needs a
    // matching entry in the ordens array there.
    indiceB->addItems({QStringLiteral("Numero"), QStringLiteral("CPF/CGC"), QStringLiteral("Usuario")});
    f->addRow(QStringLiteral("Listar por:"), indiceB);
    edtNumero = new QLineEdit(aba);
    edtNumero->setObjectName(QStringLiteral("edtNumero"));
    f->addRow(QStringLiteral("Número"), edtNumero);
    edtUsuario = new QLineEdit(aba);
    edtUsuario->setObjectName(QStringLiteral("edtUsuario"));
    f->addRow(QStringLiteral("Usuário"), edtUsuario);
    auto* linhaCpf = new QHBoxLayout;
    edtCPF = new QLineEdit(aba);
    edtCPF->setObjectName(QStringLiteral("edtCPF"));
    linhaCpf->addWidget(edtCPF, 1);
    QPushButton* SBCliPesq = botao(aba, "SBCliPesq", QStringLiteral("Cliente"));
    QPushButton* SBForPesq = botao(aba, "SBForPesq", QStringLiteral("Fornecedor"));
    linhaCpf->addWidget(SBCliPesq);
    linhaCpf->addWidget(SBForPesq);
    f->addRow(QStringLiteral("CPF/CGC"), linhaCpf);
    auto* linhaUn = new QHBoxLayout;
    edtUnidadePesq = new QLineEdit(aba);
    edtUnidadePesq->setObjectName(QStringLiteral("edtUnidadePesq"));
    linhaUn->addWidget(edtUnidadePesq, 1);
    QPushButton* limpa = botao(aba, "SBLimpaUnidadePesq", QStringLiteral("Limpar"));
    linhaUn->addWidget(limpa);
    f->addRow(QStringLiteral("Unidade"), linhaUn);
    cbRestricao = new QComboBox(aba);
    cbRestricao->setObjectName(QStringLiteral("cbRestricao"));
    // Also read by index in btnProcuraClick: 0 adds Valida = 1, 1 adds Valida = 0, and 2 adds no
    // condition.
    cbRestricao->addItems({QStringLiteral("Ativa"), QStringLiteral("Desativada"), QStringLiteral("Todas")});
    f->addRow(QStringLiteral("Restrição"), cbRestricao);
    QPushButton* btnProcura = botao(aba, "btnProcura", QStringLiteral("&Procura"));
    f->addRow(QString(), btnProcura);

    ui::conecta(btnProcura, &QPushButton::clicked, this, [this] { btnProcuraClick(); });
    ui::conecta(limpa, &QPushButton::clicked, this, [this] { SBLimpaUnidadePesqClick(); });
    ui::conecta(SBCliPesq, &QPushButton::clicked, this, [this] {
        edtCPF->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), edtCPF->text(), QStringLiteral("0")));
    });
    ui::conecta(SBForPesq, &QPushButton::clicked, this, [this] {
        edtCPF->setText(ui_common::escolheCodigo(QStringLiteral("Iniciafor"), edtCPF->text()));
    });
}

// Builds the record tab inside pnlRegistro, a single panel, so that aoMudarLinha and ajustaBotoes
// can lock or open all its fields with one call.
void TForm_Restric::montaRegistro(QWidget* aba)
{
    pnlRegistro = new QWidget(aba);
    pnlRegistro->setObjectName(QStringLiteral("pnlRegistro"));
    auto* externo = new QVBoxLayout(aba);
    externo->setContentsMargins(0, 0, 0, 0);
    externo->addWidget(pnlRegistro);
    auto* g = new QGridLayout(pnlRegistro);
    auto* numero = new QLabel(pnlRegistro);
    numero->setObjectName(QStringLiteral("DBTextNumero"));
    db::bindLabel(numero, qryRestric, QStringLiteral("Numero"));
    g->addWidget(new QLabel(QStringLiteral("Número"), pnlRegistro), 0, 0);
    g->addWidget(numero, 0, 1);

    auto* linhaCpf = new QHBoxLayout;
    DBEditCPF = new QLineEdit(pnlRegistro);
    DBEditCPF->setObjectName(QStringLiteral("DBEditCPF"));
    db::bindEdit(DBEditCPF, qryRestric, QStringLiteral("CPF"));
    linhaCpf->addWidget(DBEditCPF, 1);
    QPushButton* SBCliente = botao(pnlRegistro, "SBCliente", QStringLiteral("Cliente"));
    QPushButton* SBFornecedor = botao(pnlRegistro, "SBFornecedor", QStringLiteral("Fornecedor"));
    linhaCpf->addWidget(SBCliente);
    linhaCpf->addWidget(SBFornecedor);
    g->addWidget(new QLabel(QStringLiteral(" Código (CPF/CGC)"), pnlRegistro), 1, 0);
    g->addLayout(linhaCpf, 1, 1, 1, 3);
    lblNome = new QLabel(pnlRegistro);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    db::bindLabel(lblNome, qryRestric, QStringLiteral("Cli_ext"));
    g->addWidget(lblNome, 2, 1, 1, 3);

    auto* responsavel = new QLabel(pnlRegistro);
    responsavel->setObjectName(QStringLiteral("DBTextUsuario"));
    db::bindLabel(responsavel, qryRestric, QStringLiteral("Usuario"));
    g->addWidget(new QLabel(QStringLiteral("Responsável"), pnlRegistro), 3, 0);
    g->addWidget(responsavel, 3, 1);
    auto* ativa = new QLabel(pnlRegistro);
    ativa->setObjectName(QStringLiteral("DBTextAtiva"));
    db::bindLabel(ativa, qryRestric, QStringLiteral("Ativa"));
    g->addWidget(new QLabel(QStringLiteral("Ativa"), pnlRegistro), 3, 2);
    g->addWidget(ativa, 3, 3);

    auto* severidade = new QComboBox(pnlRegistro);
    severidade->setObjectName(QStringLiteral("cbSeveridade"));
    // The second argument is the letter kept as item data beside the shown text, such as "B" for
    // Bloqueio. "I" is the value onNewRecord puts in a new row.
    severidade->addItem(QStringLiteral("Informação"), QStringLiteral("I"));
    severidade->addItem(QStringLiteral("Restrição"), QStringLiteral("R"));
    severidade->addItem(QStringLiteral("Bloqueio"), QStringLiteral("B"));
    db::bindComboBox(severidade, qryRestric, QStringLiteral("Restricao"));
    g->addWidget(new QLabel(QStringLiteral("Severidade"), pnlRegistro), 4, 0);
    g->addWidget(severidade, 4, 1);
    auto* desativar = new QComboBox(pnlRegistro);
    desativar->setObjectName(QStringLiteral("cbDesativar"));
    // "T" matches the default set in onNewRecord. BtnDesativarClick later passes the stored letter
    // to podeDesativar.
    desativar->addItem(QStringLiteral("Todos"), QStringLiteral("T"));
    desativar->addItem(QStringLiteral("Área"), QStringLiteral("A"));
    desativar->addItem(QStringLiteral("Usuario"), QStringLiteral("U"));
    db::bindComboBox(desativar, qryRestric, QStringLiteral("Desativar"));
    g->addWidget(new QLabel(QStringLiteral("Desativar"), pnlRegistro), 4, 2);
    g->addWidget(desativar, 4, 3);

    auto* caixaAreas = new QWidget(pnlRegistro);
    caixaAreas->setObjectName(QStringLiteral("gbAreas"));
    auto* ga = new QGridLayout(caixaAreas);
    ga->setContentsMargins(0, 0, 0, 0);
    // The position in this list links a name to its letter in letrasAreas() and to its flag in
    // areasDoStatus and montaStatus. Reordering the names alone would attach them to other areas
    // in the stored data.
    const QString nomes[] = {QStringLiteral("Contas a Receber"), QStringLiteral("Contas a Pagar"),
                             QStringLiteral("Produção(Serviços)"), QStringLiteral("Baixas"),
                             QStringLiteral("Administração"), QStringLiteral("Controle de Arquivos"),
                             QStringLiteral("Controle de Cadastro"), QStringLiteral("Contratos"), QStringLiteral("Debites")};
    // Fills three columns row by row: i = 5, "Controle de Arquivos", goes to row 1, column 2. The
    // nine boxes take rows 0 to 2, which leaves row 3 for the "Todas" button. The bound 9 must
    // follow the size of nomes, and letrasAreas() needs a letter for each index.
    for (int i = 0; i < 9; ++i) {
        auto* c = new QCheckBox(nomes[i], caixaAreas);
        c->setObjectName(QStringLiteral("cbArea") + letrasAreas().at(i));
        ga->addWidget(c, i / 3, i % 3);
        areas << c;
    }
    QPushButton* BtnTodas = botao(caixaAreas, "BtnTodas", QStringLiteral("Todas"));
    ga->addWidget(BtnTodas, 3, 0);
    g->addWidget(new QLabel(QStringLiteral("Área"), pnlRegistro), 5, 0, Qt::AlignTop);
    g->addWidget(caixaAreas, 5, 1, 1, 3);

    auto* linhaUn = new QHBoxLayout;
    DBEditUnidade = new QLineEdit(pnlRegistro);
    DBEditUnidade->setObjectName(QStringLiteral("DBEditUnidade"));
    db::bindEdit(DBEditUnidade, qryRestric, QStringLiteral("Unidade"));
    linhaUn->addWidget(DBEditUnidade, 1);
    QPushButton* limpa = botao(pnlRegistro, "SBLimpaUnidade", QStringLiteral("Limpar"));
    linhaUn->addWidget(limpa);
    g->addWidget(new QLabel(QStringLiteral("Unidade"), pnlRegistro), 6, 0);
    g->addLayout(linhaUn, 6, 1, 1, 3);

    auto* texto = new QPlainTextEdit(pnlRegistro);
    texto->setObjectName(QStringLiteral("DBMemoTexto"));
    // The text cannot be typed over here. It grows through acrescentaLinha when a note is inserted
    // or the restriction is switched off or on.
    texto->setReadOnly(true);
    db::bindMemo(texto, qryRestric, QStringLiteral("TExto"));
    g->addWidget(new QLabel(QStringLiteral("Restrição"), pnlRegistro), 7, 0, Qt::AlignTop);
    g->addWidget(texto, 7, 1, 1, 3);
    QPushButton* BtnInsere = botao(pnlRegistro, "BtnInsere", QStringLiteral("In&sere"));
    g->addWidget(BtnInsere, 8, 1);
    g->setRowStretch(7, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    ui::conecta(BtnTodas, &QPushButton::clicked, this, [this] { BtnTodasClick(); });
    ui::conecta(BtnInsere, &QPushButton::clicked, this, [this] { BtnInsereClick(); });
    ui::conecta(limpa, &QPushButton::clicked, this, [this] { SBLimpaUnidadeClick(); });
    ui::conecta(SBCliente, &QPushButton::clicked, this, [this] { SBClienteClick(); });
    ui::conecta(SBFornecedor, &QPushButton::clicked, this, [this] { SBFornecedorClick(); });
    // A rejected code sends the focus back to the field, so the user stays on it until the code is
    // accepted or the edit is cancelled.
    ui::conecta(DBEditCPF, &QLineEdit::editingFinished, this, [this] {
        if (!DBEditCPFExit()) DBEditCPF->setFocus();
    });
}

// Opens the active restrictions the first time the form is shown. Show events can come again when
// a hidden window returns, and the test keeps an earlier search or an open set from being
// replaced.
void TForm_Restric::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_pesquisou || qryRestric->isActive()) return;
    qryRestric->setSql(QStringLiteral("SELECT * FROM Rirod_Restric Restric WHERE Valida = 1"));
    qryRestric->open();
}

// Builds the query from the filled-in filters only and reopens the record set with it. The leading
// WHERE 1 = 1 lets each condition be added with AND, whichever comes first.
void TForm_Restric::btnProcuraClick()
{
    QString sql = QStringLiteral("SELECT * FROM Rirod_Restric Restric WHERE 1 = 1");
    db::Params p;
    // Adds one condition and its parameter together, so the SQL never names a parameter without a
    // value. The match is on the start of the text: number "12" becomes "12%" and finds 12, 120
    // and 1234. The typed text travels as a bound value, not as part of the SQL.
    const auto comeca = [&](const QString& condicao, const char* nome, const QString& texto) {
        sql += condicao;
        p.insert(QString::fromLatin1(nome), texto + QLatin1Char('%'));
    };
    if (!edtCPF->text().isEmpty()) comeca(QStringLiteral(" AND CPF LIKE :cpf"), "cpf", edtCPF->text());
    if (!edtUsuario->text().isEmpty()) comeca(QStringLiteral(" AND Usuario LIKE :usuario"), "usuario", edtUsuario->text());
    // Numero is an integer, so it is cast to text for the prefix match.
    if (!edtNumero->text().isEmpty())
        comeca(QStringLiteral(" AND CAST(Numero AS VARCHAR(20)) LIKE :numero"), "numero", edtNumero->text());
    // Records without a unit, null or empty, are kept in the result whatever unit is searched. The
    // parentheses stop the OR from undoing the other conditions.
    if (!edtUnidadePesq->text().isEmpty())
        comeca(QStringLiteral(" AND (Unidade LIKE :unidade OR COALESCE(Unidade, '') = '')"), "unidade", edtUnidadePesq->text());
    if (cbRestricao->currentIndex() == 0) sql += QStringLiteral(" AND Valida = 1");
    else if (cbRestricao->currentIndex() == 1) sql += QStringLiteral(" AND Valida = 0");
    const char* const ordens[] = {" ORDER BY Numero", " ORDER BY CPF", " ORDER BY Usuario"};
    // The clamp keeps the index inside the array: a combo with nothing selected gives -1, which
    // becomes 0 and sorts by Numero.
    sql += QString::fromLatin1(ordens[qBound(0, indiceB->currentIndex(), 2)]);
    // The set of parameters changes with the filters in use, so those of the previous search are
    // cleared before the new SQL and values are set.
    qryRestric->close();
    qryRestric->clearParams();
    qryRestric->setSql(sql);
    for (auto it = p.begin(); it != p.end(); ++it) qryRestric->setParam(it.key(), it.value());
    qryRestric->open();
    m_pesquisou = true;
    ajustaBotoes();
}

// Loads what no binding covers for the current row: the area boxes, the two activation buttons and
// the right to edit.
void TForm_Restric::aoMudarLinha()
{
    // During an edit the boxes hold ticks not yet in Status. Reloading them here would lose those
    // ticks before antesGravar reads them.
    if (qryRestric->isEditing()) return;
    const bool temLinha = qryRestric->isActive() && !qryRestric->isEmpty();
    // Without a row the status is taken as empty. value(i) gives false for positions past the end
    // of the returned list, so a short list leaves the remaining boxes clear.
    const QList<bool> marcadas = areasDoStatus(temLinha ? qryRestric->value(QStringLiteral("Status")).toString() : QString());
    for (int i = 0; i < areas.size(); ++i) areas[i]->setChecked(marcadas.value(i));
    const bool valida = temLinha && qryRestric->value(QStringLiteral("Valida")).toInt() != 0;
    BtnDesativar->setEnabled(temLinha && valida);
    BtnAtivar->setEnabled(temLinha && !valida);
    // Only the user recorded in the row may change it here; for others the whole panel is
    // disabled. Deactivating and activating use buttons outside the panel and have their own
    // checks.
    pnlRegistro->setEnabled(temLinha && qryRestric->value(QStringLiteral("Usuario")).toString() == core::session().userCode);
    ajustaBotoes();
}

// Sets the buttons from the state of the record set. It runs on each state change and at the end
// of aoMudarLinha and btnProcuraClick.
void TForm_Restric::ajustaBotoes()
{
    const bool editando = qryRestric->isEditing();
    const bool navegando = qryRestric->isActive() && !editando;
    BtnOk->setEnabled(true);
    BtnGravar->setEnabled(editando);
    BtnCancela->setEnabled(editando);
    BtnApagar->setEnabled(navegando && !qryRestric->isEmpty());
    // Deactivating starts and saves an edit of its own, so it is blocked while another is open.
    // With an open set and no edit the button is left alone, because its value then depends on
    // Valida and comes from aoMudarLinha.
    if (editando) BtnDesativar->setEnabled(false);
    else if (!qryRestric->isActive()) BtnDesativar->setEnabled(true);
    BtnInserir->setEnabled(!editando);
    navegador->setEnabled(!editando);
    if (editando) pnlRegistro->setEnabled(true);
}

void TForm_Restric::BtnInserirClick()
{
    // A row can only be appended to an open set, so the active restrictions are opened when
    // nothing has been loaded yet.
    if (!qryRestric->isActive()) {
        qryRestric->setSql(QStringLiteral("SELECT * FROM Rirod_Restric Restric WHERE Valida = 1"));
        qryRestric->open();
    }
    pnlRegistro->setEnabled(true);
    PageControl1->setCurrentIndex(1);
    qryRestric->append();
    // The boxes have no field binding, so the ticks of the previous row would otherwise be saved
    // into the new one.
    for (QCheckBox* c : areas) c->setChecked(false);
    DBEditCPF->setFocus();
}

// Returns false only when a record is being edited and its code is refused. While browsing the
// field just shows the stored value, so leaving it is always accepted.
bool TForm_Restric::DBEditCPFExit()
{
    if (!qryRestric->isEditing()) return true;
    return codigoParteValido(DBEditCPF->text());
}

// Splits the picked text into code and name. The record set must already be in edit, which both
// callers ensure. The name goes only to the label, since Cli_ext is a lookup and not a stored
// value.
void TForm_Restric::preencheDaPesquisa(const QString& resultado)
{
    const QPair<QString, QString> cn = SeparaCodigoNome(resultado);
    qryRestric->setValue(QStringLiteral("CPF"), cn.first);
    lblNome->setText(cn.second);
}

void TForm_Restric::SBClienteClick()
{
    if (!qryRestric->isEditing()) qryRestric->edit();
    preencheDaPesquisa(ui_common::escolheCodigo(QStringLiteral("PesquisaCliente"), DBEditCPF->text()));
}

void TForm_Restric::SBFornecedorClick()
{
    if (!qryRestric->isEditing()) qryRestric->edit();
    preencheDaPesquisa(ui_common::escolheCodigo(QStringLiteral("IniciaforPesquisa"), DBEditCPF->text()));
}

// Starts the edit before ticking: the ticks reach Status only through a post, and Gravar is
// enabled only while editing.
void TForm_Restric::BtnTodasClick()
{
    if (!qryRestric->isEditing()) qryRestric->edit();
    for (QCheckBox* c : areas) c->setChecked(true);
}

// Adds the typed note to the existing text and leaves the record in edit, so it is stored only
// when the user saves.
void TForm_Restric::BtnInsereClick()
{
    if (!qryRestric->isEditing()) qryRestric->edit();
    const QString digitado = ui_common::observacaoDigitada(this, nullptr);
    qryRestric->setValue(QStringLiteral("TExto"),
                         acrescentaLinha(qryRestric->value(QStringLiteral("TExto")).toString(), TipoLinha::Nota, agora(),
                                         core::session().userCode, digitado));
}

// Last step before each post. Throwing Abort after the message stops the save with the record
// still being edited. The text is checked first, so no number is read for a record that will be
// refused.
void TForm_Restric::antesGravar(db::RecordSet& rs)
{
    if (rs.value(QStringLiteral("TExto")).toString().trimmed().isEmpty()) {
        ui::error(QStringLiteral("É Preciso preencher a Informação/restrição."));
        throw ui::Abort();
    }
    // The number is read at post time, not when the row is created, so a repeated save picks up a
    // fresh one. Existing rows keep theirs.
    if (rs.state() == db::DataSetState::Insert) rs.setValue(QStringLiteral("Numero"), proximoNumero(core::database()));
    // The flags are collected in the order of the areas list, the same order aoMudarLinha uses to
    // read Status back.
    QList<bool> marcadas;
    for (QCheckBox* c : areas) marcadas << c->isChecked();
    rs.setValue(QStringLiteral("Status"), montaStatus(marcadas));
}

// Saves the current edit or throws ui::Abort, so the callers can put their next step after it
// without testing a result.
void TForm_Restric::grava()
{
    // A number taken by another user between the read and the insert is
    // refused by the unique index; the save is tried again with the next one.
    const bool gravou = core::SalvaRenumerando(
        *qryRestric, kTabela, [this] { return qryRestric->state() == db::DataSetState::Insert; }, {},
        [this](const std::exception& e) { ui::reportException(this, e); });
    if (!gravou) throw ui::Abort();
}

void TForm_Restric::BtnGravarClick()
{
    if (qryRestric->isEditing()) grava();
}

void TForm_Restric::BtnOkClick()
{
    // When the save fails, the exception leaves this method here and the window stays open with
    // the edit intact.
    if (qryRestric->isEditing()) grava();
    // Inside an MDI area the window to close is the QMdiSubWindow frame around the form; anywhere
    // else the form closes itself.
    if (auto* janela = parentWidget(); janela && janela->inherits("QMdiSubWindow")) janela->close();
    else close();
}

void TForm_Restric::BtnCancelaClick()
{
    qryRestric->cancel();
    // Cancelling restores the fields but not the unbound area boxes, so they are loaded again from
    // the stored Status.
    aoMudarLinha();
}

void TForm_Restric::BtnApagarClick()
{
    // The access right is tested before the question, so a user without it is never asked to
    // confirm.
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::RestricaoApagar))) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    core::ApagaDataSet(*qryRestric);
}

// Marks the restriction as inactive and adds a line with the time, the user and the typed reason.
// Whether the user may do so is decided by podeDesativar from the row's Desativar letter, its
// areas and its owner.
void TForm_Restric::BtnDesativarClick()
{
    if (!qryRestric->isActive() || qryRestric->isEmpty()) return;
    if (!podeDesativar(qryRestric->value(QStringLiteral("Desativar")).toString(),
                       qryRestric->value(QStringLiteral("Status")).toString(),
                       qryRestric->value(QStringLiteral("Usuario")).toString(), core::session().userCode))
        return;
    // The reason is asked for before edit() is called, so backing out of the dialog leaves the row
    // untouched and not in edit.
    bool confirmado = false;
    const QString digitado = ui_common::observacaoDigitada(this, &confirmado);
    if (!confirmado) return;
    qryRestric->edit();
    qryRestric->setValue(QStringLiteral("TExto"),
                         acrescentaLinha(qryRestric->value(QStringLiteral("TExto")).toString(), TipoLinha::Desativacao,
                                         agora(), core::session().userCode, digitado));
    qryRestric->setValue(QStringLiteral("Valida"), 0);
    // The post also rebuilds Status from the area boxes. They still match the row, because
    // aoMudarLinha loaded them while it was being browsed.
    grava();
    // Valida is now 0, so this turns Desativar off and Ativar on.
    aoMudarLinha();
}

// Makes the restriction active again for users with the access right. It updates the row directly
// by Numero, so antesGravar does not run and Status stays as stored; only Valida and TExto change.
void TForm_Restric::BtnAtivarClick()
{
    if (!qryRestric->isActive() || qryRestric->isEmpty()) return;
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::RestricaoAtivar))) return;
    bool confirmado = false;
    const QString digitado = ui_common::observacaoDigitada(this, &confirmado);
    if (!confirmado) return;
    const QString texto = acrescentaLinha(qryRestric->value(QStringLiteral("TExto")).toString(), TipoLinha::Ativacao,
                                          agora(), core::session().userCode, digitado);
    // On an error the method returns before touching the record set, so the screen keeps showing
    // the row as inactive.
    try {
        core::database().exec(QStringLiteral("UPDATE Rirod_Restric SET Valida = :valida, TExto = :texto WHERE Numero = :numero"),
                              {{QStringLiteral("valida"), 1},
                               {QStringLiteral("texto"), texto},
                               {QStringLiteral("numero"), qryRestric->value(QStringLiteral("Numero"))}});
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro interno no Sistema!\rErro: ") + ui::exceptionText(e));
        return;
    }
    // The table was changed behind the record set. cancel() ends any open edit, refresh() reads
    // the new values, and aoMudarLinha then swaps the two activation buttons.
    qryRestric->cancel();
    qryRestric->refresh();
    aoMudarLinha();
}

// Clears the unit and saves at once, together with any other change pending in the same edit. A
// row whose unit is already empty is left alone, which avoids a needless save.
void TForm_Restric::SBLimpaUnidadeClick()
{
    if (!qryRestric->isActive() || qryRestric->isEmpty()) return;
    if (qryRestric->value(QStringLiteral("Unidade")).toString().isEmpty()) return;
    if (!qryRestric->isEditing()) qryRestric->edit();
    // Stored as null; the unit filter of btnProcuraClick treats null like an empty text, so the
    // record then appears in the search of any unit.
    qryRestric->setValue(QStringLiteral("Unidade"), QVariant());
    grava();
}

void TForm_Restric::SBLimpaUnidadePesqClick() { edtUnidadePesq->clear(); }

// Lists the rows of the current search, not the whole table. Each column gives a title, a field
// name and a width; the widths add up to 190 (18 + 25 + 35 + 92 + 20), so widening one means
// taking from another to keep the total.
std::unique_ptr<report::BandedReport> TForm_Restric::relatorio() const
{
    return shell::listagemCadastro(QStringLiteral("Listagem de Restrições"),
                                   {{QStringLiteral("Número"), QStringLiteral("Numero"), 18},
                                    {QStringLiteral("Usuário"), QStringLiteral("Usuario"), 25},
                                    {QStringLiteral("CPF/CGC"), QStringLiteral("CPF"), 35},
                                    {QStringLiteral("Razão"), QStringLiteral("Cli_ext"), 92},
                                    {QStringLiteral("Ativa"), QStringLiteral("Ativa"), 20}},
                                   *qryRestric);
}

} // namespace lavrix::catalogues
