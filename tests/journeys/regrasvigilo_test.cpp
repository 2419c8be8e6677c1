// The rules the robot follows, reached as a user reaches them: the
// monitoring menu's "Configurações", then "Associar Processo". The grids
// come back the way the user left them the last time the window closed.
#include "jornada.h"

#include "ui_common/grids/grid.h"

#include <QDialog>
#include <QTimer>
#include <utility>

namespace lavrix::test {
namespace {

class MonitoringRules : public Journey {
protected:
    // Opens the rules window through the menu window and hands it to `passo`;
    // the window is closed as the user closes it.
    void nasRegras(const std::function<void(QWidget*)>& passo)
    {
        modals.on(QStringLiteral("TFrm_Processos_Usa_Pluvo"), [&](QWidget* w) {
            passo(w);
            static_cast<QDialog*>(w)->reject();
        });
        bool menuAberto = false;
        modals.on(
            QStringLiteral("TFrm_Vigilo_Menu"),
            [&](QWidget* w) {
                if (std::exchange(menuAberto, true)) return;
                QTimer::singleShot(0, w, [&, w] {
                    EXPECT_TRUE(click(w, QStringLiteral("Btn_AssociarProc")));
                    static_cast<QDialog*>(w)->reject();
                });
            },
            true);
        runCommand(QStringLiteral("Configuraes1"));
        modals.clear();
    }
};

TEST_P(MonitoringRules, TheRulesGridComesBackAsTheUserLeftIt)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec(QStringLiteral("INSERT INTO Rirod_PluvoConfigRegra (nome_regra, dias_regra, hora_primeiro, hora_segunda) "
                             "VALUES ('Bancos', '2', '00:00', '00:00')"));
    prompts.clear();
    bool editou = false;
    nasRegras([&](QWidget* w) {
        auto* regras = w->findChild<ui_common::Grid*>(QStringLiteral("DBG_Regras"));
        ASSERT_TRUE(regras);
        regras->moveColumn(regras->columnByField(QStringLiteral("nome_regra")), 0);
        regras->setColumnWidth(regras->columnByField(QStringLiteral("Dias")), 180);
        // Editing shows the members' grid in place of the rules'.
        editou = click(w, QStringLiteral("Btn_Editar_Regra"))
                 && w->findChild<ui_common::Grid*>(QStringLiteral("DBG_Processos"))->isVisible() && !regras->isVisible()
                 && click(w, QStringLiteral("Btn_Cancelar_Regra"));
    });
    EXPECT_TRUE(editou);

    QStringList ordem;
    int largura = 0;
    nasRegras([&](QWidget* w) {
        auto* regras = w->findChild<ui_common::Grid*>(QStringLiteral("DBG_Regras"));
        for (int c : regras->columnsInPositionOrder()) ordem << regras->column(c).field;
        largura = regras->column(regras->columnByField(QStringLiteral("Dias"))).width;
    });
    EXPECT_EQ(ordem.value(0), QStringLiteral("nome_regra"));
    EXPECT_EQ(largura, 180);
    EXPECT_EQ(modals.seen(QStringLiteral("TFrm_Processos_Usa_Pluvo")), 2);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(MonitoringRules);

} // namespace
} // namespace lavrix::test
