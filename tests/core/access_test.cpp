/*
 * Exercises the permission checks: the rule that matches a user's letter and level pairs against a
 * code, then the guards for business unit, client, sector and administrative data. The state they
 * share is core::session(); a test sets its fields, calls a guard and looks at the returned value,
 * the widgets or the prompts recorded by ScriptedPrompts. The plain TEST cases clear the session
 * before they finish, so that one user's rights do not leak into the next test. Where an
 * AccessDbTest case changes a setting, it refreshes or opens core::datamGer() before the call that
 * depends on it.
 */
#include "coretest.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using namespace lavrix;

struct AccessCase {
    const char* required;
    const char* user;
    bool granted;
};

// The access rule: a code lists alternatives; a pair is met by the same
// letter at a level not below it (compared as characters); level 0 and
// non-digit levels grant nothing.
const AccessCase kCases[] = {
    {"D3R4C1", "R4", true},
    {"D3R4C1", "R3D2C0", false},
    {"D3R4C1", "C1", true},
    {"D3R4C1", "P8R5", true},
    {"P0", "P0", false},
    {"", "R8M8P8B8D8A8C8T8", false},
    {"D1", "", false},
    {"", "", false},
    {"D3", "d3", false},
    {"d3", "D3", false},
    {"D3R", "R1", true},        // lone letter: any level above 0 of the area
    {"D3R", "R0", false},
    {"D3", "Dx", false},        // non-digit level
    {"D8", "D9", true},         // digits compared as characters
    {"D1", "D", false},         // user's letter without a level
    {"P6D6", "D6P1", true},     // order of the pairs does not matter
    {"P6D6", "P1P7", true},     // an area listed twice: either pair counts
    {"E1", "R8M8P8B8D8A8C8T8", false},
    {"R8", "R8M8P8B8D8A8C8T8", true},
    {"T8", "R8M8P8B8D8A8C8T8", true},
    {"A8", "R8M8P8B8D8A8C8T8", true},
    {"P2D2V1", "V1", true},     // the visitor passes only codes listing V1
    {"P1D1R1V1", "V1", true},
    {"P1D1R1", "V1", false},
    {"V2", "V1", false},
    {"D7", "V1", false},
};

// The second argument is false throughout, so even the refused cases must leave no prompt behind;
// the list is cleared for each case to keep that check separate.
TEST(AccessCheck, TableOfCases)
{
    test::ScriptedPrompts prompts;
    for (const AccessCase& c : kCases) {
        core::session().access = QString::fromLatin1(c.user);
        prompts.clear();
        EXPECT_EQ(core::VerificaAcesso(QString::fromLatin1(c.required), false), c.granted)
            << "required '" << c.required << "' user '" << c.user << "'";
        EXPECT_TRUE(prompts.records().isEmpty());
    }
    core::session().clear();
}

TEST(AccessCheck, RefusalShowsTheMessageOnlyWhenAsked)
{
    test::ScriptedPrompts prompts;
    core::session().access = "R3";
    EXPECT_FALSE(core::VerificaAcesso("R4", true));
    // An ASSERT, because the next line indexes the first record and must not run on an empty list.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Error);
    EXPECT_EQ(prompts.lastText(), "Nível de segurança insuficiente para acesso a esta função.");
    EXPECT_TRUE(core::VerificaAcesso("R3", true));
    // Still one record: a granted check shows nothing, even with the message asked for.
    EXPECT_EQ(prompts.records().size(), 1);
    core::session().clear();
}

TEST(AccessCheck, EveryCodeOfTheProgramIsSound)
{
    // Valid areas, levels 1 to 8, the visitor only as "V1".
    const QRegularExpression pair("^([PRMBDACTE][1-8]|V1)+$");
    // V is not in the letter class, so "V1" can match only through the second alternative and a
    // code holding "V2" fails. The + also rejects an empty code, which would refuse everybody.
    for (const auto& c : core::access::allAccessCodes)
        EXPECT_TRUE(pair.match(QString::fromLatin1(c.code)).hasMatch()) << c.name << " = " << c.code;
    core::session().access = core::access::Administrador;
    for (const auto& c : core::access::allAccessCodes) {
        const QString code = QString::fromLatin1(c.code);
        // The administrator's access meets neither E nor V. "P1D1R1V1" holds a P and must be
        // granted, while a code made only of "E1" or "V1" must be refused.
        const bool onlyVisitorOrExpenses = !code.contains(QRegularExpression("[PRMBDACT]"));
        EXPECT_EQ(core::VerificaAcesso(code, false), !onlyVisitorOrExpenses) << c.name;
    }
    core::session().clear();
}

TEST(AccessGuards, BusinessUnitComparedExactly)
{
    test::ScriptedPrompts prompts;
    core::session().unit = "01";
    EXPECT_TRUE(core::VerificaUnidadeUsuario("01"));
    // Units are compared as text, not as numbers: "01" and "1" are different units.
    EXPECT_FALSE(core::VerificaUnidadeUsuario("1"));
    EXPECT_EQ(prompts.lastText(),
              "Você não tem permissão para alterar dados que são de outra unidade, a operação está sendo abortada.");
    core::session().allUnits = true;
    EXPECT_TRUE(core::VerificaUnidadeUsuario("1"));
    core::session().clear();
    // After clear() neither the unit nor allUnits set above remains, and the same call passes: a
    // session without a unit is not restricted.
    EXPECT_TRUE(core::VerificaUnidadeUsuario("1"));
}

