/*
 * Builds the menu bar and two tool bars from the command table and turns clicks into open screens.
 * Menu items and tool buttons both end in run(), which finds the command by name, asks the access
 * checks and then calls a custom handler or open(). open() decides by the row's opening kind
 * whether to bring an existing window forward or let create() make one through the screen
 * factories. m_open remembers windows by screen class, while disabled marker items record that a
 * screen is open. The class at the end offers this state to core code as a service.
 */
#include "shell/menu/mainmenu.h"

#include "core/access/access.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "core/serviceregistry.h"
#include "core/services/estadomenu.h"
#include "shell/main/tmain_form.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/janelafilha.h"
#include "ui_common/screenregistry.h"

#include <QAction>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <utility>

namespace lavrix::shell {

QString accessRefusedMessage() { return QStringLiteral("Nível de segurança insuficiente para acesso a esta função."); }

// Without a parent the window becomes the owner, so the menu dies with it. The items exist when
// the constructor returns; custom handlers can follow later, because run() looks them up at the
// click.
MainMenu::MainMenu(QMainWindow* window, QObject* parent)
    : QObject(parent ? parent : window), m_window(window), m_access(core::VerificaAcesso)
{
    build();
}

// A second handler for the same command replaces the first.
void MainMenu::setCustomHandler(const QString& command, std::function<void()> handler)
{
    m_custom.insert(command, std::move(handler));
}

// One pass over the table is enough only because a menu's row comes before its items: an item
// whose menu is not yet in m_menus is dropped, and a submenu in that position would land on the
// menu bar.
void MainMenu::build()
{
    QMenuBar* bar = m_window->menuBar();
    for (const MenuCommand& c : menuCommands()) {
        // These commands get no action, but findCommand() still finds them when a tool button runs
        // them.
        if (c.flags & CmdToolOnly) continue;
        const QString name = c.name();
        const QString caption = QString::fromUtf8(c.caption);
        QAction* a = nullptr;
        if (c.opening == Opening::Submenu) {
            QMenu* parentMenu = m_menus.value(QString::fromLatin1(c.parent));
            QMenu* m = parentMenu ? parentMenu->addMenu(caption) : bar->addMenu(caption);
            m->setObjectName(name);
            m_menus.insert(name, m);
            // The submenu's own action goes into m_actions too, so it can be hidden or disabled by
            // name like an item.
            a = m->menuAction();
        } else {
            QMenu* parentMenu = m_menus.value(QString::fromLatin1(c.parent));
            if (!parentMenu) continue;
            a = (c.flags & CmdSeparator) ? parentMenu->addSeparator() : parentMenu->addAction(caption);
            if (*c.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(c.shortcut)));
            if (!(c.flags & CmdSeparator) && c.opening != Opening::NoAction)
                ui::conecta(a, &QAction::triggered, this, [this, name] { run(name); });
        }
        a->setObjectName(name);
        a->setVisible(!(c.flags & CmdHidden));
        a->setEnabled(!(c.flags & CmdDisabled));
        m_actions.insert(name, a);
    }

    m_speedPanel = m_window->addToolBar(QStringLiteral("SpeedPanel"));
    m_speedPanel->setObjectName(QStringLiteral("SpeedPanel"));
    m_toolBar = m_window->addToolBar(QStringLiteral("ToolBar1"));
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setVisible(false);
    for (const ToolButtonEntry& t : toolButtons()) {
        const QString command = QString::fromLatin1(t.command);
        const QString hint = QString::fromUtf8(t.hint);
        auto add = [&](QToolBar* bar, const char* objectName) {
            if (!*objectName) return;
            const QString name = QString::fromLatin1(objectName);
            // An entry without a command is a separator; it is kept in m_actions, whereas buttons
            // go into m_buttons.
            if (command.isEmpty()) {
                QAction* sep = bar->addSeparator();
                sep->setObjectName(name);
                sep->setVisible(!t.hidden);
                m_actions.insert(name, sep);
                return;
            }
            auto* b = new QToolButton(bar);
            b->setObjectName(name);
            b->setText(hint);
            b->setToolTip(hint);
            // A widget in a QToolBar is shown and hidden through the action that addWidget()
            // returns, not through the widget itself. SpeedButton1 gets the holder
            // SpeedButton1_acao.
            QAction* holder = bar->addWidget(b);
            holder->setObjectName(name + QStringLiteral("_acao"));
            holder->setVisible(!t.hidden);
            ui::conecta(b, &QToolButton::clicked, this, [this, command] { run(command); });
            m_buttons.insert(name, b);
        };
        add(m_speedPanel, t.speedButton);
        add(m_toolBar, t.toolButton);
    }
}

