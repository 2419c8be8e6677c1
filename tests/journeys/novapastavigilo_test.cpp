// A new folder from the robot's case cover, reached as a user reaches it:
// "&4 Nova Pasta ( Vigilo )" of the folders menu, offered once the robot is
// configured, opens "Nova Pasta - Vigilo"; the creation refuses a folder
// without a client and writes nothing.
#include "jornada.h"

#include <QAction>
#include <QDialog>

namespace lavrix::test {
namespace {

class NewFolderFromCover : public Journey {};

TEST_P(NewFolderFromCover, TheMenuOpensTheWindowAndItsChecksHold)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_PluvoConfig (usu_bot) VALUES ('robo.firma')"));
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    QString titulo;
    modals.on(QStringLiteral("TFrm_Vigilo_Nova_Pasta"), [&](QWidget* w) {
        titulo = w->windowTitle();
        prompts.clear();
        EXPECT_TRUE(click(w, QStringLiteral("Btn_CriarPasta")));
        static_cast<QDialog*>(w)->reject();
    });
    runCommand(QStringLiteral("N4NovaPastaVigilo1"));
    EXPECT_EQ(titulo, QStringLiteral("Nova Pasta - Vigilo"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor selecionar o cliente !"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pastas")).toInt(), 0);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(NewFolderFromCover);

} // namespace
} // namespace lavrix::test
