/*
 * Shows a modal dialog in which the user picks one or more access profiles, either at login or
 * later to switch. Control enters through the two free functions at the end, which set up the
 * dialog and block in exec. The first show loads the profiles, and a button handler then writes
 * the choice into the shared core session. The podeFechar flag gates closing: closeEvent and
 * reject refuse until a handler has set it. Closing then hands the session's profile ids to the
 * data module and reloads the security rules, so handlers must update the session before they
 * close.
 */
#include "shell/security/profiles/tfrm_perfil_selecionar.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/login/connectionchoice.h"
#include "shell/login/programinfo.h"
#include "shell/security/profiles/perfilregras.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/regrasseguranca.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

// Null is tested first because toInt() would turn it into 0 and label a profile without a rule
// kind as "Clientes da Lista". Values other than 0 and 1 give an empty text as well.
QString textoRegra(const QVariant& excecao)
{
    if (excecao.isNull()) return {};
    switch (excecao.toInt()) {
    case 0: return s("Clientes da Lista");
    case 1: return s("Exceto  Clientes da Lista");
    default: return {};
    }
}

} // namespace

// Window caption without the profile suffix. Btn_SelecionarClick uses it as the base when
// switching, and Btn_AdminClick uses it as the whole title.
QString TFrm_Perfil_Selecionar::legendaSemPerfil()
{
    return s("Sistema de Controle - ") + productName() + s("  V ") + programVersion() + s("  Usuário: ")
           + core::session().userCode + s("  DB-") + connectionChoice().target;
}