// Switches the bars as a whole and leaves each action's own enabled flag alone, so items disabled
// by an open screen are still disabled when the bars come back.
void MainMenu::setAllEnabled(bool enabled)
{
    m_window->menuBar()->setEnabled(enabled);
    m_speedPanel->setEnabled(enabled);
    m_toolBar->setEnabled(enabled);
}

// The main code or its alternative must pass, and then the profile's additional code as well.
// Refused, granted, refused gives false. The alternative is asked only after a refusal of the main
// code, and a command with no code for this installation passes before either extra code is looked
// at.
bool MainMenu::checkAccess(const MenuCommand& c)
{
    // A command with its own refusal asks the access check itself.
    if (c.flags & CmdOwnRefusal) return true;
    if ((c.flags & CmdGedParam) && m_parameter && m_parameter(QStringLiteral("UsaControleSegurancaGED"))) return true;
    const QString code = c.accessFor(m_installation);
    if (code.isEmpty()) return true;
    // A refusal of the first code is shown before the alternative is asked.
    const QString alternative = c.alternativeAccess();
    if (!m_access(code, true) && (alternative.isEmpty() || !m_access(alternative, true))) return false;
    const QString also = c.alsoFor(m_installation);
    return also.isEmpty() || m_access(also, true);
}

// The access check comes before the role test, and both come before a custom handler. The role
// test counts only when the row has the flag and a test has been set.
void MainMenu::run(const QString& command)
{
    const MenuCommand* c = findCommand(command);
    if (!c || c->opening == Opening::Submenu || c->opening == Opening::NoAction) return;
    if (!checkAccess(*c)) return;
    if ((c->flags & CmdRoleTest) && m_roleTest && !m_roleTest(command)) return;
    if (c->opening == Opening::Custom) {
        // value() returns a copy, so the handler stays valid while it runs even if it replaces its
        // own entry.
        const auto handler = m_custom.value(command);
        if (handler) handler();
        else ui::information(core::notAvailableMessage());
        return;
    }
    open(*c);
}

// Goes straight to open() without checkAccess(), so access is the caller's matter. prepare runs in
// create() on a new window before it is shown; when an existing window is brought forward it does
// not run. It is cleared on each way out, exceptions included, or it would be applied to the next
// screen opened.
void MainMenu::openWith(const MenuCommand& c, std::function<void(QWidget*)> prepare)
{
    m_prepare = std::move(prepare);
    try {
        open(c);
    } catch (...) {
        m_prepare = nullptr;
        throw;
    }
    m_prepare = nullptr;
}

void MainMenu::setMarkers(const QStringList& markers, bool enabled)
{
    for (const QString& m : markers)
        if (QAction* a = m_actions.value(m)) a->setEnabled(enabled);
}

