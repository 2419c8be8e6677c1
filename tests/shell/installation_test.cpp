#include "qtprint.h"

#include "core/routines/personalizatela.h"
#include "shell/login/greeting.h"
#include "shell/menu/installationmenus.h"
#include "shell/menu/mainmenu.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::shell;

namespace {

struct Window {
    Window()
    {
        main.setObjectName(QStringLiteral("Main_Form"));
        menu = new MainMenu(&main);
    }
    QString text(const char* name) const
    {
        if (QMenu* m = menu->menu(QString::fromLatin1(name))) return m->title();
        return menu->action(QString::fromLatin1(name))->text();
    }
    bool visible(const char* name) const { return menu->action(QString::fromLatin1(name))->isVisible(); }
    QMainWindow main;
    MainMenu* menu;
};

TEST(InstallationMenus, RulesByInstallationCode)
{
    struct Case {
        const char* code;
        const char* item;
        bool visible;
    } cases[] = {
        {"Ulmo-SP", "MCapadefaturaFarrago1", true}, // begins with "Ulmo"
        {"Ulmo", "MCapadefaturaFarrago1", true},
        {"ulmo", "MCapadefaturaFarrago1", false},   // compared exactly
        {"QuillonSP", "JCapas1", true},
        {"Tobrin", "JCapas1", false},
        {"Pavlen", "Veculos1", true},
        {"", "Veculos1", false},
        {"Corlan", "Fornecedores1", false},
        {"Yelvar", "N2Debites", true},
    };
    for (const Case& c : cases) {
        Window w;
        AjustaMenusInstalacao(*w.menu, QString::fromLatin1(c.code));
        EXPECT_EQ(w.visible(c.item), c.visible) << c.code << " " << c.item;
    }
    Window merrow;
    AjustaMenusInstalacao(*merrow.menu, QStringLiteral("Merrow"));
    EXPECT_EQ(merrow.text("FRito1"), QStringLiteral("&F Situação do Processo"));
    EXPECT_EQ(merrow.text("Objetos1"), QStringLiteral("&4 Tributos"));
    EXPECT_EQ(merrow.text("CCasosdeClientes1"), QStringLiteral("&C Listagem de Identificadores de Contas"));
    Window marvik;
    AjustaMenusInstalacao(*marvik.menu, QStringLiteral("Marvik"));
    EXPECT_FALSE(marvik.menu->action(QStringLiteral("GEsferas1"))->isEnabled());
    // Installation captions of the main window (Zeph, Tobrin).
    Window zeph;
    AjustaMenusInstalacao(*zeph.menu, QStringLiteral("Zeph"));
    EXPECT_EQ(zeph.text("APossibiliadedeFracasso1"), QStringLiteral("&A Possibilidade de Êxito"));
    EXPECT_EQ(zeph.text("Classificao1"), QStringLiteral("&2 Contatos (Outra Parte)"));
    Window tobrin;
    AjustaMenusInstalacao(*tobrin.menu, QStringLiteral("Tobrin"));
    EXPECT_EQ(tobrin.text("CCasosdeClientes1"), QStringLiteral("&C Listagem de Casos de Clientes"));
}

TEST(InstallationMenus, FirmKindVocabulary)
{
    for (int kind : {1, 2}) {
        Window w;
        Nomeia(*w.menu, kind, {});
        EXPECT_EQ(w.text("Advogados1"), QStringLiteral("&3 Prestadores")) << kind;
        EXPECT_EQ(w.text("ControledePastasProcessos1"), QStringLiteral("&6 Controle de Projetos/Redes")) << kind;
        EXPECT_EQ(w.menu->button(QStringLiteral("SpeedButton1"))->toolTip(), QStringLiteral("Prestadores"));
        // Back to a law firm after a login on another profile.
        Nomeia(*w.menu, 0, {});
        EXPECT_EQ(w.text("Comarcas1"), QStringLiteral("&2 Comarcas"));
        EXPECT_EQ(w.menu->button(QStringLiteral("SpeedButton9"))->toolTip(), QStringLiteral("Controle de pastas/processos"));
    }
    Window corlan;
    AjustaMenusInstalacao(*corlan.menu, QStringLiteral("Corlan"));
    Nomeia(*corlan.menu, 0, QStringLiteral("Corlan"));
    EXPECT_EQ(corlan.text("Advogados1"), QStringLiteral("&3 Gestores"));
}

TEST(InstallationCaptions, OnlyTheScreenPassedChanges)
{
    QWidget client;
    client.setObjectName(QStringLiteral("Form_cliente"));
    auto* insert = new QPushButton(QStringLiteral("&Inserir"), &client);
    insert->setObjectName(QStringLiteral("BtInsere"));
    auto* account = new QLabel(QStringLiteral("Contas / Identificador"), &client);
    account->setObjectName(QStringLiteral("Tbs_Sub_ContaIdentificador"));

    core::PersonalizaTelaInstalacao(&client, QStringLiteral("Elbrin"));
    EXPECT_EQ(insert->text(), QStringLiteral("&Inserir"));
    EXPECT_EQ(account->text(), QStringLiteral("Caso"));
    core::PersonalizaTelaInstalacao(&client, QStringLiteral("Tobrin"));
    EXPECT_EQ(insert->text(), QStringLiteral("&Novo cliente"));

    // Preparing the folder screen under Zeph changes no menu caption.
    Window w;
    QWidget folders;
    folders.setObjectName(QStringLiteral("Form_Pastas"));
    core::PersonalizaTelaInstalacao(&folders, QStringLiteral("Zeph"));
    EXPECT_EQ(w.text("APossibiliadedeFracasso1"), QStringLiteral("&A Possibilidades de Perda"));
}

TEST(Greeting, DisplayName)
{
    EXPECT_EQ(displayNameOf(QStringLiteral("Ana  Maria de Lima"), QStringLiteral("ANA")), QStringLiteral("ANA LIMA"));
    EXPECT_EQ(displayNameOf(QStringLiteral("Pedro"), QStringLiteral("PED")), QStringLiteral("PEDRO"));
    EXPECT_EQ(displayNameOf({}, QStringLiteral("usr1")), QStringLiteral("USR1"));
}

} // namespace
