/*
 * Connects the shell to the rest of the program: one function fills the registries for rules,
 * pickers and screens, another gives the main menu's commands their handlers, and a third switches
 * the permission-editing mode. Screens and pickers are registered as factories, so none of them is
 * built until a registry runs its lambda with a parent. The menu handlers hold the main window by
 * pointer and the menu by reference, so both must outlive the menu's actions. The MDI area is
 * looked up again at each use instead of being stored.
 */
#include "shell/login/shellcommands.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/programflags.h"
#include "core/serviceregistry.h"
#include "core/services/migracaodocumentosged.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrasseguranca.h"
#include "ui_common/regrastela.h"

#include "shell/audit/tform_audit.h"
#include "shell/config/registerconfigscreens.h"
#include "shell/browser/tfrm_site_usuarios.h"
#include "shell/login/greeting.h"
#include "shell/login/tform_trocasenha.h"
#include "shell/login/tfrmcontroleversionamento.h"
#include "shell/security/users/tform_seg.h"
#include "shell/main/arquivoged.h"
#include "shell/main/instalacao.h"
#include "shell/parameters/tform_sistema.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "shell/menu/menucommands.h"
#include "shell/security/profiles/registerprofilerules.h"
#include "shell/security/profiles/tfrm_perfil_selecionar.h"
#include "shell/security/record/registerrecordsecurity.h"
#include "ui_common/pickers/seletoresentrcad.h"
#include "ui_common/pickers/tform_entrada_contato_cliente.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/screenregistry.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <functional>

namespace lavrix::shell {

// The screen factories ignore the request and return a raw pointer built on the parent they
// receive, so a parent that is given owns the new widget. The string keys are what callers use to
// ask for a screen, so renaming one means renaming it wherever it is requested.
void registerShellScreens()
{
    // The logged user's component rules are resolved when the data module opens.
    ui_common::instalaCarregadorRegras();
    // Record-level security: the rule engine and its editor.
    registerRecordSecurity();
    // Profile rules: the session cache, the rule registry and the selection dialog.
    registerProfileRules();
    // The profile and the logo path are read inside the callback, so a header shows the values at
    // the time it is asked for, not those at registration. With no logo path the image stays as
    // FirmHeader created it.
    ui_common::setCabecalhoEmpresa([] {
        const PerfilInstalacao perfil = perfilAtual();
        report::FirmHeader firma;
        firma.name = perfil.RazaoSocial;
        firma.addressLine = enderecoEmpresa(perfil);
        const QString logo = arquivoLogoCliente();
        if (!logo.isEmpty()) firma.logo = QImage(logo);
        return firma;
    });
    // The pickers live for the whole run, under the main window; every
    // screen reaches them through Seletores.
    TMain_Form::registraModulo(QStringLiteral("TForm_entrFin"),
                               [](TMain_Form* main) -> QObject* { return ui_common::criaForm_entrFin(main); });
    TMain_Form::registraModulo(QStringLiteral("TForm_entrcad"),
                               [](TMain_Form* main) -> QObject* { return ui_common::criaForm_entrcad(main); });
    TMain_Form::registraModulo(QStringLiteral("TForm_entrada_Contato_Cliente"), [](TMain_Form* main) -> QObject* {
        return ui_common::criaForm_entrada_Contato_Cliente(main);
    });
    ui_common::instalaSeletores();
    ui_common::registerScreen(QStringLiteral("TForm_trocaSenha"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        // Tag 4 makes the dialog check the old password first and call the logon service with
        // action 2. No user is set here, so the dialog falls back to the user code of the session.
        auto* d = new TForm_trocaSenha(parent);
        d->setTag(4); // the logged user's own change
        return d;
    });
    ui_common::registerScreen(QStringLiteral("TForm_sistema"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_sistema(parent);
    });
    ui_common::registerScreen(QStringLiteral("TForm_seg"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_seg(parent);
    });
    ui_common::registerScreen(QStringLiteral("TForm_Audit"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_Audit(parent);
    });
    ui_common::registerScreen(QStringLiteral("Tfrm_Site_Usuarios"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new Tfrm_Site_Usuarios(parent);
    });
    ui_common::registerScreen(QStringLiteral("TfrmControleVersionamento"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmControleVersionamento(parent);
    });
    registerConfigScreens();
}

// The principal pointer may be null: the flag is still switched and the message shown, but no
// rules are applied and no window is closed.
void AlternaEdicaoComponentes(QWidget* principal, bool aplicaJa)
{
    // The check comes before the flag is touched, so a refused user changes nothing.
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::AdministradorTeste), false)) {
        ui::error(QStringLiteral("Somente para administradores"));
        return;
    }
    // The flag is flipped first and the branch below tests the new state: the first call of a
    // session started with false enables the mode, the next one disables it and closes the window.
    core::ModoEdicaoPermissoes = !core::ModoEdicaoPermissoes;
    if (core::ModoEdicaoPermissoes) {
        ui::showMessage(QStringLiteral("Habilitado. clique com o botão direito sobre o componente que deseja alterar "
                                       "as permissões. Após saia do sistema para que ele volte ao uso normal."));
        // With aplicaJa false the window keeps its present state, and the caller has to apply the
        // rules later.
        if (aplicaJa && principal) ui_common::AplicaRegrasTela(principal);
    } else {
        ui::showMessage(QStringLiteral("Desabilitado. Saindo do sistema para que ele assuma suas funções normais"));
        // The flag is already off at this point. QWidget::close() sends a close event, which the
        // window may still refuse.
        if (principal) principal->close();
    }
}

