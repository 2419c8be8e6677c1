// The windows of the assembled program on a firm's laptop screen (1366 × 768):
// every screen opens inside the display with its buttons within reach (in
// the window, or in a part that scrolls) and its drop-downs tall enough for
// their text; the "Janela" menu reaches every open child window.
#include "jornada.h"

#include "platform/dataset/columncaptions.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/commandtable.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelafilha.h"
#include "ui_common/registeredscreens.h"
#include "ui_common/screenregistry.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeView>
#include <iostream>

namespace lavrix::test {
namespace {

class Windows : public Journey {};

// The entry a menu command opens the screen with, if a command opens it.
QString entradaDoMenu(const QString& tela)
{
    for (const shell::MenuCommand& c : shell::menuCommands())
        if (QString::fromLatin1(c.screen) == tela) return QString::fromLatin1(c.entry);
    return {};
}

// What cuts the control off: the first ancestor (up to the window) that does
// not hold it whole; nothing when it is whole or inside a part that scrolls.
QString cortadoPor(QWidget* controle, QWidget* janela)
{
    QRect r = controle->rect();
    QWidget* w = controle;
    while (w != janela) {
        r.translate(w->pos());
        QWidget* pai = w->parentWidget();
        if (!pai) return {};
        // A scrolling part's viewport: the control is reached by scrolling.
        if (pai->parentWidget() && qobject_cast<QAbstractScrollArea*>(pai->parentWidget())
            && static_cast<QAbstractScrollArea*>(pai->parentWidget())->viewport() == pai)
            return {};
        if (!pai->rect().contains(r)) return QString::fromLatin1(pai->metaObject()->className()) + QLatin1Char(' ')
                                                 + pai->objectName();
        w = pai;
    }
    return {};
}

// The faults of what the window shows now.
QStringList faltas(QWidget* janela)
{
    QStringList f;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(janela) || b->text().isEmpty()) continue;
        if (qobject_cast<QAbstractScrollArea*>(b->parentWidget())) continue; // a scroll bar's corner
        const QString corte = cortadoPor(b, janela);
        if (!corte.isEmpty()) f << QStringLiteral("button \"%1\" (%2) cut off by %3").arg(b->text(), b->objectName(), corte);
    }
    for (QComboBox* c : janela->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(janela)) continue;
        if (c->height() < c->fontMetrics().height())
            f << QStringLiteral("combo %1 drawn %2 px high").arg(c->objectName()).arg(c->height());
    }
    // Column headers are words, not the names of the query's columns (but
    // for the captions the screens' own texts spell so).
    static const QStringList dadas{QStringLiteral("Par5"), QStringLiteral("WorkFlow"), QStringLiteral("Num"),
                                   QStringLiteral("Fone"), QStringLiteral("NumDoc"), QStringLiteral("Ident"),
                                   QStringLiteral("Cx_Status"), QStringLiteral("Usuario"),
                                   QStringLiteral("DtIntegracaoLog"), QStringLiteral("DescLog"),
                                   QStringLiteral("MsgLog"), QStringLiteral("MsgErro"), QStringLiteral("PayLoad")};
    for (ui_common::Grid* g : janela->findChildren<ui_common::Grid*>()) {
        if (!g->isVisibleTo(janela)) continue;
        for (int c = 0; c < g->columnCount(); ++c)
            if (g->column(c).visible && !g->view()->isColumnHidden(c) && !dadas.contains(g->column(c).caption) &&
                db::looksLikeColumnName(g->column(c).caption))
                f << QStringLiteral("grid %1 column \"%2\"").arg(g->objectName(), g->column(c).caption);
    }
    return f;
}

// Every page of every tab bar in turn (the pages around it made current
// first), checked as shown.
QStringList faltasEmTodasAsAbas(QWidget* janela)
{
    QStringList f = faltas(janela);
    for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
        QPointer<QTabWidget> guarda(abas);
        for (QWidget* w = abas; w && w != janela; w = w->parentWidget())
            if (auto* externa = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                externa->setCurrentWidget(w);
        if (!guarda || !abas->isVisibleTo(janela)) continue;
        for (int i = 0; guarda && i < abas->count(); ++i) {
            if (!abas->isTabVisible(i) || !abas->isTabEnabled(i)) continue;
            abas->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const QString& x : faltas(janela))
                if (!f.contains(x)) f << abas->tabText(i) + QStringLiteral(": ") + x;
        }
    }
    return f;
}

