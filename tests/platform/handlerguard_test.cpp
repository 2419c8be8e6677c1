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

// Clicks as a user does: the event goes through the application object.
void clickTwice(QPushButton& b)
{
    QTest::mouseClick(&b, Qt::LeftButton);
    QTest::mouseClick(&b, Qt::LeftButton);
}

} // namespace

TEST(HandlerGuard, ShowsWhatAHandlerThrowsAndTheScreenGoesOn)
{
    for (const Case& c : cases()) {
        test::ScriptedPrompts prompts;
        QPushButton button;
        int runs = 0;
        ui::conecta(&button, &QPushButton::clicked, &button, [&] {
            ++runs;
            c.handler();
        });
        button.show();
        clickTwice(button);
        EXPECT_EQ(runs, 2) << c.name;
        EXPECT_EQ(prompts.texts(), c.shown + c.shown) << c.name;
        for (const ui::PromptRecord& r : prompts.records())
            if (r.kind == ui::PromptKind::Error) EXPECT_NE(r.text, QString()) << c.name;
    }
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
    for (const Case& c : cases()) {
        test::ScriptedPrompts prompts;
        QPushButton button;
        int runs = 0;
        QObject::connect(&button, &QPushButton::clicked, &button, [&] {
            ++runs;
            c.handler();
        });
        button.show();
        clickTwice(button);
        EXPECT_EQ(runs, 2) << c.name;
        EXPECT_EQ(prompts.texts(), c.shown + c.shown) << c.name;
    }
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