// The "Janela" menu ends with the open child windows, the active one ticked:
// choosing one brings it forward, so a covered window is always reachable.
static void listaJanelasAbertas(QMenu* janela, const std::function<QMdiArea*()>& area)
{
    if (!janela) return;
    // The list is rebuilt each time the menu is about to show, so titles, order and tick are
    // current without tracking windows as they open and close.
    ui::conecta(janela, &QMenu::aboutToShow, janela, [janela, area] {
        // Earlier entries are recognised by the janelaAberta property, which leaves the fixed
        // items alone. This runs before the early returns below, so old entries disappear even
        // when no child window is left. QMenu::actions() returns its own list, so removing items
        // does not disturb the loop, and deleteLater() puts off the deletion until the event loop
        // runs.
        for (QAction* a : janela->actions())
            if (a->property("janelaAberta").toBool()) {
                janela->removeAction(a);
                a->deleteLater();
            }
        QMdiArea* a = area();
        if (!a) return;
        const QList<QMdiSubWindow*> filhas = a->subWindowList(QMdiArea::CreationOrder);
        if (filhas.isEmpty()) return;
        QAction* separador = janela->addSeparator();
        // The separator carries the same property as the entries; without it, one more separator
        // would stay behind each time the menu opens.
        separador->setProperty("janelaAberta", true);
        int n = 0;
        for (QMdiSubWindow* sub : filhas) {
            // A child window without a title of its own is listed under the title of the widget
            // inside it.
            const QString titulo = sub->windowTitle().isEmpty() && sub->widget() ? sub->widget()->windowTitle()
                                                                                 : sub->windowTitle();
            ++n;
            // Only the first nine entries get a digit as keyboard mnemonic: a third window titled
            // Clientes becomes "&3 Clientes", while a tenth shows just its title.
            QAction* item = janela->addAction(n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(titulo) : titulo);
            item->setObjectName(QStringLiteral("JanelaAberta%1").arg(n));
            item->setProperty("janelaAberta", true);
            item->setCheckable(true);
            item->setChecked(sub == a->activeSubWindow());
            // The child window can be destroyed between the listing and the click; the QPointer is
            // then null and the handler does nothing.
            QPointer<QMdiSubWindow> alvo(sub);
            ui::conecta(item, &QAction::triggered, janela, [alvo, a] {
                if (!alvo) return;
                // Activating a minimized child does not restore it, so it is brought back to
                // normal size first.
                if (alvo->isMinimized()) alvo->showNormal();
                a->setActiveSubWindow(alvo);
                alvo->raise();
            });
        }
    });
}