TFrm_Perfil_Selecionar::TFrm_Perfil_Selecionar(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_Perfil_Selecionar"));
    setWindowTitle(s("Perfil - Selecionar"));
    // Both callers create the dialog on the stack, so Qt must not delete it when it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(640, 420);

    // Lists the active profiles linked to the user whose Codigo equals :cod. FormShow fills that
    // parameter, so the query stays closed during construction.
    qryPerfil = new db::RecordSet(core::database(),
                                  s("SELECT R.id, R.codigo, R.descricao, U.id_usuario, R.regra_excecao "
                                    "FROM Rirod_Perfil_Regra R "
                                    "JOIN Rirod_Perfil_Regra_Usuario U ON U.id_perfil_regra = R.id "
                                    "JOIN Rirod_Sistema S ON S.id_usuario = U.id_usuario "
                                    "WHERE R.inativo = 0 AND S.Codigo = :cod ORDER BY R.descricao"),
                                  this);
    qryPerfil->setObjectName(s("qryPerfil"));
    qryPerfil->setReadOnly(true);
    // The grid's "Regra" column is computed for each record from regra_excecao and is not part of
    // the SELECT; grdPerfilDblClick also reads it for the heading.
    qryPerfil->addCalculatedField(s("Regra"), db::ColumnType::Text,
                                  [](const db::RecordView& r) { return textoRegra(r.value(s("regra_excecao"))); });
    // Clients linked to one profile, opened by grdPerfilDblClick with :idregra. Nome falls back to
    // Razao when the client's name is null or empty.
    qryClientes = new db::RecordSet(core::database(),
                                    s("SELECT RC.id, CASE WHEN COALESCE(C.Nome, '') = '' THEN C.Razao ELSE C.Nome END AS Nome, "
                                      "C.Codigo, RC.data_criacao, RC.usuario, RC.id_cliente, RC.id_perfil_regra "
                                      "FROM Rirod_Perfil_Regra_Cliente RC JOIN Rirod_CliFor C ON C.id_cliente = RC.id_cliente "
                                      "WHERE RC.id_perfil_regra = :idregra ORDER BY C.Codigo"),
                                    this);
    qryClientes->setObjectName(s("qryClientes"));
    qryClientes->setReadOnly(true);

    auto* raiz = new QVBoxLayout(this);
    lblTitulo = new QLabel(s("Selecionar Regra de Perfil"), this);
    lblTitulo->setObjectName(s("lblTitulo"));
    QFont f = lblTitulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    lblTitulo->setFont(f);
    // Sends the label's mouse events to eventFilter, which uses them to drag the window.
    lblTitulo->installEventFilter(this);
    raiz->addWidget(lblTitulo);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    raiz->addWidget(PageControl1, 1);

    Tbs_Lista = new QWidget;
    Tbs_Lista->setObjectName(s("Tbs_Lista"));
    auto* ll = new QVBoxLayout(Tbs_Lista);
    grdPerfil = new ui_common::Grid(Tbs_Lista);
    grdPerfil->setObjectName(s("grdPerfil"));
    ui_common::bindGrid(grdPerfil, qryPerfil,
                        {{s("id"), s("Id"), 45},
                         {s("codigo"), s("Código"), 100},
                         {s("descricao"), s("Descrição"), 200},
                         {s("Regra"), s("Regra"), 150},
                         {s("regra_excecao"), s("Tipo Regra"), 75}});
    ll->addWidget(grdPerfil, 1);
    auto* bl = new QHBoxLayout;
    Btn_Selecionar = ui_common::botao(Tbs_Lista, "Btn_Selecionar", s("Entrar"));
    Btn_Finalizar = ui_common::botao(Tbs_Lista, "Btn_Finalizar", s("Sair"));
    Btn_Admin = ui_common::botao(Tbs_Lista, "Btn_Admin", s("Administrador"));
    bl->addStretch(1);
    for (QPushButton* b : {Btn_Selecionar, Btn_Admin, Btn_Finalizar}) bl->addWidget(b);
    ll->addLayout(bl);
    PageControl1->addTab(Tbs_Lista, s("Perfis"));

    Tbs_ListaClientes = new QWidget;
    Tbs_ListaClientes->setObjectName(s("Tbs_ListaClientes"));
    auto* lc = new QVBoxLayout(Tbs_ListaClientes);
    Lbl_Nome_Regra = new QLabel(Tbs_ListaClientes);
    Lbl_Nome_Regra->setObjectName(s("Lbl_Nome_Regra"));
    lc->addWidget(Lbl_Nome_Regra);
    grdClientes = new ui_common::Grid(Tbs_ListaClientes);
    grdClientes->setObjectName(s("grdClientes"));
    ui_common::bindGrid(grdClientes, qryClientes,
                        {{s("id"), s("Id"), 50}, {s("Codigo"), s("Código"), 100}, {s("Nome"), s("Nome"), 320}});
    lc->addWidget(grdClientes, 1);
    auto* vl = new QHBoxLayout;
    Btn_Voltar = ui_common::botao(Tbs_ListaClientes, "Btn_Voltar", s("Voltar"));
    vl->addStretch(1);
    vl->addWidget(Btn_Voltar);
    lc->addLayout(vl);
    // Hidden at creation: shown in place of the list by a double click.
    Tbs_ListaClientes->setParent(PageControl1);
    Tbs_ListaClientes->hide();

    ui::conecta(Btn_Selecionar, &QPushButton::clicked, this, [this] { Btn_SelecionarClick(); });
    ui::conecta(Btn_Finalizar, &QPushButton::clicked, this, [this] { Btn_FinalizarClick(); });
    ui::conecta(Btn_Admin, &QPushButton::clicked, this, [this] { Btn_AdminClick(); });
    ui::conecta(Btn_Voltar, &QPushButton::clicked, this, [this] { Btn_VoltarClick(); });
    ui::conecta(grdPerfil->view(), &QTreeView::doubleClicked, this, [this] { grdPerfilDblClick(); });
    ui_common::AplicaRegrasTela(this);
}

// A show event can arrive more than once in a widget's life; m_mostrado lets only the first one
// run FormShow, so the list is not reloaded and the user's selection is kept.
void TFrm_Perfil_Selecionar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    ui::executa(this, [this] { FormShow(); });
}

void TFrm_Perfil_Selecionar::FormShow()
{
    qryPerfil->close();
    // The record set is closed before the parameter changes and reopened after, so the rows belong
    // to the user now in the session.
    qryPerfil->setParam(s("cod"), core::session().userCode);
    qryPerfil->open();
    // Entering without a profile is offered only to users for whom the PerfilSemRegra check
    // succeeds.
    Btn_Admin->setVisible(core::VerificaAcesso(QString::fromLatin1(core::access::PerfilSemRegra), false));
    ui_common::ConfiguraGrid(grdPerfil);
    ui_common::ConfiguraGrid(grdClientes);
    ui_common::RestauraLayoutGrid(this, grdPerfil);
    // Selection works by whole rows, several at a time. Btn_SelecionarClick depends on this, since
    // selectedRows() returns only rows that are selected across all columns.
    grdPerfil->setCellSelect(false);
    grdPerfil->setMultiSelect(true);
}

