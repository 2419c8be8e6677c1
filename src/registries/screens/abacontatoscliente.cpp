/*
 * Builds two detail tabs of the client form, contact people and plants, and adds pick and clear
 * buttons to the bank account group. Each tab owns a record set whose hooks put the client's code
 * into a new row and throw ui::Abort when DireitoBaseCliente refuses an edit. abre loads the rows
 * of the form's current client, the bound controls change the current row, and the buttons post,
 * cancel or delete it. A state change of the record set leads to estado, which switches buttons
 * and grid. The bank account part has no record set of its own and writes to the form's Tcliente.
 */
#include "registries/screens/abacontatoscliente.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/data/clientedados.h"
#include "registries/rules/abascliente_regras.h"
#include "registries/rules/ajusteregistros.h"
#include "registries/screens/painelfinanceirocliente.h"
#include "registries/screens/tform_cliente.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {
// The parameter :cliente is bound in AbaPlantasCliente::abre, so the text is the same for
// whichever client is shown.
const QString kSqlPlantas = QStringLiteral("SELECT * FROM Rirod_Plantas WHERE Cliente = :cliente ORDER BY Descricao");
} // namespace

// --- contacts -----------------------------------------------------------------------

AbaContatosCliente::AbaContatosCliente(TForm_cliente* cliente)
    : AbaDetalheCliente(cliente, QStringLiteral("tbsContatos"), QStringLiteral("Lista de contatos"))
{
    // Read once, while the tab is built: it decides between separate address fields and a single
    // address memo, and whether the extra telephone fields exist. A later change of the setting
    // does not rebuild the tab.
    const bool velden = AjusteDosRegistros(core::datamGer().instalacao()).contatoComEndereco;
    qryContatos = new db::RecordSet(this);
    qryContatos->setObjectName(QStringLiteral("qryContatos"));
    qryContatos->setUpdateTable(QStringLiteral("Rirod_Contato_Cli"), {QStringLiteral("I_Cod")});
    qryContatos->setAutoEdit(true);
    // A new contact belongs to the client on the form and starts with Status 0, the value the
    // status box below lists as "Ativo".
    qryContatos->onNewRecord = [this](db::RecordSet& r) {
        r.setValue(QStringLiteral("Cliente"), codigoCliente());
        r.setValue(QStringLiteral("Status"), 0);
    };
    qryContatos->beforePost = [this](db::RecordSet& r) { guardaCliente(r); };
    // With auto edit on, typing in a bound field can start an edit without passing through any
    // button, so the right is checked in this hook too. Abort stops the edit before the record
    // changes state.
    qryContatos->beforeEdit = [](db::RecordSet&) {
        if (!DireitoBaseCliente(true)) throw ui::Abort();
    };

    auto* raiz = new QVBoxLayout(this);
    grdContatos = new ui_common::Grid(this);
    grdContatos->setObjectName(QStringLiteral("grdContatos"));
    ui_common::bindGrid(grdContatos, qryContatos,
                        {{QStringLiteral("Nome"), QStringLiteral("Nome"), 200},
                         {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 180},
                         {QStringLiteral("E_mail"), QStringLiteral("E-mail"), 180},
                         {QStringLiteral("Fone1"), QStringLiteral("Telefone 1"), 100},
                         {QStringLiteral("Fone2"), QStringLiteral("Telefone 2"), 100}});
    // The grid asks for the state each time through this callback instead of holding a copy that
    // could grow stale.
    grdContatos->setStateProvider([this] { return qryContatos->state(); });
    // Inactive contacts stay listed, drawn on silver.
    grdContatos->view()->setItemDelegate(new PintorLinhasCliente(grdContatos, [this](int linha) -> std::optional<ui_common::CellColours> {
        // Reads the row being painted, not the current record; using the current record's Status
        // would give every row the same colour.
        if (qryContatos->valueAt(linha, QStringLiteral("Status")).toInt() == 1)
            return ui_common::CellColours{QColor(0xc0, 0xc0, 0xc0), QColor(Qt::black)};
        return std::nullopt;
    }));
    raiz->addWidget(grdContatos, 1);

    auto* g = new QGridLayout;
    campoAba(g, this, qryContatos, QStringLiteral("edtDescricaoContato"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), 0, 0);
    campoAba(g, this, qryContatos, QStringLiteral("edtNomeContato"), QStringLiteral("Nome"), QStringLiteral("Nome"), 0, 2);
    // Both branches fill grid rows 1 to 4, so the e-mail can follow in row 5 in either case. A
    // field added to one branch must stay within these rows or the rows below have to move.
    if (velden) {
        campoAba(g, this, qryContatos, QStringLiteral("edtLogradouroContato"), QStringLiteral("Endereço"), QStringLiteral("Logradouro"), 1, 0);
        campoAba(g, this, qryContatos, QStringLiteral("edtNumeroContato"), QStringLiteral("Número"), QStringLiteral("Numero"), 1, 2);
        campoAba(g, this, qryContatos, QStringLiteral("edtComplementoContato"), QStringLiteral("Complemento"), QStringLiteral("Complemento"), 2, 0);
        campoAba(g, this, qryContatos, QStringLiteral("edtBairroContato"), QStringLiteral("Bairro"), QStringLiteral("Bairro"), 2, 2);
        campoAba(g, this, qryContatos, QStringLiteral("edtCidadeContato"), QStringLiteral("Cidade"), QStringLiteral("Cidade"), 3, 0);
        campoAba(g, this, qryContatos, QStringLiteral("edtUFContato"), QStringLiteral("UF"), QStringLiteral("UF"), 3, 2);
        campoAba(g, this, qryContatos, QStringLiteral("edtCEPContato"), QStringLiteral("CEP"), QStringLiteral("CEP"), 4, 0);
        campoAba(g, this, qryContatos, QStringLiteral("edtTratamentoContato"), QStringLiteral("Tratamento"), QStringLiteral("FormaTratamento"), 4, 2);
    } else {
        rotuloAba(g, this, QStringLiteral("memEnderecoContato"), QStringLiteral("Endereço"), 1, 0);
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(QStringLiteral("memEnderecoContato"));
        m->setMaximumHeight(60);
        db::bindMemo(m, qryContatos, QStringLiteral("Endereco"));
        // Starts at row 1, column 1 and covers four rows and three columns, the same area the
        // separate address fields take in the other branch.
        g->addWidget(m, 1, 1, 4, 3);
    }
    campoAba(g, this, qryContatos, QStringLiteral("edtEmailContato"), QStringLiteral("E-mail"), QStringLiteral("E_mail"), 5, 0);
    campoAba(g, this, qryContatos, QStringLiteral("edtAniversarioContato"), QStringLiteral("Data Aniversário"), QStringLiteral("DATA_NASC"), 5, 2);
    campoAba(g, this, qryContatos, QStringLiteral("edtFone1Contato"), QStringLiteral("Telefone 1"), QStringLiteral("Fone1"), 6, 0);
    campoAba(g, this, qryContatos, QStringLiteral("edtFone2Contato"), QStringLiteral("Telefone 2"), QStringLiteral("Fone2"), 6, 2);
    // These fields share their rows with the common ones: the password goes to row 8, column 2,
    // beside the fax in column 0, which is present in both layouts.
    if (velden) {
        campoAba(g, this, qryContatos, QStringLiteral("edtFone3Contato"), QStringLiteral("Telefone 3"), QStringLiteral("Fone3"), 7, 0);
        campoAba(g, this, qryContatos, QStringLiteral("edtFone4Contato"), QStringLiteral("Telefone 4"), QStringLiteral("Fone4"), 7, 2);
        campoAba(g, this, qryContatos, QStringLiteral("edtSenhaFoneContato"), QStringLiteral("Senha para Ligações"), QStringLiteral("SenhaFone"), 8, 2);
    }
    campoAba(g, this, qryContatos, QStringLiteral("edtFaxContato"), QStringLiteral("Fax"), QStringLiteral("Fax"), 8, 0);
    rotuloAba(g, this, QStringLiteral("cbxStatusContato"), QStringLiteral("Status"), 9, 0);
    auto* status = new QComboBox(this);
    status->setObjectName(QStringLiteral("cbxStatusContato"));
    // The number beside each text is the item's data: 0 for active and 1 for inactive. The
    // delegate above tests for the same 1, so the two must change together.
    status->addItem(QStringLiteral("Ativo"), 0);
    status->addItem(QStringLiteral("Inativo"), 1);
    db::bindComboBox(status, qryContatos, QStringLiteral("Status"));
    g->addWidget(status, 9, 1);
    raiz->addLayout(g);

    auto* b = new QHBoxLayout;
    btnInserir = botao(b, "btnInserirContato", QStringLiteral("Inserir"), [this] { insere(); });
    btnGravar = botao(b, "btnGravarContato", QStringLiteral("Gravar"), [this] { grava(); });
    btnCancelar = botao(b, "btnCancelarContato", QStringLiteral("Cancelar"), [this] { cancela(); });
    btnApagar = botao(b, "btnApagarContato", QStringLiteral("Apagar"), [this] { apaga(); });
    b->addStretch(1);
    raiz->addLayout(b);
    // Connected only after the four buttons and the grid exist, because estado uses their pointers
    // without testing them. The direct call that follows sets the first state, as no change has
    // been signalled yet.
    connect(qryContatos, &db::RecordSet::stateChanged, this, [this] { estado(); });
    estado();
    ui_common::AplicaRegrasTela(this);
}

