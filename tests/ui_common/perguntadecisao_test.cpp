// The two-answer question: the answer of each button, and closing the
// dialog taken as cancel (never as the second answer).
#include "support/scriptedprompts.h"
#include "ui_common/perguntadecisao.h"

#include <gtest/gtest.h>

using namespace lavrix;

TEST(PerguntaDecisao, EachButtonAndClosingGiveTheirResult)
{
    struct Caso {
        int escolha;
        int resultado;
    };
    const Caso casos[] = {{0, ui_common::DecisaoPrimeira}, {1, ui_common::DecisaoSegunda}, {2, ui_common::DecisaoCancela},
                          {-1, ui_common::DecisaoCancela}};
    for (const Caso& c : casos) {
        test::ScriptedPrompts prompts;
        prompts.answerChoice(c.escolha);
        EXPECT_EQ(ui_common::PerguntaDecisao("A &Pagar", "A &Receber", "Deseja ver as Contas?"), c.resultado) << c.escolha;
        EXPECT_EQ(prompts.lastChoiceButtons(), QStringList({"A &Pagar", "A &Receber", "&Cancela"}));
        EXPECT_EQ(prompts.lastText(), "Deseja ver as Contas?");
    }
    EXPECT_EQ(ui_common::DecisaoPrimeira, 6);
    EXPECT_EQ(ui_common::DecisaoSegunda, 7);
    EXPECT_EQ(ui_common::DecisaoCancela, 2);
}
