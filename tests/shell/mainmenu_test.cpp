/*
 * Checks the main menu in two steps: first the command table itself, then a live MainMenu on a
 * window with an MDI area. The live tests set the session's access string, run commands by name
 * and look at what comes out: scripted prompts, the screenOpened signal, or the calls to a screen
 * factory registered for the test. Session, screen registry and services are shared by the whole
 * program, so what a test puts there is removed again. After closing windows a test must let Qt
 * deliver the pending deletions before it looks at the items.
 */
#include "qtprint.h"
#include "support/scriptedprompts.h"

#include "core/session.h"
#include "shell/menu/mainmenu.h"
#include "core/serviceregistry.h"
#include "core/services/estadomenu.h"
#include "ui_common/screenregistry.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::shell;

namespace {

// Every code: pairs of a valid area and a level 1 to 8; V only as "V1".
bool validCode(const QString& code)
{
    // "D1R4P5C1" matches as four pairs; "P9" fails on the level, "V2" on the area, and an empty
    // string fails because at least one pair is needed.
    static const QRegularExpression pairs(QStringLiteral("^([PRMBDACTE][1-8]|V1)+$"));
    return pairs.match(code).hasMatch();
}

// The menu belongs to the window and is deleted with it. The timer and the prompts are declared
// after the window, so they are destroyed before it.
class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The area has to be the central widget, since the tests find the child windows by casting
        // centralWidget().
        window.setCentralWidget(new QMdiArea(&window));
        menu = new MainMenu(&window);
        core::session().clear();
        // Any modal dialog a command opens is closed at once.
        closer.setInterval(20);
        // A modal dialog runs its own event loop inside menu->run(), so the test cannot go on
        // until it ends. The timer still fires in that loop and rejects the dialog, within about
        // 20 ms.
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        });
        closer.start();
    }
    void TearDown() override { core::session().clear(); }

    QMainWindow window;
    MainMenu* menu = nullptr;
    test::ScriptedPrompts prompts;
    QTimer closer;
};

TEST(CommandTable, EveryAccessCodeIsSound)
{
    int withCode = 0;
    for (const MenuCommand& c : menuCommands()) {
        // Gathers each place where a command can hold a code: the main one, the alternative, those
        // per installation profile, and the additional one. An empty profile name marks an unused
        // entry.
        QStringList codes;
        if (c.access) codes << QString::fromLatin1(c.access);
        if (c.accessOr) codes << QString::fromLatin1(c.accessOr);
        for (const ProfileCode& p : c.profiles) {
            if (*p.profile) codes << QString::fromLatin1(p.code);
        }
        if (*c.also.profile) codes << QString::fromLatin1(c.also.code);
        for (const QString& code : codes) EXPECT_TRUE(validCode(code)) << c.objectName << " " << code.toStdString();
        if (c.access) ++withCode;
    }
    // Lower bounds only: they catch a table that lost a large part, while new commands can be
    // added freely.
    EXPECT_GT(menuCommands().size(), 220u);
    EXPECT_GT(withCode, 150);
}

TEST(CommandTable, NamesAreUniqueAndParentsExist)
{
    QSet<QString> names;
    for (const MenuCommand& c : menuCommands()) {
        EXPECT_FALSE(names.contains(c.name())) << c.objectName;
        if (*c.parent) {
            // A name is inserted only after its own checks, so this also demands that a parent
            // stands before its children in the table.
            EXPECT_TRUE(names.contains(QString::fromLatin1(c.parent))) << c.objectName;
        }
        names.insert(c.name());
    }
    for (const ToolButtonEntry& t : toolButtons()) {
        // A button with an empty command name refers to no menu command and is passed over.
        if (*t.command) {
            EXPECT_TRUE(names.contains(QString::fromLatin1(t.command))) << t.command;
        }
    }
}

TEST_F(MainMenuTest, EveryCommandOpensOrRefusesWithTheExactText)
{
    QStringList opened;
    QObject::connect(menu, &MainMenu::screenOpened, [&](const QString& s) { opened << s; });
    for (const MenuCommand& c : menuCommands()) {
        if (c.opening == Opening::Submenu || c.opening == Opening::NoAction) continue;
        // The code that applies when no installation is named, which is the state of this
        // fixture's menu.
        const QString code = c.accessFor({});

        // A user without any right is refused where the command has a code.
        core::session().access.clear();
        prompts.clear();
        opened.clear();
        menu->run(c.name());
        // Commands with one of these flags are left out because they do not follow the general
        // refusal; for the others the refusal must be the first prompt and no screen may open.
        if (!code.isEmpty() && !(c.flags & (CmdGedParam | CmdOwnRefusal))) {
            // ASSERT, because first() on an empty list is not allowed.
            ASSERT_FALSE(prompts.records().isEmpty()) << c.objectName;
            EXPECT_EQ(prompts.records().first().kind, ui::PromptKind::Error) << c.objectName;
            EXPECT_EQ(prompts.records().first().text, accessRefusedMessage()) << c.objectName;
            EXPECT_TRUE(opened.isEmpty()) << c.objectName;
        }

        // A user with every right either gets the screen or is told that the
        // function is not available yet; never the refusal.
        core::session().access = QStringLiteral("R8M8P8B8D8A8C8T8E8V1");
        prompts.clear();
        opened.clear();
        menu->run(c.name());
        EXPECT_FALSE(prompts.texts().contains(accessRefusedMessage())) << c.objectName;
        const bool told = prompts.texts().contains(core::notAvailableMessage());
        EXPECT_TRUE(told || !opened.isEmpty()) << c.objectName;
        // Close whatever opened before the next command.
        if (auto* area = qobject_cast<QMdiArea*>(window.centralWidget())) area->closeAllSubWindows();
        // A screen left open would keep its item disabled and be brought forward instead of opened
        // when a later command shares it.
        QApplication::processEvents();
    }
}

