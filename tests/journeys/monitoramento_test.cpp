// The monitoring robot's settings through the program as apps/lavrix
// assembles it: "Configurações" of the monitoring menu opens the menu
// window, "Configurar Vigilo" the configuration, and "Salvar" stores it.
#include "jornada.h"

#include "shell/menu/mainmenu.h"

#include <QDialog>
#include <QTimer>
#include <utility>

namespace lavrix::test {
namespace {

class Monitoring : public Journey {};

TEST_P(Monitoring, TheAdministratorSavesTheRobotsSettings)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    bool salvou = false;
    modals.on(QStringLiteral("TFrm_Configura_Pluvo"), [&](QWidget* w) {
        type(w, QStringLiteral("Le_email_adm"), QStringLiteral("adm@firma.com.br;socio@firma.com.br"));
        type(w, QStringLiteral("Le_usu_bot"), QStringLiteral("robo.firma"));
        salvou = click(w, QStringLiteral("Btn_SalvarConfig"));
        static_cast<QDialog*>(w)->reject();
    });
    // The menu's button opens the configuration modally in turn: clicked
    // from the menu's own loop, so the watch answers the second window too.
    // The menu comes to the front again when the configuration closes.
    bool menuAberto = false;
    modals.on(
        QStringLiteral("TFrm_Vigilo_Menu"),
        [&](QWidget* w) {
            if (std::exchange(menuAberto, true)) return;
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Menu Vigilo"));
            QTimer::singleShot(0, w, [&, w] {
                EXPECT_TRUE(click(w, QStringLiteral("Btn_ConfigurarVigilo")));
                static_cast<QDialog*>(w)->reject();
            });
        },
        true);
    prompts.clear();
    runCommand(QStringLiteral("Configuraes1"));
    EXPECT_TRUE(salvou);
    EXPECT_EQ(modals.seen(QStringLiteral("TFrm_Configura_Pluvo")), 1);
    EXPECT_EQ(prompts.texts(), QStringList(QStringLiteral("Configuração salva com sucesso !")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT usu_bot FROM Rirod_PluvoConfig")).toString(), QStringLiteral("robo.firma"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PluvoRobot FROM Rirod_Default_")).toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(Monitoring);

} // namespace
} // namespace lavrix::test
