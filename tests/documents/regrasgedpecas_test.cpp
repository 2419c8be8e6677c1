// The template screens' decisions: the controls of each state, the objects
// a sector admits, the copied placeholders.
#include "documents/rules/regrasgedpecas.h"

#include <gtest/gtest.h>

using namespace lavrix::documents;

namespace {

TEST(RegrasPecas, ControlsFollowModeRightAndState)
{
    struct Caso {
        EstadoTelaPecas e;
        bool botoesPeca, botoesOrdem, geracao, abaEstrutura, abaPeca, gravar, base, varios, todos;
    } casos[] = {
        {{true, true, true, false, false}, true, true, false, true, true, false, true, true, true},
        {{true, true, true, false, true}, true, true, false, false, true, true, false, false, true},   // inserting
        {{true, true, true, true, false}, true, true, false, true, true, true, false, true, true},    // editing
        {{true, false, true, false, false}, false, true, false, true, false, false, true, true, false}, // no editing code
        {{false, true, true, false, false}, false, false, true, true, false, false, true, true, false}, // generator
        {{true, true, false, false, false}, true, true, false, false, false, false, false, true, true}, // nothing listed
        {{false, true, true, false, false, true}, false, false, true, true, false, false, true, true, true}, // personalising
    };
    for (const Caso& c : casos) {
        const ControlesPecas r = ControlesTelaPecas(c.e);
        EXPECT_EQ(r.botoesPeca, c.botoesPeca);
        EXPECT_EQ(r.botoesOrdem, c.botoesOrdem);
        EXPECT_EQ(r.botoesGeracao, c.geracao);
        EXPECT_EQ(r.abaEstrutura, c.abaEstrutura);
        EXPECT_EQ(r.abaPeca, c.abaPeca);
        EXPECT_EQ(r.gravarCancelar, c.gravar);
        EXPECT_EQ(r.documentoBase, c.base);
        EXPECT_EQ(r.varios, c.varios);
        EXPECT_EQ(r.todos, c.todos);
        // Standard and personalised generation take turns.
        EXPECT_EQ(r.geracaoPadrao, !c.e.personalizando);
        EXPECT_EQ(r.geracaoPersonalizada, c.e.personalizando);
    }
}

TEST(RegrasPecas, SectorGroupsAdmitObjects)
{
    // Each group is a leading part of the code that ends in a point. "A.B.C" gives "A." and "A.B."
    // but not itself, and a code without a point, such as "S1", has no group.
    EXPECT_EQ(GruposDoSetor(QStringLiteral("A.B.C")), (QStringList{QStringLiteral("A."), QStringLiteral("A.B.")}));
    EXPECT_TRUE(GruposDoSetor(QStringLiteral("S1")).isEmpty());
    struct Caso {
        const char *objeto, *setor;
        // An object fits when it equals the sector, is one of its groups, or is empty. "A.B" is
        // refused for "A.B.C" because it lacks the final point that makes it a group. An empty
        // sector admits the object "S2".
        bool serve;
    } casos[] = {{"A.B.C", "A.B.C", true}, {"A.B.", "A.B.C", true}, {"A.", "A.B.C", true}, {"", "A.B.C", true},
                 {"A.X.", "A.B.C", false}, {"A.B", "A.B.C", false}, {"S2", "S1", false}, {"S2", "", true}};
    for (const Caso& c : casos)
        EXPECT_EQ(ObjetoServeAoSetor(QString::fromLatin1(c.objeto), QString::fromLatin1(c.setor)), c.serve) << c.objeto << " " << c.setor;
}

TEST(RegrasPecas, PlaceholdersCopiedLastSelectedFirst)
{
    // Each placeholder is followed by two spaces, the last one included, so the text ends in
    // spaces. An empty selection gives an empty text without them.
    EXPECT_EQ(TextoVariaveisCopiadas({QStringLiteral("<<A>>"), QStringLiteral("<<B>>"), QStringLiteral("<<C>>")}),
              QStringLiteral("<<C>>  <<B>>  <<A>>  "));
    EXPECT_TRUE(TextoVariaveisCopiadas({}).isEmpty());
}

} // namespace