// Runs the contact query again for the client now on the form, then refreshes the buttons, because
// whether the list is empty decides if "Apagar" is available.
void AbaContatosCliente::abre()
{
    reabreLista(qryContatos, ComandoContatosCliFor(), {{QStringLiteral("cliente"), codigoCliente()}});
    estado();
}

// The record set has no insert hook for the right, so it is checked here, followed by the rule
// that depends on the installation and the form's mode. The list is opened before append because a
// closed record set has nothing to append to.
void AbaContatosCliente::insere()
{
    if (!temCliente()) return;
    if (!DireitoBaseCliente(true)) return;
    if (!DireitoInserirAbaCliente(core::datamGer().instalacao(), formCliente()->modo())) return;
    if (!aberta()) abre();
    qryContatos->append();
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("edtDescricaoContato"))) e->setFocus();
}

// Outside an edit or insertion this does nothing. Saving goes through GravaDataSet, and the record
// set's beforePost hook still calls guardaCliente for the row.
void AbaContatosCliente::grava()
{
    if (!temCliente() || !DireitoBaseCliente(true)) return;
    if (!qryContatos->isEditing()) return;
    core::GravaDataSet(*qryContatos, QStringLiteral("Rirod_Contato_Cli"));
}

// Asks for no right, unlike the other actions: giving up a pending change writes nothing to the
// table.
void AbaContatosCliente::cancela()
{
    if (temCliente() && qryContatos->isEditing()) qryContatos->cancel();
}

