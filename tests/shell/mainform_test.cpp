/*
 * Checks the main window's own parts without a login: the installation profile read from its ini
 * file, the firm's address line built from it, the child windows, and the long-lived modules. The
 * profile tests work on plain values and a temporary folder. The window tests build a real
 * TMain_Form, pass it small factories and watch which items are enabled as windows come and go.
 * The access check, the session and the module factories are shared by the whole program, so the
 * tests that change them set them back or clear them.
 */
#include "support/scriptedprompts.h"

#include "core/session.h"
#include "shell/main/instalacao.h"
#include "shell/main/tmain_form.h"
#include "ui_common/acesso.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::shell;

namespace {

TEST(Instalacao, ReadsTheProfileCutToItsWidths)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("Instalacao.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // UF has three letters to show the cut to two ("SPX" gives "SP"). The two escaped bytes are
    // the UTF-8 form of "ã", so the file must be read as UTF-8.
    f.write("[Instalacao]\r\nCodigo=Mervot\r\nTipo=1\r\nUF=SPX\r\nCidade=S\xc3\xa3o Paulo\r\nFax=\r\n");
    f.close();
    const PerfilInstalacao p = lePerfilInstalacao(dir.path());
    EXPECT_EQ(p.Codigo, QStringLiteral("Mervot"));
    EXPECT_EQ(p.Tipo, 1);
    EXPECT_EQ(p.UF, QStringLiteral("SP"));
    EXPECT_EQ(p.Cidade, QStringLiteral("São Paulo"));
    EXPECT_TRUE(p.Fax.isEmpty());
    // A folder that does not exist gives an empty profile with Tipo 0, not an error.
    const PerfilInstalacao none = lePerfilInstalacao(dir.filePath("nada"));
    EXPECT_TRUE(none.Codigo.isEmpty());
    EXPECT_EQ(none.Tipo, 0);
}

TEST(Instalacao, FirmAddressLine)
{
    PerfilInstalacao p;
    p.Endereco = "Rua A, 1";
    p.CEP = "01000-000";
    p.Cidade = "São Paulo";
    p.UF = "SP";
    p.Telefone = "11 5555-0000";
    p.Site = "www.firma.com.br";
    EXPECT_EQ(enderecoEmpresa(p), QStringLiteral("Rua A, 1  -  01000-000  -  São Paulo  -  SP  -  Brasil  -  Tel 55 "
                                                 "11 5555-0000    www.firma.com.br"));
    p.Fax = "11 5555-0001";
    EXPECT_EQ(enderecoEmpresa(p), QStringLiteral("Rua A, 1  -  01000-000  -  São Paulo  -  SP  -  Brasil  -  Tel 55 "
                                                 "11 5555-0000   - Fax 55 11 5555-0001  www.firma.com.br"));
    // Some codes have a layout of their own: this one writes "Pabx" and drops the country code 55,
    // and the next one ignores the address fields and keeps only the site.
    p.Codigo = "Benthal";
    EXPECT_EQ(enderecoEmpresa(p), QStringLiteral("Rua A, 1  -  01000-000  -  São Paulo  -  SP  -  Brasil  -  Pabx "
                                                 "11 5555-0000  - 11 5555-0001  www.firma.com.br"));
    p.Codigo = "QuillonBH";
    EXPECT_EQ(enderecoEmpresa(p), QStringLiteral("São Paulo - Rio de Janeiro - Brasília - Belo Horizonte - www.firma.com.br"));
    p.Codigo = "quillonbh"; // codes are compared exactly
    EXPECT_TRUE(enderecoEmpresa(p).startsWith("Rua A"));
    // The text before the site is cut to 202 characters and the site is added after the cut, so a
    // long address never pushes it out.
    p.Endereco = QString(300, 'x');
    EXPECT_EQ(enderecoEmpresa(p), QString(202, 'x') + "www.firma.com.br");
}

TEST(MainForm, ChildWindowsAndTheirMenuItems)
{
    test::ScriptedPrompts prompts;
    TMain_Form main;
    QAction item("Cadastro", &main);
    QAction cascata("&Cascata", &main);
    main.registraItemDeJanela(&cascata);
    // A registered window item is enabled only while at least one child window is open.
    EXPECT_FALSE(cascata.isEnabled());
    int made = 0;
    // Counts its calls, which shows whether abreFilha made a window or returned the one already
    // open.
    auto factory = [&] {
        ++made;
        auto* w = new QWidget;
        w->setObjectName("frmX");
        return w;
    };
    QWidget* a = main.filhas->abreFilha("TfrmX", &item, factory);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(item.isEnabled());
    EXPECT_TRUE(cascata.isEnabled());
    EXPECT_EQ(main.filhas->abreFilha("TfrmX", &item, factory), a); // one instance
    EXPECT_EQ(made, 1);
    // abreNova makes another window even though one is open, so there are now two.
    EXPECT_NE(main.filhas->abreNova(factory), a);
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 2);
    a->close();
    // The closed window is deleted through a posted event, and no event loop runs here to deliver
    // it. Without this call the item would still be disabled below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(item.isEnabled());
    EXPECT_EQ(main.filhas->filha("TfrmX"), nullptr);
    main.filhas->fechaTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(cascata.isEnabled());

    // Refuses only P9. The refused opening must return null and leave the item enabled.
    ui_common::setAccessCheck([](const QString& code, bool) { return code != "P9"; });
    EXPECT_EQ(main.filhas->abreFilha("TfrmY", &item, factory, "P9"), nullptr);
    EXPECT_TRUE(item.isEnabled());
    // An empty function brings the default check back; the replacement would otherwise stay in
    // force for later tests.
    ui_common::setAccessCheck({});
    // By default the logged user's rights decide: nobody logged, nothing granted.
    core::session().clear();
    EXPECT_FALSE(ui_common::acessoPermitido("P4", false));
    EXPECT_TRUE(ui_common::acessoPermitido("", false));

    prompts.answerChoice(1);
    EXPECT_FALSE(main.PerguntaDecisao("&Gravar", "&Descartar", "Gravar as alterações?"));
    EXPECT_EQ(prompts.records().last().caption, QStringLiteral("Decisao"));
    EXPECT_EQ(prompts.lastChoiceButtons(), (QStringList{"&Gravar", "&Descartar"}));
}

TEST(MainForm, LongLivedModulesInTheFixedOrder)
{
    QStringList made;
    // Registered on purpose in an order other than the fixed one, so the list below shows that
    // criaModulos follows its own order. The name is captured by value because the loop variable
    // changes.
    for (const char* name : {"TDM_Agenda", "TAboutBox", "TDatam_Ger"})
        TMain_Form::registraModulo(name, [&made, name](TMain_Form*) {
            made << name;
            return new QObject;
        });
    TMain_Form main;
    main.criaModulos();
    EXPECT_EQ(made, (QStringList{"TAboutBox", "TDatam_Ger", "TDM_Agenda"}));
    EXPECT_NE(main.modulo("TDatam_Ger"), nullptr);
    EXPECT_EQ(main.modulo("TDatam_fin"), nullptr);
    EXPECT_EQ(TMain_Form::ordemDeCriacao().size(), 40);
    // The registered factories outlive this test but refer to the local list, so they are replaced
    // by empty ones.
    for (const char* name : {"TDM_Agenda", "TAboutBox", "TDatam_Ger"}) TMain_Form::registraModulo(name, {});
}

} // namespace
