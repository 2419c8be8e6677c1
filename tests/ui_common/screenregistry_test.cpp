#include "support/scriptedprompts.h"

#include "ui_common/screenregistry.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::ui_common;

TEST(ScreenRegistry, ARegisteredScreenIsCreatedWithItsEntry)
{
    test::ScriptedPrompts prompts;
    ScreenRequest seen;
    QWidget parent;
    registerScreen(QStringLiteral("TForm_Teste"), [&](QWidget* p, const ScreenRequest& r) {
        seen = r;
        return new QWidget(p);
    });
    QWidget* w = createScreen(QStringLiteral("TForm_Teste"), &parent, QStringLiteral("inicia(7)"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), &parent);
    EXPECT_EQ(seen.screen, QStringLiteral("TForm_Teste"));
    EXPECT_EQ(seen.entry, QStringLiteral("inicia(7)"));
    EXPECT_TRUE(prompts.records().isEmpty());
    unregisterScreen(QStringLiteral("TForm_Teste"));
}

TEST(ScreenRegistry, AScreenNotRegisteredIsNotAvailable)
{
    test::ScriptedPrompts prompts;
    EXPECT_EQ(createScreen(QStringLiteral("TForm_Ausente"), nullptr), nullptr);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Esta função não está disponível nesta versão do Lavrix.")});
}
