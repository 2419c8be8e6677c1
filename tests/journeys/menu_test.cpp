// The assembled program: the services its screens call are installed, and
// every menu command whose screen the program has opens it (never "Esta
// função não está disponível nesta versão do Lavrix.").
#include "jornada.h"

#include "core/serviceregistry.h"
#include "core/services/programoffers.h"
#include "core/services/agendaprazos.h"
#include "core/services/dadospastas.h"
#include "core/services/estadomenu.h"
#include "core/services/formpastas.h"
#include "core/services/insercaoprazos.h"
#include "core/services/lembreteprazos.h"
#include "core/services/listatarefas.h"
#include "core/services/modulotrabalhista.h"
#include "core/services/novamovimentacao.h"
#include "core/services/recalculovalorobjetos.h"
#include "core/services/regrasmovimentacao.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/services/workflowpastas.h"
#include "core/session.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/commandtable.h"
#include "shell/menu/mainmenu.h"

namespace lavrix::test {
namespace {

class AssembledProgram : public Journey {};

TEST_P(AssembledProgram, MaintenanceLoginReachesEveryScreenOfTheMenu)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    EXPECT_EQ(core::session().userCode, QStringLiteral("NORVIK"));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Usuário: NORVIK"))) << window->windowTitle().toStdString();

    // The services the screens call, installed by the subsystems the program has.
    EXPECT_TRUE(core::service<core::AgendaPrazos>());
    EXPECT_TRUE(core::service<core::DadosPastas>());
    EXPECT_TRUE(core::service<core::EstadoMenu>());
    EXPECT_TRUE(core::service<core::FormPastas>());
    EXPECT_TRUE(core::service<core::InsercaoPrazos>());
    EXPECT_TRUE(core::service<core::LembretePrazos>());
    EXPECT_TRUE(core::service<core::ListaTarefas>());
    EXPECT_TRUE(core::service<core::ModuloTrabalhista>());
    EXPECT_TRUE(core::service<core::NovaMovimentacaoPasta>());
    EXPECT_TRUE(core::service<core::RecalculoValorObjetos>());
    EXPECT_TRUE(core::service<core::RegrasMovimentacao>());
    EXPECT_TRUE(core::service<core::RegrasPerfil>());
    EXPECT_TRUE(core::service<core::SegurancaRegistro>());
    EXPECT_TRUE(core::service<core::WorkflowPastas>());
    EXPECT_TRUE(core::service<core::AcaoWorkflowPastas>());

    // Every command whose screen is registered opens it as a user's click does.
    modals.closeAny = true;
    int abertas = 0;
    for (const shell::MenuCommand& c : shell::menuCommands()) {
        const QString tela = QString::fromLatin1(c.screen);
        // A command whose screen the table of what the program offers leaves
        // for later answers the not-available message (its own check).
        const core::OfferRow* oferta = core::findOffer(core::Offer::Screen, tela);
        if (tela.isEmpty() || (oferta && oferta->state != core::OfferState::Installed)) continue;
        SCOPED_TRACE(c.objectName);
        QStringList textos;
        {
            LenientPrompts quiet(&prompts);
            runCommand(c.name());
            textos = quiet.texts;
        }
        EXPECT_FALSE(textos.contains(notAvailable())) << c.objectName << " (" << c.screen << ")";
        expectFramesFit();
        ++abertas;
        closeScreens();
    }
    modals.closeAny = false;
    EXPECT_GT(abertas, 20);
}

LAVRIX_INSTANTIATE_DB_TEST(AssembledProgram);

} // namespace
} // namespace lavrix::test