// The question comes after the checks, so the user is not asked to confirm a deletion that could
// not take place, such as one on an empty list.
void AbaContatosCliente::apaga()
{
    if (!temCliente() || !DireitoBaseCliente(true)) return;
    if (!qryContatos->isActive() || qryContatos->isEmpty()) return;
    if (!ui::confirm(QStringLiteral("Apagar este contato?"))) return;
    core::ApagaDataSet(*qryContatos);
}

// While a contact is being edited only "Gravar" and "Cancelar" apply, and the grid is disabled so
// that a click cannot move to another row in the middle of the change. "Apagar" also needs at
// least one row.
void AbaContatosCliente::estado()
{
    const bool ativa = qryContatos->isActive();
    const bool editando = qryContatos->isEditing();
    btnGravar->setEnabled(ativa && editando);
    btnCancelar->setEnabled(ativa && editando);
    btnApagar->setEnabled(ativa && !editando && !qryContatos->isEmpty());
    grdContatos->setEnabled(!editando);
}

// --- plants -------------------------------------------------------------------------

AbaPlantasCliente::AbaPlantasCliente(TForm_cliente* cliente)
    : AbaDetalheCliente(cliente, QStringLiteral("tbsPlantas"), QStringLiteral("Plantas / Unidade"))
{
    qryPlantas = new db::RecordSet(this);
    qryPlantas->setObjectName(QStringLiteral("qryPlantas"));
    qryPlantas->setUpdateTable(QStringLiteral("Rirod_Plantas"), {QStringLiteral("Id_Planta")});
    qryPlantas->setAutoEdit(true);
    // The navigator works on this record set directly, so the right is checked in the hook and not
    // only in the buttons' handlers. Abort ends the insertion before a row is added.
    qryPlantas->beforeInsert = [](db::RecordSet&) {
        if (!DireitoBaseCliente(true)) throw ui::Abort();
    };
    qryPlantas->beforeEdit = qryPlantas->beforeInsert;
    qryPlantas->onNewRecord = [this](db::RecordSet& r) { r.setValue(QStringLiteral("Cliente"), codigoCliente()); };
    // The right is tested again at posting time, since it was last tested when the edit began.
    // Only then does guardaCliente see the row.
    qryPlantas->beforePost = [this](db::RecordSet& r) {
        if (!DireitoBaseCliente(true)) throw ui::Abort();
        guardaCliente(r);
    };

    auto* raiz = new QVBoxLayout(this);
    auto* nav = new QHBoxLayout;
    nav->addWidget(ui_common::criaNavegador(this, qryPlantas, QStringLiteral("navPlantas")));
    // One button of the bar: its object name, its caption as UTF-8 text and its action. estado
    // finds the buttons by these object names, so renaming one here means renaming it there.
    struct Acao {
        const char* nome;
        const char* texto;
        std::function<void()> f;
    };
    // The actions capture only the tab itself and nothing of this local array, which is gone once
    // the constructor ends.
    const Acao acoes[] = {
        {"nbInsertPlanta", "+", [this] {
             if (!temCliente()) return;
             if (!aberta()) abre();
             qryPlantas->append();
         }},
        {"nbDeletePlanta", "-", [this] {
             // A row in the middle of an edit is not deleted; the user saves or cancels first.
             if (!aberta() || qryPlantas->isEmpty() || qryPlantas->isEditing()) return;
             if (!DireitoBaseCliente(true)) return;
             if (ui::confirm(QStringLiteral("Apagar este registro?"))) core::ApagaDataSet(*qryPlantas);
         }},
        {"nbEditPlanta", "Editar", [this] {
             // No right is tested here because edit() runs the beforeEdit hook, which does it.
             if (aberta() && !qryPlantas->isEmpty() && !qryPlantas->isEditing()) qryPlantas->edit();
         }},
        {"nbPostPlanta", "Gravar", [this] {
             if (qryPlantas->isEditing()) core::GravaDataSet(*qryPlantas, QStringLiteral("Rirod_Plantas"));
         }},
        {"nbCancelPlanta", "Cancelar", [this] {
             if (qryPlantas->isEditing()) qryPlantas->cancel();
         }},
    };
    for (const Acao& a : acoes) botao(nav, a.nome, QString::fromUtf8(a.texto), a.f);
    nav->addStretch(1);
    raiz->addLayout(nav);
    grdPlantas = new ui_common::Grid(this);
    grdPlantas->setObjectName(QStringLiteral("grdPlantas"));
    ui_common::bindGrid(grdPlantas, qryPlantas, {{QStringLiteral("Descricao"), QStringLiteral("Descrição"), 420}});
    grdPlantas->setStateProvider([this] { return qryPlantas->state(); });
    raiz->addWidget(grdPlantas, 1);
    auto* g = new QGridLayout;
    campoAba(g, this, qryPlantas, QStringLiteral("edtDescricaoPlanta"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), 0, 0);
    raiz->addLayout(g);
    connect(qryPlantas, &db::RecordSet::stateChanged, this, [this] { estado(); });
    estado();
    ui_common::AplicaRegrasTela(this);
}