void MainMenu::bringToFront(QWidget* w)
{
    if (!w) return;
    // A child of the MDI area sits inside a QMdiSubWindow, and that frame is what must be restored
    // and activated.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        sub->showNormal();
        if (auto* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        return;
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void MainMenu::showChild(QWidget* w)
{
    if (auto* area = qobject_cast<QMdiArea*>(m_window->centralWidget()); area && !qobject_cast<QDialog*>(w)) {
        ui_common::MostraJanelaFilha(area, w);
        return;
    }
    // Closing must destroy the window, not just hide it: the items disabled for it are enabled
    // again from its destroyed signal.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

// Returns null when neither m_open nor the main window's registry has the screen; bringToFront()
// accepts that null.
QWidget* MainMenu::bringOpenToFront(const QString& screenClass)
{
    // Opened by this menu or by another caller of the child-window registry.
    QWidget* open = m_open.value(screenClass);
    if (auto* principal = qobject_cast<TMain_Form*>(m_window); !open && principal) open = principal->filhas->filha(screenClass);
    bringToFront(open);
    return open;
}

void MainMenu::adoptChild(const MenuCommand& c, QWidget* w)
{
    registerChild(c, w);
    showChild(w);
}

// Records a window without showing it, for callers that show it themselves; adoptChild() does
// both. The markers are copied into the lambda, so they are enabled again when the window is
// destroyed, whatever has been opened since.
void MainMenu::registerChild(const MenuCommand& c, QWidget* w)
{
    const QString screen = QString::fromLatin1(c.screen);
    const QStringList markers = c.markerList();
    setMarkers(markers, false);
    m_open.insert(screen, w);
    if (auto* principal = qobject_cast<TMain_Form*>(m_window)) principal->filhas->registra(screen, w);
    connect(w, &QObject::destroyed, this, [this, markers] { setMarkers(markers, true); });
}

// Returns null when no factory is registered, after telling the user, or when the factory itself
// gives none. Callers must then undo what they disabled beforehand.
QWidget* MainMenu::create(const MenuCommand& c)
{
    const QString screen = QString::fromLatin1(c.screen);
    const ui_common::ScreenFactory factory = ui_common::screenFactory(screen);
    if (!factory) {
        ui::information(core::notAvailableMessage());
        return nullptr;
    }
    QWidget* w = factory(m_window, ui_common::ScreenRequest{screen, QString::fromLatin1(c.entry), c.name()});
    // A screen of its own window (not a child of the main window's area).
    if (w && (w->isWindow() || qobject_cast<QDialog*>(w))) ui_common::DesabilitaMinimizar(w);
    if (w && m_prepare) {
        // Emptied before the call, so a screen that prepare itself opens does not receive it as
        // well.
        const auto prepare = std::exchange(m_prepare, nullptr);
        prepare(w);
    }
    if (w) emit screenOpened(screen, w);
    return w;
}

void MainMenu::open(const MenuCommand& c)
{
    const QString screen = QString::fromLatin1(c.screen);
    const QStringList markers = c.markerList();
    switch (c.opening) {
    case Opening::Child:
    case Opening::ChildShown:
    case Opening::InvoiceButton: {
        // The first marker stands for all of them, since they are switched together. Disabled
        // means the screen is open; if it was disabled for another reason and no window is found,
        // the click does nothing.
        QAction* first = markers.isEmpty() ? nullptr : m_actions.value(markers.first());
        auto* principal = qobject_cast<TMain_Form*>(m_window);
        if (first && !first->isEnabled()) {
            bringOpenToFront(screen);
            return;
        }
        // Disabled before create(), so a second click arriving during creation meets a disabled
        // item.
        setMarkers(markers, false);
        QWidget* w = create(c);
        if (!w) {
            // A screen that could not be created leaves its items usable.
            setMarkers(markers, true);
            return;
        }
        adoptChild(c, w);
        return;
    }
    case Opening::WhileEnabled:
    case Opening::WhileEnabledModal: {
        // Without markers the command's own item serves as the lock.
        QAction* item = m_actions.value(markers.value(0, c.name()));
        if (item && !item->isEnabled()) {
            bringToFront(m_open.value(screen));
            return;
        }
        if (item) item->setEnabled(false);
        QWidget* w = create(c);
        if (!w) {
            if (item) item->setEnabled(true);
            return;
        }
        m_open.insert(screen, w);
        // The action may be destroyed before the screen, for instance while the main window is
        // torn down, so it is held by a guarded pointer.
        QPointer<QAction> guard(item);
        connect(w, &QObject::destroyed, this, [guard] {
            if (guard) guard->setEnabled(true);
        });
        if (c.opening == Opening::WhileEnabledModal) {
            if (auto* d = qobject_cast<QDialog*>(w)) {
                d->exec();
                // Deleted at once, so the destroyed signal has enabled the item again by the time
                // open() returns.
                delete d;
                return;
            }
        }
        showChild(w);
        return;
    }
    case Opening::Modal:
    case Opening::ModalReused: {
        // The guarded pointer covers a dialog that is deleted during exec(): the cast further down
        // then yields null and no second deletion is asked. A reused dialog is kept in m_open and
        // shown again as it was left.
        QPointer<QWidget> w = c.opening == Opening::ModalReused ? m_open.value(screen) : QPointer<QWidget>();
        if (!w) w = create(c);
        if (!w) return;
        if (c.opening == Opening::ModalReused) m_open.insert(screen, w);
        if (auto* d = qobject_cast<QDialog*>(w.data())) {
            d->exec();
        } else {
            w->setWindowModality(Qt::ApplicationModal);
            w->show();
        }
        if (c.opening == Opening::Modal && qobject_cast<QDialog*>(w.data())) w->deleteLater();
        return;
    }
    case Opening::Single: {
        if (QWidget* w = m_open.value(screen)) {
            bringToFront(w);
            return;
        }
        QWidget* w = create(c);
        if (!w) return;
        m_open.insert(screen, w);
        showChild(w);
        return;
    }
    case Opening::New: {
        // Not entered in m_open, so each click gives another window.
        if (QWidget* w = create(c)) showChild(w);
        return;
    }
    case Opening::FolderLevel: {
        // Here markers holds the level instead of item names: "2" gives level 2, an empty text
        // gives 0. The level is stored in the window's Tag property, and only a window of the same
        // level is brought forward.
        const int level = markers.value(0).toInt();
        QWidget* existing = m_open.value(screen);
        if (existing && existing->property("Tag").toInt() == level) {
            bringToFront(existing);
            return;
        }
        QWidget* w = create(c);
        if (!w) return;
        w->setProperty("Tag", level);
        if (level > 0) w->setWindowTitle(QString::fromUtf8(c.caption).remove(QLatin1Char('&')));
        m_open.insert(screen, w);
        showChild(w);
        return;
    }
    case Opening::Submenu:
    case Opening::NoAction:
    case Opening::Custom:
        return;
    }
}

namespace {

// Answers core code's questions about the menu. It holds the menu by a guarded pointer because the
// service may outlive it; without a menu, items count as enabled and no screen counts as open.
class EstadoMenuPrincipal : public core::EstadoMenu {
public:
    explicit EstadoMenuPrincipal(MainMenu* menu) : m_menu(menu) {}
    bool itemHabilitado(const QString& item) const override
    {
        const QAction* a = m_menu ? m_menu->action(item) : nullptr;
        // An item the menu does not know counts as enabled, so it blocks nothing.
        return !a || a->isEnabled();
    }
    QWidget* mostraTelaAberta(const QString& tela) const override { return m_menu ? m_menu->bringOpenToFront(tela) : nullptr; }
    void mostraTela(const QString& item, const QString&, QWidget* w) override
    {
        const MenuCommand* c = m_menu ? findCommand(item) : nullptr;
        if (c) {
            m_menu->adoptChild(*c, w);
            return;
        }
        // Without a menu or a matching command the screen is still shown, as a window of its own
        // with no items disabled for it.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
    void marcaTelaAberta(const QString& item, const QString&, QWidget* w) override
    {
        if (const MenuCommand* c = m_menu ? findCommand(item) : nullptr) m_menu->registerChild(*c, w);
    }

private:
    QPointer<MainMenu> m_menu;
};

} // namespace

// Call it with the menu already built; the service does not take ownership of it.
void instalaEstadoMenu(MainMenu* menu) { core::installService<core::EstadoMenu>(std::make_shared<EstadoMenuPrincipal>(menu)); }

} // namespace lavrix::shell