// Validates the selection, asks for confirmation and only then changes the session, so each early
// return leaves the previous choice untouched. Example: profiles 4 and 9, both with regra_excecao
// 0, give profileIds "4,9" and profileRuleKind 0.
void TFrm_Perfil_Selecionar::Btn_SelecionarClick()
{
    if (!qryPerfil->isActive()) return;
    // The rows in the order the user chose them.
    QList<int> linhas;
    const auto* gm = grdPerfil->gridModel();
    for (const QModelIndex& i : grdPerfil->view()->selectionModel()->selectedRows()) {
        // The view's row may differ from the record's position, so it is mapped to the source row
        // that valueAt expects.
        const QModelIndex fonte = gm->sourceIndex(i);
        if (fonte.isValid() && !linhas.contains(fonte.row())) linhas << fonte.row();
    }
    if (linhas.isEmpty()) {
        ui::warning(s("Favor selecionar um perfil antes de entrar no sistema !"));
        return;
    }
    QStringList ids, nomes;
    int regra = -1;
    for (int r : linhas) {
        const int excecao = qryPerfil->valueAt(r, s("regra_excecao")).toInt();
        // The first profile sets the rule kind and the rest must match it, because the session
        // holds a single profileRuleKind. Kinds 0 and 1 together stop here with a warning.
        if (ids.isEmpty()) {
            regra = excecao;
        } else if (excecao != regra) {
            ui::warning(s("Não é possível selecionar dois perfis com regras distintas ! "));
            return;
        }
        ids << qryPerfil->valueAt(r, s("id")).toString();
        nomes << qryPerfil->valueAt(r, s("descricao")).toString();
    }
    const QString juntos = nomes.join(QLatin1Char(','));
    const QString pergunta = nomes.size() > 1 ? s("Deseja acessar os sistema com os perfils ") + juntos + s("?")
                                              : s("Deseja acessar o sistema com o perfil ") + juntos + s("?");
    if (!ui::confirm(pergunta, s("Perfil"), ui::PromptKind::Confirmation)) return;

    core::Session& se = core::session();
    se.profileIds = ids.join(QLatin1Char(','));
    se.profileNames = juntos;
    se.profileRuleKind = regra;
    if (janelaPrincipal) {
        // When switching, the title may already end in a " - Perfil(s) ..." suffix, so it is
        // rebuilt from the plain caption; otherwise each switch would append another one. At login
        // the current title is extended as it stands.
        const QString base = reselecao ? legendaSemPerfil() : janelaPrincipal->windowTitle();
        janelaPrincipal->setWindowTitle(base + s(" - Perfil(s) ") + juntos);
    }
    core::GravaSeg(s("Log"), s("Logon"), s("Perfil Selecionado"), se.profileIds, core::TDatam_Ger::IPLocal());
    perfilRegras().CarregaPerfilRegra();
    fecha();
}

// When switching, this only closes the dialog and leaves the session alone. At login it asks
// first, then ends the program through encerra if the caller gave one, or through
// QApplication::exit.
void TFrm_Perfil_Selecionar::Btn_FinalizarClick()
{
    if (reselecao) {
        // The earlier choice stays in force.
        fecha();
        return;
    }
    if (!ui::confirm(s("Deseja realmente sair do sistema ?"), s("Sair"), ui::PromptKind::Warning)) return;
    // Must be set before close(), because closeEvent ignores the request otherwise.
    podeFechar = true;
    if (encerra) encerra();
    else QApplication::exit(0);
    close();
}

void TFrm_Perfil_Selecionar::Btn_AdminClick()
{
    if (!ui::confirm(s("Deseja acessar o sistema sem nenhum perfil selecionado ?"), s("Acesso"), ui::PromptKind::Confirmation))
        return;
    // Working without profiles forgets the earlier choice too, so the
    // component rules reload without profiles (at login the earlier choice
    // may be a previous user's).
    core::Session& se = core::session();
    se.profileIds.clear();
    se.profileNames.clear();
    // -1 stands for no rule kind, beside the 0 and 1 that textoRegra names.
    se.profileRuleKind = -1;
    perfilRegras().Limpa();
    if (janelaPrincipal) janelaPrincipal->setWindowTitle(legendaSemPerfil());
    fecha();
}