TEST_F(MainMenuTest, InstallationProfileChangesTheCode)
{
    // One matching pair is enough: level 5 in P meets "P5" although the user has nothing in D, R
    // or C. With the Mervot profile the pair becomes "P7", 5 is too low, and the same user is
    // refused.
    core::session().access = QStringLiteral("P5");
    menu->run(QStringLiteral("Cli1")); // "D1R4P5C1": P5 admits
    EXPECT_FALSE(prompts.texts().contains(accessRefusedMessage()));
    prompts.clear();
    menu->setInstallationCode(QStringLiteral("Mervot")); // "D1R4P7C1"
    menu->run(QStringLiteral("Cli1"));
    EXPECT_EQ(prompts.lastText(), accessRefusedMessage());
    prompts.clear();
    menu->setInstallationCode(QStringLiteral("mervot")); // compared exactly
    menu->run(QStringLiteral("Cli1"));
    EXPECT_FALSE(prompts.texts().contains(accessRefusedMessage()));
}

TEST_F(MainMenuTest, ChildScreenKeepsItsItemsDisabledWhileOpen)
{
    int created = 0;
    QStringList entries;
    // The factory stands in for the real screen and notes the entry text, which tells the menu
    // items apart although they share one screen. It holds references to local variables, so it
    // must be unregistered before the test ends.
    ui_common::registerScreen(QStringLiteral("TForm_ficha"), [&](QWidget*, const ui_common::ScreenRequest& c) {
        ++created;
        entries << c.entry;
        return new QWidget;
    });
    core::session().access = QStringLiteral("P6D5R5");
    // These four items lead to the same screen; opening it through one disables them all.
    const QStringList four{QStringLiteral("FichasTempo1"), QStringLiteral("FichasTempoSimplificada1"),
                           QStringLiteral("N3RevisoFichasTempo1"), QStringLiteral("N4FichasTempomododeinsero1")};

    menu->run(QStringLiteral("FichasTempoSimplificada1"));
    EXPECT_EQ(created, 1);
    EXPECT_EQ(entries, QStringList{QStringLiteral("inicia(1, 0)")});
    for (const QString& item : four) EXPECT_FALSE(menu->action(item)->isEnabled()) << item.toStdString();

    // The "Ficha Tempo" button brings the open list forward.
    menu->button(QStringLiteral("SpeedButton3"))->click();
    // Still 1: the click found the open screen and did not call the factory.
    EXPECT_EQ(created, 1);

    QWidget* open = menu->openScreen(QStringLiteral("TForm_ficha"));
    ASSERT_NE(open, nullptr);
    qobject_cast<QMdiArea*>(window.centralWidget())->closeAllSubWindows();
    QApplication::processEvents();
    // processEvents() alone does not deliver deletions posted at this level, and the items are
    // freed only once the screen is gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString& item : four) EXPECT_TRUE(menu->action(item)->isEnabled()) << item.toStdString();

    menu->run(QStringLiteral("N3RevisoFichasTempo1"));
    EXPECT_EQ(created, 2);
    // The same screen, now made anew with the entry of the review item.
    EXPECT_EQ(entries.last(), QStringLiteral("inicia(0, 0);revisao"));
    ui_common::unregisterScreen(QStringLiteral("TForm_ficha"));
}

TEST_F(MainMenuTest, SupplierItemDisabledWhileItsWindowIsOpen)
{
    int created = 0;
    ui_common::registerScreen(QStringLiteral("TForm_fornec"), [&](QWidget*, const ui_common::ScreenRequest&) {
        ++created;
        return new QWidget;
    });
    core::session().access = QStringLiteral("D1M4C1");
    QAction* item = menu->action(QStringLiteral("Fornecedores1"));
    ASSERT_NE(item, nullptr);
    menu->run(QStringLiteral("Fornecedores1"));
    // The second run goes by name although the item is already disabled, and must still not make a
    // second window.
    menu->run(QStringLiteral("Fornecedores1"));
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(item->isEnabled());
    qobject_cast<QMdiArea*>(window.centralWidget())->closeAllSubWindows();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(item->isEnabled());
    ui_common::unregisterScreen(QStringLiteral("TForm_fornec"));
}