// Needs a menu that already has its window, because the handlers below take that pointer once and
// keep it.
void installShellCommands(MainMenu& menu)
{
    instalaEstadoMenu(&menu);
    QMainWindow* w = menu.window();
    // The cast gives null when the central widget is no QMdiArea; each window command tests for
    // that and then does nothing.
    auto area = [w] { return qobject_cast<QMdiArea*>(w->centralWidget()); };
    menu.setCustomHandler(QStringLiteral("FileExitItem"), [w] { w->close(); });
    menu.setCustomHandler(QStringLiteral("rocarPerfilCliente1"), [w] { TrocarPerfilRegraCliente(w); });
    // The user switch; the menu item also forgets a lost connection's state.
    if (auto* principal = qobject_cast<TMain_Form*>(w)) {
        // Both user-switch commands need members of TMain_Form, so they are installed only when
        // the window is one.
        menu.setCustomHandler(QStringLiteral("SpeedButton11"), [principal] { principal->SpeedButton11Click(); });
        menu.setCustomHandler(QStringLiteral("TrocarUsuario"), [principal, &menu] {
            principal->ConexaoPerdida = false;
            principal->ReabrirSessao = false;
            // Running the other command by name keeps one path for the switch; the two flags must
            // be cleared before it starts.
            menu.run(QStringLiteral("SpeedButton11"));
        });
    }
    // "&4 Documentos GED": the document store in search mode.
    menu.setCustomHandler(QStringLiteral("N4DocumentosGED1"), [&menu] { AbreDocGed(menu, QString()); });
    // "&D Migração de documentos - GED": the database's document paths (1) or
    // a directory's files (2) brought into the store.
    for (const auto& [comando, modo] : {std::pair{"N1Arquivosdobancodedados1", 1}, std::pair{"N2Arquivosdeumdiretrio1", 2}}) {
        // One body serves both commands, with the mode captured by value for each:
        // N1Arquivosdobancodedados1 passes 1 and N2Arquivosdeumdiretrio1 passes 2. The service is
        // looked up at the click, so it may be registered after this function has run.
        menu.setCustomHandler(QString::fromLatin1(comando), [modo] {
            if (auto* migracao = core::service<core::MigracaoDocumentosGed>()) migracao->MigraDocumentosGED(modo);
            else ui::information(core::notAvailableMessage());
        });
    }
    menu.setCustomHandler(QStringLiteral("HabilitarDesabilitarregradesegurana1"),
                          [w] { AlternaEdicaoComponentes(w, true); });
    listaJanelasAbertas(menu.menu(QStringLiteral("Window1")), area);
    menu.setCustomHandler(QStringLiteral("WindowCascadeItem"), [area] {
        if (auto* a = area()) a->cascadeSubWindows();
    });
    menu.setCustomHandler(QStringLiteral("WindowTileItem"), [area] {
        if (auto* a = area()) a->tileSubWindows();
    });
    // Tiles in the same way as WindowTileItem; to keep the two commands alike, change both.
    menu.setCustomHandler(QStringLiteral("WindowArrangeItem"), [area] {
        if (auto* a = area()) a->tileSubWindows();
    });
    menu.setCustomHandler(QStringLiteral("WindowMinimizeItem"), [area] {
        if (auto* a = area()) {
            const QList<QMdiSubWindow*> subs = a->subWindowList(QMdiArea::CreationOrder);
            // Goes from the newest window to the oldest: children created as A, B, C are minimized
            // as C, B, A. The list was taken beforehand, so activation changes during the loop do
            // not affect it.
            for (auto it = subs.crbegin(); it != subs.crend(); ++it) (*it)->showMinimized();
        }
    });
    menu.setCustomHandler(QStringLiteral("HelpAboutItem"), [w] {
        TAboutBox about(w);
        about.exec();
    });
    menu.setCustomHandler(QStringLiteral("Contratodeuso1"), [w] {
        TFrm_Contrato_Uso_Sistema terms(w);
        // Must be set before exec(), which blocks until the dialog is closed.
        terms.setReadOnly(true);
        terms.exec();
    });
    // "Faturar Providências/OS" clicks its menu item while it is enabled.
    menu.setCustomHandler(QStringLiteral("SpeedButton21"), [&menu] {
        // The button follows the state of the menu item: if the item is missing or disabled, for
        // instance by a permission rule, the click does nothing.
        if (QAction* a = menu.action(QStringLiteral("N5FaturasdeProvidnciasOS1")); a && a->isEnabled())
            menu.run(QStringLiteral("N5FaturasdeProvidnciasOS1"));
    });
    installMenuLogicCommands(menu);
}

} // namespace lavrix::shell