// Swaps the profile list for the clients of the current profile. With no linked clients it returns
// before touching the tabs, so the list stays in view.
void TFrm_Perfil_Selecionar::grdPerfilDblClick()
{
    if (!qryPerfil->isActive() || qryPerfil->isEmpty()) return;
    qryClientes->close();
    qryClientes->setParam(s("idregra"), qryPerfil->value(s("id")));
    qryClientes->open();
    if (qryClientes->isEmpty()) {
        ui::information(s("Nenhum cliente localizado !"));
        return;
    }
    Lbl_Nome_Regra->setText(qryPerfil->value(s("descricao")).toString() + s(" / ") + qryPerfil->value(s("Regra")).toString());
    const int i = PageControl1->indexOf(Tbs_Lista);
    // removeTab takes the page out without deleting it, so Btn_VoltarClick can insert the same
    // widget again.
    if (i >= 0) PageControl1->removeTab(i);
    PageControl1->addTab(Tbs_ListaClientes, s("Clientes"));
    PageControl1->setCurrentWidget(Tbs_ListaClientes);
}

// Reverses the swap made by grdPerfilDblClick. The indexOf checks keep a page from being removed
// when absent or inserted twice.
void TFrm_Perfil_Selecionar::Btn_VoltarClick()
{
    const int i = PageControl1->indexOf(Tbs_ListaClientes);
    if (i >= 0) PageControl1->removeTab(i);
    Tbs_ListaClientes->hide();
    if (PageControl1->indexOf(Tbs_Lista) < 0) PageControl1->insertTab(0, Tbs_Lista, s("Perfis"));
    PageControl1->setCurrentWidget(Tbs_Lista);
}

// Common exit for the handlers: it lifts the block in closeEvent and then closes.
void TFrm_Perfil_Selecionar::fecha()
{
    podeFechar = true;
    close();
}

void TFrm_Perfil_Selecionar::closeEvent(QCloseEvent* e)
{
    if (!podeFechar) {
        e->ignore();
        return;
    }
    // The component rules follow the new choice.
    ui::executa(this, [] {
        // Empty parts are skipped so that cleared profileIds gives an empty list and not a list
        // holding one empty id; "4,9" gives two entries. The profiles are set before the rules are
        // reloaded.
        core::datamGer().setPerfis(core::session().profileIds.split(QLatin1Char(','), Qt::SkipEmptyParts));
        ui_common::CarregaRegrasSeguranca(true);
    });
    // The base class calls reject() for a visible dialog, which passes because podeFechar is true
    // by now, and that ends exec().
    QDialog::closeEvent(e);
}

void TFrm_Perfil_Selecionar::reject()
{
    // Escape closes only what a button allowed.
    if (podeFechar) QDialog::reject();
}

bool TFrm_Perfil_Selecionar::eventFilter(QObject* o, QEvent* e)
{
    // Dragging the title moves the window.
    if (o == lblTitulo) {
        if (e->type() == QEvent::MouseButtonPress) {
            // Keeps the distance from the window's corner to the cursor. Pressing at (500,300)
            // with the window at (420,260) stores (80,40); moving to (510,305) then places the
            // window at (430,265).
            m_arraste = static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - frameGeometry().topLeft();
            return true;
        }
        if (e->type() == QEvent::MouseMove && (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton)) {
            move(static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - m_arraste);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Switches profiles while the program is running. With reselecao set, leaving without a choice
// keeps the current profiles, so no encerra callback is needed.
void TrocarPerfilRegraCliente(QWidget* principal)
{
    TFrm_Perfil_Selecionar d(principal);
    ui_common::DesabilitaMinimizar(&d);
    d.reselecao = true;
    d.janelaPrincipal = principal;
    d.exec();
}

// Profile choice at login: reselecao is not set here, so Btn_Finalizar ends the program through
// encerra. The result is read from the session, as exec()'s return value is not used.
void SelecionaPerfilAoEntrar(QWidget* principal, std::function<void()> encerra)
{
    TFrm_Perfil_Selecionar d(principal);
    d.janelaPrincipal = principal;
    d.encerra = std::move(encerra);
    d.exec();
}

} // namespace lavrix::shell
