// The web portal's users through the program as apps/lavrix assembles it:
// a lawyer user and a client user are saved with their rights, read back as
// the portal reads them, and the client user is deleted.
#include "jornada.h"

#include "integrations/rules/direitosportal.h"
#include "integrations/screens/painelmodulosportal.h"
#include "integrations/screens/tfrm_usuariolavweb.h"
#include "platform/db/query.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QRadioButton>

namespace lavrix::test {
namespace {

using integrations::TFrm_UsuarioLavweb;

class PortalUsers : public Journey {};

// The user screen is modal, so the whole dialogue sits in a handler registered before the menu
// command runs. What follows the command then checks the stored rows and the state the screen left
// behind.
TEST_P(PortalUsers, ALawyerAndAClientGetPortalLoginsAndTheClientIsDeleted)
{
    // The lawyer's row points at sector S1, which the query at the end expects copied to the
    // portal user as codigo_setor_adv.
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Contencioso')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status, Setor) VALUES "
              "('L1', 'Luiz', 'Luiz Prado', 'Ativo', 'S1')");
    // L1 and C1 are the codes the screen's combo boxes are searched by. findData gives -1 for a
    // code that is not listed, and setting index -1 would leave nothing chosen.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, GrupoCli) VALUES "
              "('C1', 'Acme', 'Acme Ltda', 'C', 'Ativo', 'GE1')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    // Forgets anything the login asked, so the prompt text checked later comes from the portal
    // screen.
    prompts.clear();

    bool viu = false;
    // An ASSERT inside the handler leaves the handler alone, not the test. viu is set first, so
    // the test can tell a screen that opened from one that never did.
    modals.on(QStringLiteral("TFrm_UsuarioLavweb"), [this, &viu](QWidget* tela) {
        viu = true;
        auto* w = qobject_cast<TFrm_UsuarioLavweb*>(tela);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Controle de Usuários - Lavweb"));
        if (QAction* item = program.menu->action(QStringLiteral("XUsuriosLavweb1"))) EXPECT_FALSE(item->isEnabled());

        ASSERT_TRUE(click(w, "btnNovo"));
        ASSERT_TRUE(click(w, "opc1"));
        w->DBLookupComboBoxADV->setCurrentIndex(w->DBLookupComboBoxADV->findData(QStringLiteral("L1")));
        type(w, "edtLogin", "luiz");
        type(w, "edtSenha", "segredo");
        // Type and level are set apart for the same module. They are read back below as code 3 in
        // tipo_acesso and code 1 in nivel_acesso, both in the fifth position.
        w->modulos->tipo(integrations::modulo_portal::Agenda)->setCurrentText(QStringLiteral("Setor"));
        w->modulos->caixa(integrations::modulo_portal::Agenda, integrations::kNivelLeitura)->setChecked(true);
        ASSERT_TRUE(click(w, "btnOK"));

        ASSERT_TRUE(click(w, "btnNovo"));
        ASSERT_TRUE(click(w, "opc2"));
        w->DBLookupComboBoxCLI->setCurrentIndex(w->DBLookupComboBoxCLI->findData(QStringLiteral("C1")));
        ASSERT_TRUE(click(w, "chkGrupoEco"));
        type(w, "edtLogin", "acme");
        type(w, "edtSenha", "acme123");
        w->modulos->tipo(integrations::modulo_portal::Juridico)->setCurrentText(QStringLiteral("Cliente"));
        ASSERT_TRUE(click(w, "btnOK"));
        ASSERT_EQ(w->linhas().size(), 2);
        // The client stands in row 0 although the lawyer was saved first. The row numbers chosen
        // below depend on this order.
        EXPECT_EQ(w->linhas().at(0).tipo, QStringLiteral("Cliente"));
        EXPECT_EQ(w->linhas().at(1).tipo, QStringLiteral("Advogado"));

        // The lawyer read back: its rights come back into the groups.
        w->escolheLinha(1);
        EXPECT_TRUE(w->opc1->isChecked());
        EXPECT_EQ(w->modulos->tipo(integrations::modulo_portal::Agenda)->currentText(), QStringLiteral("Setor"));

        // The client goes.
        w->escolheLinha(0);
        // The answer has to be queued before the click, because the confirmation is asked while
        // the click is being handled.
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, "btnApaga"));
        ASSERT_EQ(w->linhas().size(), 1);
        EXPECT_EQ(w->linhas().first().login, QStringLiteral("luiz"));
        w->close();
    });
    runCommand(QStringLiteral("XUsuriosLavweb1"));
    ASSERT_TRUE(viu);
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Confirma a exclusão ?"));

    // What the portal reads.
    db::Query q = db().select(
        "SELECT u.usuarioLogin, u.usuarioSenha, u.codigo_adv, u.codigo_setor_adv, u.status, a.modulo_acesso, "
        "a.tipo_acesso, a.nivel_acesso, a.carrega_prazos_web FROM Lavweb_usuario u "
        "JOIN Lavweb_acesso_usuario a ON a.codigo_usuario = u.usuarioId");
    // After the deletion the join should give one row, the lawyer's, and the second next() below
    // confirms that nothing follows it.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("luiz"));
    // The stored password is compared with the digest of what was typed, so a password saved as
    // plain text would fail here.
    EXPECT_EQ(q.value(1).toString(), integrations::DigestoSenhaPortal(QStringLiteral("segredo")));
    EXPECT_EQ(q.value(2).toString() + '|' + q.value(3).toString() + '|' + q.value(4).toString(), QStringLiteral("L1|S1|A"));
    // Module rights are lists split by ";", one position per module. Agenda is the fifth, hence S
    // after four N, and the same place holds 3 and 1 in the next two lists.
    EXPECT_TRUE(q.value(5).toString().startsWith(QStringLiteral("N;N;N;N;S;N")));
    EXPECT_TRUE(q.value(6).toString().startsWith(QStringLiteral("0;0;0;0;3;0")));
    EXPECT_TRUE(q.value(7).toString().startsWith(QStringLiteral("0;0;0;0;1;0")));
    EXPECT_EQ(q.value(8).toString(), QStringLiteral("V"));
    EXPECT_FALSE(q.next());
    // The join would hide an access row whose user is gone, so the table is also counted by itself
    // to show that the client's rights went with the client.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Lavweb_acesso_usuario").toInt(), 1);
    if (QAction* item = program.menu->action(QStringLiteral("XUsuriosLavweb1"))) {
        // Objects released with deleteLater are destroyed when their event is delivered. It is
        // sent by hand here so that the closed screen is really gone before the menu row is
        // expected to be enabled again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_TRUE(item->isEnabled());
    }
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(PortalUsers);

} // namespace
} // namespace lavrix::test