// "OK" or "Fechar" of a child screen closes the screen itself: its frame goes
// with it and the item opens the screen again.
TEST_F(MainMenuTest, AChildScreenClosingItselfTakesItsFrameAndFreesTheItem)
{
    // Turns null by itself when the screen is deleted, so the test can see the deletion without
    // touching a dead object.
    QPointer<QWidget> aberta;
    int created = 0;
    ui_common::registerScreen(QStringLiteral("TForm_fornec"), [&](QWidget*, const ui_common::ScreenRequest&) {
        ++created;
        aberta = new QWidget;
        return aberta.data();
    });
    core::session().access = QStringLiteral("D1M4C1");
    auto* area = qobject_cast<QMdiArea*>(window.centralWidget());
    QAction* item = menu->action(QStringLiteral("Fornecedores1"));
    ASSERT_NE(item, nullptr);
    // The second round shows that the item really works again after the screen closed itself, not
    // merely that it looks enabled.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        menu->run(QStringLiteral("Fornecedores1"));
        EXPECT_EQ(created, vez);
        ASSERT_FALSE(aberta.isNull());
        ASSERT_EQ(area->subWindowList().size(), 1);
        EXPECT_EQ(area->subWindowList().first()->widget(), aberta.data());
        EXPECT_FALSE(item->isEnabled());
        aberta->close();
        // Several passes, so that a deletion posted while another one is handled is delivered too.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(aberta.isNull());
        EXPECT_TRUE(area->subWindowList().isEmpty());
        EXPECT_TRUE(item->isEnabled());
    }
    ui_common::unregisterScreen(QStringLiteral("TForm_fornec"));
}

// The menu's state as screens below the shell see it: a screen another
// screen made for an item is kept like the item's own.
TEST_F(MainMenuTest, MenuStateForOtherScreens)
{
    // Offers this menu to other code as the EstadoMenu service, through which the rest of the test
    // speaks.
    instalaEstadoMenu(menu);
    core::EstadoMenu* estado = core::service<core::EstadoMenu>();
    ASSERT_NE(estado, nullptr);
    int created = 0;
    ui_common::registerScreen(QStringLiteral("TForm_Debite"), [&](QWidget*, const ui_common::ScreenRequest&) {
        ++created;
        return new QWidget;
    });
    core::session().access = QStringLiteral("R8M8P8B8D8A8C8T8");
    const QString item = QStringLiteral("N1Debites");
    EXPECT_TRUE(estado->itemHabilitado(item));
    // An item name the menu does not know counts as enabled.
    EXPECT_TRUE(estado->itemHabilitado(QStringLiteral("NoSuchItem")));
    EXPECT_EQ(estado->mostraTelaAberta(QStringLiteral("TForm_Debite")), nullptr);

    // Made by hand and not by the registered factory, which is why created must stay 0 to the end.
    auto* feita = new QWidget;
    estado->mostraTela(item, QStringLiteral("TForm_Debite"), feita);
    EXPECT_FALSE(estado->itemHabilitado(item));
    EXPECT_EQ(estado->mostraTelaAberta(QStringLiteral("TForm_Debite")), feita);
    // The menu item brings that screen forward instead of making another.
    menu->run(item);
    EXPECT_EQ(created, 0);

    qobject_cast<QMdiArea*>(window.centralWidget())->closeAllSubWindows();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(estado->itemHabilitado(item));
    // The service refers to this fixture's menu, so it is withdrawn before the menu is destroyed.
    core::installService<core::EstadoMenu>(nullptr);
    ui_common::unregisterScreen(QStringLiteral("TForm_Debite"));
}

TEST_F(MainMenuTest, EitherCodeAndSecondCodeForAProfile)
{
    ui_common::registerScreen(QStringLiteral("TFrm_Gerenciador_Boleto"), [](QWidget*, const ui_common::ScreenRequest&) { return new QWidget; });
    ui_common::registerScreen(QStringLiteral("TForm_Baixas"), [](QWidget*, const ui_common::ScreenRequest&) { return new QWidget; });
    QStringList opened;
    QObject::connect(menu, &MainMenu::screenOpened, [&](const QString& s) { opened << s; });

    // "D2R2", then "D2M2": the first refusal is shown, then the manager opens.
    core::session().access = QStringLiteral("M2");
    menu->run(QStringLiteral("BGerenciadordeBoleto1"));
    EXPECT_EQ(prompts.texts(), QStringList{accessRefusedMessage()});
    EXPECT_EQ(opened, QStringList{QStringLiteral("TFrm_Gerenciador_Boleto")});

    // Ulmo-BH also asks "D7B7" of the settlements screen.
    prompts.clear();
    opened.clear();
    // Level 3 in D is below the 7 of the additional code, so nothing opens; raising only that
    // level to 7 is enough.
    core::session().access = QStringLiteral("D3");
    menu->setInstallationCode(QStringLiteral("Ulmo-BH"));
    menu->run(QStringLiteral("CPRBaixadas1"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(prompts.lastText(), accessRefusedMessage());
    core::session().access = QStringLiteral("D7");
    menu->run(QStringLiteral("CPRBaixadas1"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("TForm_Baixas")});
    ui_common::unregisterScreen(QStringLiteral("TFrm_Gerenciador_Boleto"));
    ui_common::unregisterScreen(QStringLiteral("TForm_Baixas"));
}

} // namespace