// Loads the plants of the client now on the form; insertion calls it when the list is still
// closed.
void AbaPlantasCliente::abre()
{
    reabreLista(qryPlantas, kSqlPlantas, {{QStringLiteral("cliente"), codigoCliente()}});
    estado();
}

// The buttons have no member pointers and are looked up by name, and a name that is not found is
// passed over. Whether the list is open plays no part here: the handlers test that themselves, and
// "+" opens a closed list.
void AbaPlantasCliente::estado()
{
    const bool editando = qryPlantas->isEditing();
    for (const char* n : {"nbPostPlanta", "nbCancelPlanta"})
        if (auto* b = findChild<QPushButton*>(QLatin1String(n))) b->setEnabled(editando);
    for (const char* n : {"nbInsertPlanta", "nbEditPlanta", "nbDeletePlanta"})
        if (auto* b = findChild<QPushButton*>(QLatin1String(n))) b->setEnabled(!editando);
    grdPlantas->setEnabled(!editando);
}

// --- bank account -------------------------------------------------------------------

void criaContaBancariaCliente(TForm_cliente* t)
{
    QGroupBox* gb = t->complementos->gbContaBancaria;
    auto* g = qobject_cast<QGridLayout*>(gb->layout());
    // The new controls take columns 2 to 4 of the group's first row, which only a grid layout has.
    // With any other layout the group stays as it is.
    if (!g) return;
    auto* escolhe = new QPushButton(QStringLiteral("..."), gb);
    escolhe->setObjectName(QStringLiteral("btnContaBancaria"));
    escolhe->setToolTip(QStringLiteral("Procura conta bancária"));
    escolhe->setFixedWidth(30);
    auto* limpa = new QPushButton(QStringLiteral("X"), gb);
    limpa->setObjectName(QStringLiteral("btnLimpaContaBancaria"));
    limpa->setToolTip(QStringLiteral("Apaga conta bancária"));
    limpa->setFixedWidth(30);
    auto* descricao = new QLabel(gb);
    descricao->setObjectName(QStringLiteral("lblDescContaBancaria"));
    g->addWidget(escolhe, 0, 2);
    g->addWidget(limpa, 0, 3);
    g->addWidget(descricao, 0, 4);
    // The description takes the spare width, so the two narrow buttons stay beside the account.
    g->setColumnStretch(4, 1);
    // Shows the description that belongs to the account code. With no client record or a blank
    // code the label is emptied, so it never keeps the text of the client shown before.
    const auto mostra = [t, descricao] {
        const QString conta = t->Tcliente->isActive() && !t->Tcliente->isEmpty()
                                  ? t->Tcliente->value(QStringLiteral("ContaBancaria")).toString().trimmed()
                                  : QString();
        descricao->setText(conta.isEmpty() ? QString() : core::BuscaDescricao(conta, 14));
    };
    // Makes the client record ready for a change and tells whether there is one. A record already
    // in edit is left as it is, so earlier unsaved changes stay pending together with the account.
    const auto emEdicao = [t] {
        if (!t->Tcliente->isActive() || t->Tcliente->isEmpty()) return false;
        if (!t->Tcliente->isEditing()) t->Tcliente->edit();
        return true;
    };
    // The helper lambdas are captured by value because the click comes long after this function
    // has returned and its local variables are gone.
    ui::conecta(escolhe, &QPushButton::clicked, t, [t, emEdicao, mostra] {
        if (!emEdicao()) return;
        const QString atual = t->Tcliente->value(QStringLiteral("ContaBancaria")).toString();
        const QString escolhida = ui_common::escolheCodigo(QStringLiteral("IniciaBan"), atual);
        // Choosing the code already stored writes nothing to the field; the label is refreshed
        // either way.
        if (escolhida != atual) t->Tcliente->setValue(QStringLiteral("ContaBancaria"), escolhida);
        mostra();
    });
    ui::conecta(limpa, &QPushButton::clicked, t, [t, emEdicao, mostra] {
        if (!emEdicao()) return;
        t->Tcliente->setValue(QStringLiteral("ContaBancaria"), QString(QLatin1String("")));
        mostra();
    });
    // The label is the context object of both connections, so they end with it and mostra is not
    // called for a label already destroyed.
    QObject::connect(t->PageControl1, &QTabWidget::currentChanged, descricao, [mostra] { mostra(); });
    QObject::connect(t, &TForm_cliente::clienteAtualMudou, descricao, [mostra] { mostra(); });
}

} // namespace lavrix::registries
