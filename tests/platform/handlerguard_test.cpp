// The handler guard and the application's safety net: an exception thrown by
// a button's handler is shown (a database error by its own text), the silent
// abort shows nothing, and the program goes on taking clicks.
#include "platform/db/dberror.h"
#include "platform/ui/application.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "support/scriptedprompts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace lavrix;

namespace {

db::DbError lostTable()
{
    return db::DbError(db::ErrorKind::UndefinedObject, QStringLiteral("42P01"),
                       QStringLiteral("relation \"rirod_parametros\" does not exist"));
}

struct Case {
    const char* name;
    std::function<void()> handler;
    QStringList shown;
};

std::vector<Case> cases()
{
    return {
        {"database error", [] { throw lostTable(); }, {QStringLiteral("relation \"rirod_parametros\" does not exist")}},
        {"other error", [] { throw std::runtime_error("Arquivo não encontrado"); }, {QStringLiteral("Arquivo não encontrado")}},
        {"silent abort", [] {
             ui::warning(QStringLiteral("Favor informar o código."));
             throw ui::Abort();
         }, {QStringLiteral("Favor informar o código.")}},
        {"no exception", [] {}, {}},
    };
}

// Connects each case's handler to a button in the given way, clicks it twice
// as a user does (the events go through the application object) and checks
// that the handler ran both times and what the user was shown.
void clickEachCaseTwice(const std::function<void(QPushButton&, std::function<void()>)>& connect)
{
    for (const Case& c : cases()) {
        test::ScriptedPrompts prompts;
        QPushButton button;
        int runs = 0;
        connect(button, [&] {
            ++runs;
            c.handler();
        });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(runs, 2) << c.name;
        EXPECT_EQ(prompts.texts(), c.shown + c.shown) << c.name;
    }
}

} // namespace

TEST(HandlerGuard, ShowsWhatAHandlerThrowsAndTheScreenGoesOn)
{
    clickEachCaseTwice([](QPushButton& b, std::function<void()> handler) {
        ui::conecta(&b, &QPushButton::clicked, &b, std::move(handler));
    });
}

TEST(HandlerGuard, HandlersReceiveTheSignalsArguments)
{
    test::ScriptedPrompts prompts;
    QCheckBox box;
    QList<bool> seen;
    ui::conecta(&box, &QCheckBox::toggled, &box, [&](bool on) {
        seen << on;
        if (!on) throw lostTable();
    });
    box.setChecked(true);
    box.setChecked(false);
    EXPECT_EQ(seen, (QList<bool>{true, false}));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("relation \"rirod_parametros\" does not exist")});
}

// A handler connected without the guard: the application's notify catches
// what escapes the click, shows it, and the next click is served.
TEST(ApplicationSafetyNet, EscapedExceptionIsShownAndTheProgramGoesOn)
{
    ASSERT_TRUE(qobject_cast<ui::Application*>(QCoreApplication::instance()));
    clickEachCaseTwice([](QPushButton& b, std::function<void()> handler) {
        QObject::connect(&b, &QPushButton::clicked, &b, std::move(handler));
    });
}

TEST(ApplicationSafetyNet, InstalledReporterHearsOfTheErrorWithItsSender)
{
    test::ScriptedPrompts prompts;
    QPushButton button;
    button.setObjectName(QStringLiteral("btnGravar"));
    QObject::connect(&button, &QPushButton::clicked, &button, [] { throw lostTable(); });
    QString sender, kind;
    ui::setErrorReporter([&](QObject* s, const std::exception& e) {
        sender = s ? s->objectName() : QString();
        if (const auto* dbe = dynamic_cast<const db::DbError*>(&e)) kind = dbe->code();
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    ui::setErrorReporter({});
    EXPECT_EQ(sender, QStringLiteral("btnGravar"));
    EXPECT_EQ(kind, QStringLiteral("42P01"));
    EXPECT_TRUE(prompts.records().isEmpty());
}

// A typed value that does not convert is the user's to mend: a plain error
// box with its text, the installed reporter (the support dialog) not called.
TEST(HandlerGuard, AValueThatDoesNotConvertIsAPlainErrorBoxEvenWithAReporter)
{
    test::ScriptedPrompts prompts;
    bool reportado = false;
    ui::setErrorReporter([&](QObject*, const std::exception&) { reportado = true; });
    QPushButton button;
    ui::conecta(&button, &QPushButton::clicked, &button, [] { throw ui::ErroConversao("'__/__/____' não é uma data válida"); });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    ui::setErrorReporter({});
    EXPECT_FALSE(reportado);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("'__/__/____' não é uma data válida"));
}
