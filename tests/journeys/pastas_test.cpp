// The folder record through the program as apps/lavrix assembles it: from
// "Controle de Pastas/Processos" a folder is inserted, numbered and saved
// (the tab bar showing after the save the tabs it showed before), and
// deleted with both confirmations.
#include "jornada.h"

#include "folders/record/tpastas.h"
#include "folders/screen/tform_pastas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace lavrix::test {
namespace {

class FolderRecord : public Journey {};

// The main tabs drawn whole in the folder screen's tab bar.
QStringList tabsInBar(QWidget* w)
{
    QCoreApplication::processEvents();
    QStringList in;
    QTabBar* bar = w->findChild<QTabWidget*>(QStringLiteral("pgcPastas"))->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i) && bar->rect().contains(bar->tabRect(i))) in << bar->tabText(i);
    return in;
}

TEST_P(FolderRecord, AFolderIsNumberedSavedAndDeletedFromTheMenu)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C1')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Contencioso')");

    runCommand(QStringLiteral("N1ControledePastasProcessos1"));
    auto* w = screen<folders::TForm_Pastas>();
    ASSERT_TRUE(w);
    const QStringList tabs = tabsInBar(w);
    ASSERT_GT(tabs.size(), 2) << tabs.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(click(w, "BtInsere"));
    type(w, "edtClientePasta", "C1");
    type(w, "edtSetorPasta", "01");
    type(w, "edtDescricaoPasta", "Ação de despejo");
    prompts.clear();
    ASSERT_TRUE(click(w, "btnNumerar"));
    expectNoMessages();
    ASSERT_FALSE(find<QLineEdit>(w, QStringLiteral("edtCodigo"))->text().isEmpty());
    prompts.clear();
    ASSERT_TRUE(click(w, "btnGravar"));
    expectNoMessages();
    const QString pasta = w->pastaAtual();
    ASSERT_FALSE(pasta.isEmpty());
    EXPECT_EQ(tabsInBar(w), tabs);
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", pasta}}).toString(),
              QStringLiteral("Ação de despejo"));

    prompts.clear();
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.texts().size(), 2) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", pasta}}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TPastas' AND Operacao = 'Apagar' AND par1 = :p", {{"p", pasta}}).toInt(), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(FolderRecord);

} // namespace
} // namespace lavrix::test