TEST_P(Windows, EveryRegisteredScreenOpensInsideTheDisplayWithItsButtonsWithinReach)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(tela.size(), QSize(1366, 768)) << "the test programs' display is a 1366 x 768 screen";
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    window->showMaximized();
    QCoreApplication::processEvents();
    const int menu = window->menuBar()->mapToGlobal(QPoint(0, window->menuBar()->height())).y();

    modals.closeAny = true;
    QStringList abertas;
    QStringList naoAbrem;
    for (QString nome : ui_common::registeredScreens()) {
        SCOPED_TRACE(nome.toStdString());
        QPointer<QWidget> w;
        {
            LenientPrompts quiet(&prompts);
            QString porque;
            try {
                w = ui_common::createScreen(nome, window, entradaDoMenu(nome));
                if (w) {
                    if (qobject_cast<QDialog*>(w.data()) || w->isWindow()) {
                        // Shown without blocking, so the walk can look at it (a
                        // modal one would be answered by the modal watch).
                        w->setWindowModality(Qt::NonModal);
                        w->show();
                    }
                    else ui_common::MostraJanelaFilha(window->mdiArea, w);
                }
                QCoreApplication::processEvents();
            } catch (const std::exception& e) {
                // A screen that needs its caller's record refuses to open without it.
                porque = QString::fromUtf8(e.what());
            }
            if (!w && porque.isEmpty()) porque = quiet.texts.join(QStringLiteral(" / "));
            if (!porque.isEmpty()) nome += QStringLiteral(" (") + porque.left(80) + QLatin1Char(')');
        }
        if (!w || !w->isVisible()) {
            naoAbrem << nome;
            closeScreens();
            continue;
        }
        abertas << nome;
        QWidget* janela = w->window();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            expectFramesFit();
            janela = sub;
        } else {
            const QRect g = janela->frameGeometry();
            EXPECT_TRUE(tela.contains(g)) << nome.toStdString() << " opens at " << g.x() << "," << g.y() << " "
                                          << g.width() << " x " << g.height();
            // The main window's menu stays in view.
            EXPECT_GE(g.top(), menu) << nome.toStdString() << " opens over the menu bar";
        }
        LenientPrompts quiet(&prompts);
        const QStringList f = faltasEmTodasAsAbas(janela);
        EXPECT_TRUE(f.isEmpty()) << nome.toStdString() << ": " << f.join(QStringLiteral("; ")).toStdString();
        closeScreens();
    }
    modals.closeAny = false;
    // Those that need a record, a parameter or a caller's data to open are
    // told by their screen; the rest were all checked.
    std::cout << "opened " << abertas.size() << ", not opened without a caller: "
              << naoAbrem.join(QStringLiteral(", ")).toStdString() << '\n';
    std::cout << "checked: " << abertas.join(QStringLiteral(", ")).toStdString() << '\n';
    EXPECT_GT(abertas.size(), 100);
}

TEST_P(Windows, TheWindowMenuListsTheOpenWindowsAndBringsTheChosenOneForward)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    modals.closeAny = true;
    QList<QPointer<QWidget>> telas;
    for (const char* nome : {"TFrm_Cadastro_WorkFlow_Pasta", "TFrm_Cadastro_WorkFlow_Pasta"}) {
        QWidget* w = ui_common::createScreen(QString::fromLatin1(nome), window);
        ASSERT_TRUE(w);
        w->setWindowTitle(QStringLiteral("Janela %1").arg(telas.size() + 1));
        ui_common::MostraJanelaFilha(window->mdiArea, w);
        telas << w;
    }
    QMenu* menu = program.menu->menu(QStringLiteral("Window1"));
    ASSERT_TRUE(menu);
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QAction* primeira = nullptr;
    QStringList itens;
    for (QAction* a : menu->actions())
        if (a->property("janelaAberta").toBool() && !a->isSeparator()) {
            itens << a->text();
            if (a->text().endsWith(QStringLiteral("Janela 1"))) primeira = a;
        }
    EXPECT_EQ(itens, (QStringList{QStringLiteral("&1 Janela 1"), QStringLiteral("&2 Janela 2")}));
    ASSERT_TRUE(primeira);
    // The second is active (the last opened); the first is ticked once chosen.
    EXPECT_EQ(window->mdiArea->activeSubWindow()->widget(), telas[1].data());
    primeira->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->mdiArea->activeSubWindow()->widget(), telas[0].data());
    // Opened again, the list is the open windows of now.
    telas[0]->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QMetaObject::invokeMethod(menu, "aboutToShow");
    itens.clear();
    for (QAction* a : menu->actions())
        if (a->property("janelaAberta").toBool() && !a->isSeparator()) itens << a->text();
    EXPECT_EQ(itens, (QStringList{QStringLiteral("&1 Janela 2")}));
    modals.closeAny = false;
}

LAVRIX_INSTANTIATE_DB_TEST(Windows);

} // namespace
} // namespace lavrix::test