TEST(AccessGuards, AreasForTheRestrictionPopup)
{
    // Levels play no part here: R0 still yields R. V1 and the stray x are skipped, letters keep
    // the order of the access string, and empty strings fill the list up to nine entries.
    EXPECT_EQ(core::areasDoUsuario("R0V1P8xD2"),
              QStringList({"R", "P", "D", "", "", "", "", "", ""}));
    EXPECT_EQ(core::areasDoUsuario("R8M8P8B8D8A8C8T8E1").size(), 9);

    struct Popup : core::ClientRestrictionPopup {
        QString cliente;
        QStringList areas;
        void abre(const QString& c, const QStringList& a) override { cliente = c, areas = a; }
    } popup;
    core::setClientRestrictionPopup(&popup);
    core::session().access = "C4T1";
    core::MostraRestricaoCliente("0042");
    // The popup is a local object registered by address, so it is unregistered before it goes out
    // of scope.
    core::setClientRestrictionPopup(nullptr);
    EXPECT_EQ(popup.cliente, "0042");
    EXPECT_EQ(popup.areas.mid(0, 3), QStringList({"C", "T", ""}));
    core::session().clear();
}

TEST(AccessGuards, ClientFixedForBoundUsers)
{
    QLineEdit edit;
    QPushButton button;
    QWidget other;
    // Without a client code in the session the call leaves the field alone; the same call after
    // the code is set fills and disables it.
    core::travaCliente(&edit);
    EXPECT_TRUE(edit.isEnabled());
    core::session().clientCode = "C77";
    core::travaCliente(&edit);
    core::travaCliente(&button);
    core::travaCliente(&other);
    EXPECT_EQ(edit.text(), "C77");
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_FALSE(button.isEnabled());
    // Line edits and buttons are the kinds locked here; a plain QWidget passes through untouched.
    EXPECT_TRUE(other.isEnabled());
    core::session().clear();
}

class AccessDbTest : public test::CoreDbTest {};

// With Bloqueia_Adm on, D6 is refused and D7 passes. The lock is seen after RefreshSistema(),
// while the change of access needs no refresh.
TEST_P(AccessDbTest, AdministrativeDataLock)
{
    login("ana", "D6R8");
    core::datamGer().RefreshSistema();
    EXPECT_TRUE(core::PodeAlterarDadosAdm());
    setSetting("Bloqueia_Adm", 1);
    core::datamGer().RefreshSistema();
    EXPECT_FALSE(core::PodeAlterarDadosAdm());
    EXPECT_EQ(prompts.lastText(), "Voce nao tem acesso a alterar estes dados. Contacte o Admnistrador do sistema para "
                                  "realizar esta operação.");
    core::session().access = "D7";
    EXPECT_TRUE(core::PodeAlterarDadosAdm());
}

// True means the operation must stop. An unknown code and an inactive row of type 'F' both give
// false without a prompt, so only the inactive client I1 is blocked.
TEST_P(AccessDbTest, InactiveClient)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF) VALUES ('A1', 'Ativo', 'Ativo', 'C'), "
              "('I1', 'Inativo', 'Inativo', 'C'), ('F1', 'Fornecedor', 'Inativo', 'F')");
    EXPECT_FALSE(core::VerificaClienteInativo("A1"));
    EXPECT_FALSE(core::VerificaClienteInativo("ZZ"));
    EXPECT_FALSE(core::VerificaClienteInativo("F1"));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_TRUE(core::VerificaClienteInativo("I1"));
    EXPECT_EQ(prompts.lastText(), "Cliente não está Ativo, Operação Impossível.");
}

TEST_P(AccessDbTest, SectorFixedForLawyersLimitedToTheirSector)
{
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Setor, Status) VALUES ('ADV1', 'Beatriz', 'TRAB', 'Ativo')");
    setSetting("Limitar_Acesso_setor", 1);
    login("bea", "P4");
    core::session().lawyerCode = "ADV1";
    core::datamGer().Abre();
    QLineEdit edit;
    QPushButton button;
    core::Limita_acesso_adv_Setor(&edit, &button);
    EXPECT_EQ(edit.text(), "TRAB");
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_FALSE(button.isEnabled());

    // Users who pass the exemption keep the controls free.
    core::session().access = core::access::ExcecaoLimiteSetor;
    QLineEdit free;
    // The button comes in disabled by the first call and must leave enabled, so the exempt path
    // has to free the controls actively, not merely skip the lock.
    core::Limita_acesso_adv_Setor(&free, &button);
    EXPECT_TRUE(free.text().isEmpty());
    EXPECT_TRUE(free.isEnabled());
    EXPECT_TRUE(button.isEnabled());
}

LAVRIX_INSTANTIATE_DB_TEST(AccessDbTest);

} // namespace
