// The monitoring robot's settings through the program as apps/lavrix
// assembles it: "Configurações" of the monitoring menu opens the menu
// window, "Configurar Vigilo" the configuration, and "Salvar" stores it;
// the tab "Tribunal x Acesso ( peças )" keeps the robot's court logins;
// "Associar Processo" opens the rules the robot follows.
#include "jornada.h"

#include "core/routines/crypt.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/grids/grid.h"

#include <QComboBox>
#include <QDialog>
#include <QTabWidget>
#include <QTimer>
#include <utility>

namespace lavrix::test {
namespace {

class Monitoring : public Journey {
protected:
    // Opens the configuration from the monitoring menu and hands it to `trabalho`.
    void naConfiguracao(const std::function<void(QWidget*)>& trabalho)
    {
        modals.on(QStringLiteral("TFrm_Configura_Pluvo"), [&](QWidget* w) {
            trabalho(w);
            static_cast<QDialog*>(w)->reject();
        });
        peloMenu(QStringLiteral("Btn_ConfigurarVigilo"));
    }
    // "Configurações" of the monitoring menu, then the menu window's button.
    void peloMenu(const QString& botao)
    {
        bool menuAberto = false;
        modals.on(
            QStringLiteral("TFrm_Vigilo_Menu"),
            [&](QWidget* w) {
                if (std::exchange(menuAberto, true)) return;
                QTimer::singleShot(0, w, [&, w] {
                    EXPECT_TRUE(click(w, botao));
                    static_cast<QDialog*>(w)->reject();
                });
            },
            true);
        runCommand(QStringLiteral("Configuraes1"));
    }
};

TEST_P(Monitoring, TheAdministratorSavesTheRobotsSettings)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    bool salvou = false;
    modals.on(QStringLiteral("TFrm_Configura_Pluvo"), [&](QWidget* w) {
        type(w, QStringLiteral("Le_email_adm"), QStringLiteral("adm@firma.com.br;socio@firma.com.br"));
        type(w, QStringLiteral("Le_usu_bot"), QStringLiteral("robo.firma"));
        // The informative hour is typed as digits into its "hh:mm".
        type(w, QStringLiteral("Msk_Hora1"), QStringLiteral("0830"));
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
    EXPECT_EQ(scalar(QStringLiteral("SELECT hora_info_1 FROM Rirod_PluvoConfig")).toString(), QStringLiteral("08:30"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT hora_info_2 FROM Rirod_PluvoConfig")).toString(), QStringLiteral("  :  "));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PluvoRobot FROM Rirod_Default_")).toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
}

TEST_P(Monitoring, TheAdministratorSavesARobotCourtLogin)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    prompts.clear();
    bool gravou = false;
    naConfiguracao([&](QWidget* w) {
        // The court list as the monitoring server gave it.
        auto* tribunais = w->findChild<QComboBox*>(QStringLiteral("Cb_Tribunal_Senha"));
        ASSERT_TRUE(tribunais);
        tribunais->addItems({QStringLiteral("TJSP"), QStringLiteral("TRT2")});
        w->findChild<QTabWidget*>(QStringLiteral("PageControl2"))->setCurrentWidget(w->findChild<QWidget*>(QStringLiteral("Tb_Tribunal_Acesso")));
        ASSERT_TRUE(click(w, QStringLiteral("SB_Add_Usuario")));
        tribunais->setCurrentIndex(1);
        type(w, QStringLiteral("Edt_Usuario_Tribunal"), QStringLiteral("robo.trt2"));
        type(w, QStringLiteral("Edt_Senha_Tribunal"), QStringLiteral("Trt#2025"));
        gravou = click(w, QStringLiteral("Btn_Gravar_Tribunal_Senha"));
    });
    EXPECT_TRUE(gravou);
    EXPECT_EQ(prompts.texts(), QStringList(QStringLiteral("Registro salvo com sucesso !")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT usuario FROM Rirod_Tribunal_Senha WHERE tribunal = 'TRT2' AND TipoConfiguracao = 1")).toString(),
              QStringLiteral("robo.trt2"));
    EXPECT_EQ(core::CryptAvancada(QStringLiteral("D"), scalar(QStringLiteral("SELECT senha FROM Rirod_Tribunal_Senha WHERE tribunal = 'TRT2'")).toString()),
              QStringLiteral("Trt#2025"));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
}

TEST_P(Monitoring, TheAdministratorOpensTheRulesTheRobotFollows)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec(QStringLiteral("INSERT INTO Rirod_PluvoConfigRegra (nome_regra, dias_regra, hora_primeiro, hora_segunda) "
                             "VALUES ('Bancos', '1,5', '00:00', '00:00')"));
    int regras = -1;
    bool consulta = false;
    modals.on(QStringLiteral("TFrm_Processos_Usa_Pluvo"), [&](QWidget* w) {
        auto* grade = w->findChild<ui_common::Grid*>(QStringLiteral("DBG_Regras"));
        ASSERT_TRUE(grade);
        regras = grade->gridModel()->rowCount();
        EXPECT_EQ(grade->gridModel()->index(0, grade->columnByField(QStringLiteral("Dias"))).data().toString(), QStringLiteral("Seg,Sex"));
        consulta = click(w, QStringLiteral("Btn_Nova_Regra"))
                   && w->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentWidget()->objectName()
                          == QStringLiteral("TS_Consulta");
        static_cast<QDialog*>(w)->reject();
    });
    prompts.clear();
    peloMenu(QStringLiteral("Btn_AssociarProc"));
    EXPECT_EQ(regras, 1);
    EXPECT_TRUE(consulta);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(Monitoring);

} // namespace
} // namespace lavrix::test
