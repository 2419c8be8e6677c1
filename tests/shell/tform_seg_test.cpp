// The users screen "Arquivo de Usuários e Acessos": the access string, the
// save with its checks, groups, the password policy, block and history, and
// the server logins of PostgreSQL, driven headless through its controls.
#include "support/screentest.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "loginstate.h"
#include "onmodal.h"
#include "platform/db/schema.h"
#include "shell/login/connectionchoice.h"
#include "shell/login/tform_trocasenha.h"
#include "shell/security/logonservice.h"
#include "shell/security/users/acessousuario.h"
#include "shell/security/users/loginsservidor.h"
#include "shell/security/users/tform_seg.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace lavrix;
using shell::TForm_seg;

namespace {

using ::lavrix::text::s;

// ---- The access string ----

struct CasoAcesso {
    // Goes in twice: it is read into the boxes, and it is given again when the new string is
    // built.
    const char* armazenada;
    QList<QPair<char, int>> marcadas; // areas ticked by the user (level -1: none chosen)
    const char* esperada;
};

// Reads a stored string, ticks areas as a user would and builds the string again. Areas come out
// in a fixed order and not in that of ticking, so E2, R5, D6 gives R5D6E2. An area ticked without
// a level, and with none stored, gets level 0.
TEST(AcessoUsuario, BuildsTheStringFromTheBoxes)
{
    const CasoAcesso casos[] = {
        {"", {{'P', 4}, {'C', 1}}, "P4C1"},
        {"", {{'R', 0}}, "R0"},
        {"", {{'E', 2}, {'R', 5}, {'D', 6}}, "R5D6E2"},
        {"", {{'C', -1}}, "C0"},   // ticked without a level
        {"R8D8P8", {}, "R8D8P8"},  // levels the lists cannot show, kept as stored
        {"R8D8P8", {{'P', 3}}, "R8P3D8"},
        {"P1X9", {}, "P1"},        // pairs of other letters are not kept
        {"a", {}, ""},
    };
    for (const CasoAcesso& c : casos) {
        shell::DireitosUsuario d = shell::LeStringAcesso(s(c.armazenada));
        for (const auto& [letra, nivel] : c.marcadas) {
            // area() gives a reference, so the two assignments change d itself.
            shell::AreaAcesso& a = d.area(QLatin1Char(letra));
            a.marcada = true;
            a.nivel = nivel;
        }
        // The stored string is needed again because a level of 8 is read as -1. For R8D8P8 with P
        // set to 3, R and D take their 8 from the stored text and P takes the new level, giving
        // R8P3D8.
        EXPECT_EQ(shell::MontaStringAcesso(d, s(c.armazenada)), s(c.esperada)) << c.armazenada;
    }
}

TEST(AcessoUsuario, ReadsAdministratorVisitorAndPairs)
{
    EXPECT_TRUE(shell::LeStringAcesso(QString::fromLatin1(core::access::Administrador)).administrador);
    EXPECT_TRUE(shell::LeStringAcesso(s("V1")).visitante);
    const shell::DireitosUsuario d = shell::LeStringAcesso(s("R8P4"));
    EXPECT_FALSE(d.administrador || d.visitante);
    EXPECT_TRUE(d.area(QLatin1Char('R')).marcada);
    // Ticked but without a level: 8 is not in the lists, and -1 is what later makes the stored
    // digit be kept. P4 in the same string is read normally.
    EXPECT_EQ(d.area(QLatin1Char('R')).nivel, -1);
    EXPECT_EQ(d.area(QLatin1Char('P')).nivel, 4);
    EXPECT_FALSE(d.area(QLatin1Char('M')).marcada);
}

// ---- The screen ----

class TFormSegTest : public test::ScreenTest {
protected:
    // Logs in as ADMIN with the administrator string, so that rights stop nothing unless a test
    // changes the session. There are two active lawyers, an inactive one (ADV2) and an active
    // client to link users to.
    void SetUp() override
    {
        test::ScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // Application-login mode unless a test says otherwise.
        shell::connectionChoice().user = s("lavrix");
        core::session().userCode = s("ADMIN");
        core::session().access = QString::fromLatin1(core::access::Administrador);
        db().exec(s("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ADV1', 'Ana', 'Ativo'), "
                    "('ADV2', 'Bruno', 'Inativo'), ('ADV3', 'Carla', 'Ativo')"));
        db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('CLI1', 'Cliente Um', 'Ativo')"));
        // The only user at the start; the test of the cancelled insert counts on finding just this
        // row.
        db().exec(s("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area, CPFCGC, Status) VALUES "
                    "('ADMIN', 'Administrador', 'R8M8P8B8D8A8C8T8', 'ADV1', 1)"));
    }
    void TearDown() override
    {
        // The connection choice and the session belong to the whole process and would otherwise
        // carry over into the next test.
        shell::connectionChoice() = shell::ConnectionChoice();
        core::session().clear();
        test::ScreenTest::TearDown();
        core::datamGer().Fecha(); // the audit rows it reopened belong to this test's database
    }

    // Call it after the test's rows are inserted; rows changed by SQL later need a refresh of
    // qryUsuarios to be seen.
    TForm_seg* abre() { return show(new TForm_seg); }
    // Makes the user the current row. The assertion returns only from this helper, so after a
    // failed locate the test goes on with the row that was current before.
    void vaiPara(TForm_seg* w, const QString& codigo) { ASSERT_TRUE(w->qryUsuarios->locate(s("Codigo"), codigo)); }
    // Tabs count from 0: the tests use 1 for groups, 3 for the password policy and 4 for block and
    // history.
    void aba(TForm_seg* w, int indice) { find<QTabWidget>(w, s("PageControl1"))->setCurrentIndex(indice); }
    // The list index is the level itself, so 'P' with 4 is saved as P4. Both setters act from code
    // and so do not send the signals of a user's click or choice.
    void marcaArea(TForm_seg* w, char letra, int nivel)
    {
        find<QCheckBox>(w, s("chkArea%1").arg(QLatin1Char(letra)))->setChecked(true);
        find<QComboBox>(w, s("cbNivel%1").arg(QLatin1Char(letra)))->setCurrentIndex(nivel);
    }
    // Counts the audit rows of the users table for one operation. The database is new for each
    // test, so the number covers the whole test.
    int auditoria(const QString& operacao)
    {

        return scalar(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Tusuarios' AND Operacao = :o"), {{s("o"), operacao}})
            .toInt();
    }
    // Inserts straight into the table, past the screen's checks and without an audit row, so the
    // audit counts hold only what the screen did. No password is set.
    void usuario(const QString& codigo, const QString& acesso, const QString& advCli, int status = 1)
    {
        db().exec(s("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area, CPFCGC, Status) VALUES (:c, :n, :a, :d, :s)"),
                  {{s("c"), codigo}, {s("n"), s("Usuário ") + codigo}, {s("a"), acesso}, {s("d"), advCli}, {s("s"), status}});
    }
};

// Fills in one field at a time and saves after each. The message changes with every step, which
// fixes the order of the checks: code, name, lawyer or client, password, confirmation.
TEST_P(TFormSegTest, ChecksANewUserInOrderAndSavesIt)
{
    TForm_seg* w = abre();
    ASSERT_TRUE(click(w, s("BtnInserir")));
    // Clears the earlier prompts first, so that the text returned belongs to this save.
    const auto grava = [&] {
        prompts.clear();
        EXPECT_TRUE(click(w, s("BtnGravar")));
        return prompts.lastText();
    };
    EXPECT_EQ(grava(), s("Preenchimento do usuário obrigatório."));
    type(w, s("edtCodigo"), s("NOVO"));
    EXPECT_EQ(grava(), s("Preenchimento do nome obrigatório."));
    type(w, s("edtNome"), s("Novo Usuário"));
    marcaArea(w, 'P', 4);
    marcaArea(w, 'C', 1);
    EXPECT_EQ(grava(), s("Preenchimento do Código do Advogado/Cliente é obrigatório."));
    for (const char* codigo : {"ADV2", "XYZ"}) { // an inactive lawyer, an unknown code
        type(w, s("edtCPFCGC"), s(codigo));
        EXPECT_EQ(grava(), s("O código de Advogado/Cliente informado não foi localizado ou está inativo.")) << codigo;
    }
    // A client's code is accepted in the same field as a lawyer's.
    type(w, s("edtCPFCGC"), s("CLI1"));
    EXPECT_EQ(grava(), s("Preenchimento de senha obrigatório."));
    type(w, s("edtSenha"), s("Inicial#1"));
    type(w, s("edtConfirmaSenha"), s("Outra#1"));
    EXPECT_EQ(grava(), s("A confirmação de senha não confere."));
    // None of the refused saves may have written an audit row.
    EXPECT_EQ(auditoria(s("Inserir")), 0);
    type(w, s("edtConfirmaSenha"), s("Inicial#1"));
    // The returned text is of no use here; a successful save shows itself by leaving no prompt at
    // all.
    grava();
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();

    EXPECT_EQ(scalar(s("SELECT Ac_area FROM Rirod_Sistema WHERE Codigo = 'NOVO'")).toString(), s("P4C1"));
    EXPECT_EQ(scalar(s("SELECT Acesso FROM Rirod_Sistema WHERE Codigo = 'NOVO'")).toInt(), 1);
    // The password must not be stored as it was typed.
    EXPECT_NE(scalar(s("SELECT Senha FROM Rirod_Sistema WHERE Codigo = 'NOVO'")).toString(), s("Inicial#1"));
    // The code CLI1 is a client's, but this column is not filled from it.
    EXPECT_TRUE(scalar(s("SELECT Cliente_codigo FROM Rirod_Sistema WHERE Codigo = 'NOVO'")).isNull());
    EXPECT_EQ(auditoria(s("Inserir")), 1);
    // A single save of a new user leaves two audit rows, one for the insert and one for a change.
    EXPECT_EQ(auditoria(s("Alterar")), 1);
    EXPECT_EQ(w->qryUsuarios->value(s("Codigo")).toString(), s("NOVO"));
    EXPECT_EQ(w->qryUsuarios->value(s("DescricaoStatus")).toString(), s("Ativo"));

    // The new user logs in through the logon service and must choose a new password.
    const shell::LogonResult r =
        shell::SP_ControleAcessoUsuarios(db(), {s("NOVO"), shell::LogonAction::Logon, s("Inicial#1"), {}, {}});
    EXPECT_EQ(r.code, shell::logon::ForcedChange) << r.message.toStdString();
    // The initial password still holds: being told to change it does not alter it.
    EXPECT_TRUE(shell::SP_ConferirSenhaUsuario(db(), s("NOVO"), s("Inicial#1")));
}

// Rights are set the way a user sets them: a level chosen in an area's list
// (without ticking its box first) is saved by "Gravar" with the user.
TEST_P(TFormSegTest, LevelsChosenInTheListsAreSavedWithTheUser)
{
    usuario(s("ANA"), s("P4"), s("ADV1"));
    TForm_seg* w = abre();
    // setCurrentIndex alone does not send activated, which Qt keeps for a choice made by the user,
    // so it is sent by hand. Unlike marcaArea this leaves the box alone, and the screen has to
    // tick it.
    const auto escolhe = [&](char letra, int nivel) {
        auto* lista = find<QComboBox>(w, s("cbNivel%1").arg(QLatin1Char(letra)));
        lista->setCurrentIndex(nivel);
        emit lista->activated(nivel);
    };
    vaiPara(w, s("ANA"));
    escolhe('P', 5);
    escolhe('D', 6);
    EXPECT_TRUE(find<QCheckBox>(w, s("chkAreaD"))->isChecked());
    ASSERT_TRUE(click(w, s("BtnGravar")));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    // P went from 4 to 5, and D, absent before, was added with its level.
    EXPECT_EQ(scalar(s("SELECT Ac_area FROM Rirod_Sistema WHERE Codigo = 'ANA'")).toString(), s("P5D6"));

    // A new user.
    ASSERT_TRUE(click(w, s("BtnInserir")));
    type(w, s("edtCodigo"), s("BIA"));
    type(w, s("edtNome"), s("Bia"));
    type(w, s("edtCPFCGC"), s("ADV3"));
    type(w, s("edtSenha"), s("Inicial#1"));
    type(w, s("edtConfirmaSenha"), s("Inicial#1"));
    escolhe('C', 3);
    escolhe('T', 2);
    ASSERT_TRUE(click(w, s("BtnGravar")));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar(s("SELECT Ac_area FROM Rirod_Sistema WHERE Codigo = 'BIA'")).toString(), s("C3T2"));
}

TEST_P(TFormSegTest, TheFolderSummaryLayoutIsChosenAndSavedWithTheUser)
{
    usuario(s("ANA"), s("P4"), s("ADV1"));
    TForm_seg* w = abre();
    vaiPara(w, s("ANA"));
    auto* botao = find<QPushButton>(w, s("BtnArqResumo"));
    auto* abas = find<QTabWidget>(w, s("PageControl1"));
    // Looks for the tab that holds the button instead of fixing its index, so moving the button to
    // another tab does not break the test.
    for (int i = 0; i < abas->count(); ++i)
        if (abas->widget(i)->isAncestorOf(botao)) abas->setCurrentIndex(i);
    // The test creates no such file; only the path is chosen and stored.
    const QString arquivo = s("/srv/modelos/resumo.lvrel");
    prompts.answerFile(arquivo);
    ASSERT_TRUE(click(w, s("BtnArqResumo")));
    ASSERT_TRUE(click(w, s("BtnGravar")));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar(s("SELECT ArqResumo FROM Rirod_Sistema WHERE Codigo = 'ANA'")).toString(), arquivo);
}

TEST_P(TFormSegTest, ACancelledNewUserLeavesNoAuditRow)
{
    // The new row takes the settings row's unit, found whatever its case.
    db().exec(s("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('BH', 'Belo Horizonte'), ('MG.', 'Minas')"));
    db().exec(s("UPDATE Rirod_Default_ SET Empresa_Default = 'bh'"));
    TForm_seg* w = abre();
    ASSERT_TRUE(click(w, s("BtnInserir")));
    // "a" is the starting string of a new user and holds no area, so nothing is ticked yet.
    EXPECT_EQ(w->qryUsuarios->value(s("Ac_area")).toString(), s("a"));
    EXPECT_EQ(w->qryUsuarios->value(s("Unidade")).toString(), s("BH"));
    EXPECT_EQ(find<QComboBox>(w, s("cbUnidade"))->currentText(), s("Belo Horizonte"));
    type(w, s("edtCodigo"), s("TEMP"));
    ASSERT_TRUE(click(w, s("BtnCancela")));
    // Counts all audit rows, not just those of the users table: a row written when the insert
    // began would be found here.
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_AUDIT")).toInt(), 0);
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Sistema")).toInt(), 1);
}

TEST_P(TFormSegTest, TheAdministratorStringAndTheVisitor)
{
    usuario(s("VIS"), s("V1"), s("ADV1"));
    usuario(s("U1"), s("P2"), s("ADV1"));
    TForm_seg* w = abre();
    vaiPara(w, s("VIS"));
    EXPECT_TRUE(find<QCheckBox>(w, s("chkVisitante"))->isChecked());
    // isVisibleTo looks only at what is hidden below w, so the answer does not depend on w itself
    // being on the screen.
    EXPECT_FALSE(find<QWidget>(w, s("pnlDireitos"))->isVisibleTo(w));

    vaiPara(w, s("U1"));
    // Uses click and not setChecked, so that handlers of the clicked signal run as well.
    find<QCheckBox>(w, s("chkAdministrador"))->click();
    EXPECT_FALSE(find<QCheckBox>(w, s("chkVisitante"))->isEnabled());
    EXPECT_FALSE(find<QWidget>(w, s("pnlDireitos"))->isVisibleTo(w));
    // Answering No keeps the string of the boxes; Yes gives the administrator string.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, s("BtnGravar")));
    // After No the save still goes through, with the string the boxes gave before.
    EXPECT_EQ(scalar(s("SELECT Ac_area FROM Rirod_Sistema WHERE Codigo = 'U1'")).toString(), s("P2"));
    // Selects the user again so that the box shows the stored rights. The click below toggles it,
    // and on a box still ticked it would take the tick away.
    vaiPara(w, s("U1"));
    find<QCheckBox>(w, s("chkAdministrador"))->click();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, s("BtnGravar")));
    EXPECT_EQ(scalar(s("SELECT Ac_area FROM Rirod_Sistema WHERE Codigo = 'U1'")).toString(),
              QString::fromLatin1(core::access::Administrador));
}

TEST_P(TFormSegTest, AnEditorWithoutD7KeepsTheirOwnRightsAndCannotGiveD7)
{
    // Set before the screen opens, replacing the administrator of SetUp. D6 may edit users but is
    // one level short of D7.
    core::session().userCode = s("EDIT");
    core::session().access = s("D6");
    usuario(s("EDIT"), s("D6"), s("ADV1"));
    usuario(s("OUTRO"), s("P1"), s("ADV1"));
    TForm_seg* w = abre();
    vaiPara(w, s("OUTRO"));
    EXPECT_FALSE(find<QCheckBox>(w, s("chkAdministrador"))->isEnabled());

    marcaArea(w, 'D', 7);
    ASSERT_TRUE(click(w, s("BtnGrava")));
    EXPECT_TRUE(prompts.lastText().contains(s("07 - Diretoria")));
    // The refused save leaves the stored string as it was.
    EXPECT_EQ(scalar(s("SELECT Ac_area FROM Rirod_Sistema WHERE Codigo = 'OUTRO'")).toString(), s("P1"));
    // Throws away the refused edit; D7 would otherwise still be ticked in the next save.
    ASSERT_TRUE(click(w, s("BtnCancela")));

    prompts.clear();
    marcaArea(w, 'P', 7);
    ASSERT_TRUE(click(w, s("BtnGrava")));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    // Level 7 is allowed in area P, so the limit concerns area D and not the number.
    EXPECT_EQ(scalar(s("SELECT Ac_area FROM Rirod_Sistema WHERE Codigo = 'OUTRO'")).toString(), s("P7"));

    vaiPara(w, s("EDIT"));
    // The same editor may change the areas of OUTRO, but on their own row even the low P1 is
    // refused.
    marcaArea(w, 'P', 1);
    ASSERT_TRUE(click(w, s("BtnGrava")));
    EXPECT_TRUE(prompts.lastText().contains(s("próprios acessos")));
    EXPECT_EQ(scalar(s("SELECT Ac_area FROM Rirod_Sistema WHERE Codigo = 'EDIT'")).toString(), s("D6"));
}

TEST_P(TFormSegTest, SecurityGroupsRefuseInactiveUsersAndKeepARouletteLawyer)
{
    // Status 0 is inactive. TENT has status 2, which is not active either, yet only 0 bars a user
    // from a group.
    usuario(s("INAT"), s("P1"), s("ADV1"), 0);
    usuario(s("TENT"), s("P1"), s("ADV1"), 2);
    usuario(s("OUTRO"), s("P1"), s("ADV3"));
    db().exec(s("INSERT INTO Rirod_Sec_Grupos (SecG_descricao, ParticipaRoleta, Inativo) VALUES ('Roleta', 1, 0)"));
    // The database gives the number, so it is read back; there is just one group.
    const int grupo = scalar(s("SELECT SecG_id FROM Rirod_Sec_Grupos")).toInt();
    TForm_seg* w = abre();
    aba(w, 1);
    // The group buttons work on the current group together with the current user, so both have to
    // be selected.
    ASSERT_TRUE(w->qryGrupos->locate(s("SecG_id"), grupo));

    vaiPara(w, s("INAT"));
    ASSERT_TRUE(click(w, s("BtnAdicionaGrupo")));
    EXPECT_EQ(prompts.lastText(), s("Este usuário está inativo. Vinculação não permitida"));
    vaiPara(w, s("TENT"));
    prompts.clear();
    ASSERT_TRUE(click(w, s("BtnAdicionaGrupo")));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_SecUsers WHERE JS_Codigo = 'TENT'")).toInt(), 1);
    // One row, for TENT; the refused attempt for INAT left none.
    EXPECT_EQ(auditoria(s("InsGrupoSeg")), 1);

    // The only member: its removal would leave the roulette without a lawyer.
    ASSERT_TRUE(click(w, s("BtnRemoveGrupo")));
    EXPECT_TRUE(prompts.lastText().startsWith(s("Este grupo de segurança participa de roleta de prazos")));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_SecUsers WHERE JS_Codigo = 'TENT'")).toInt(), 1);

    // With a second member the group keeps a lawyer when TENT leaves. The row is added by SQL, so
    // the screen does not know of it yet.
    db().exec(s("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) VALUES (:g, 'OUTRO')"), {{s("g"), grupo}});
    // Leaving TENT and coming back gives the screen a change of row on which to reload.
    vaiPara(w, s("OUTRO"));
    vaiPara(w, s("TENT"));
    prompts.clear();
    ASSERT_TRUE(click(w, s("BtnRemoveGrupo")));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_SecUsers WHERE JS_Codigo = 'TENT'")).toInt(), 0);
    EXPECT_EQ(auditoria(s("RemGrupoSeg")), 1);
}

TEST_P(TFormSegTest, ThePolicyNamesTheLastCountAbove255)
{
    TForm_seg* w = abre();
    aba(w, 3);
    // Both counts are above 255. The message has to name the second, so the later check decides
    // the text, and neither value may be saved.
    type(w, s("edtControleRepeticao"), s("300"));
    type(w, s("edtTentativasLogonBloq"), s("400"));
    ASSERT_TRUE(click(w, s("BtnGravarSenha")));
    EXPECT_EQ(prompts.lastText(), s("A quantidade de Tentativas para Bloqueio não pode ser maior que 255. Verifique!"));
    // Still 0, not 300: the refusal covers the whole form.
    EXPECT_EQ(scalar(s("SELECT ControleRepeticao FROM Rirod_SenhaParametros")).toInt(), 0);

    prompts.clear();
    type(w, s("edtControleRepeticao"), s("3"));
    type(w, s("edtTentativasLogonBloq"), s("5"));
    ASSERT_TRUE(click(w, s("BtnGravarSenha")));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar(s("SELECT TentativasLogonBloq FROM Rirod_SenhaParametros")).toInt(), 5);
    EXPECT_EQ(auditoria(s("ConfigSenha")), 1);
    // After a successful save the button is disabled.
    EXPECT_FALSE(isEnabled(w, s("BtnGravarSenha")));
}

TEST_P(TFormSegTest, BlockAndUnblockInOneTransaction)
{
    usuario(s("U1"), s("P4"), s("ADV1"));
    TForm_seg* w = abre();
    vaiPara(w, s("U1"));
    aba(w, 4);
    // A status of 1 is shown as unblocked, and the button offers the opposite action.
    EXPECT_EQ(find<QLabel>(w, s("lblStatusAcesso"))->text(), s("Acesso: Desbloqueado"));
    EXPECT_EQ(find<QPushButton>(w, s("BtnBloqueio"))->text(), s("Inativar/Bloquear"));

    // A failure on the way leaves the user as it was.
    db().exec(s("ALTER TABLE Rirod_SenhaAuditoria RENAME TO Rirod_SenhaAuditoria_x"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, s("BtnBloqueio")));
    EXPECT_EQ(prompts.lastText(), s("Verifique! Não foi possível inativar/bloquear o usuário manualmente."));
    // Status, access string and audit row are each checked because blocking changes them along
    // with the history row that failed. If one were kept by itself, the user would be left half
    // blocked.
    EXPECT_EQ(scalar(s("SELECT Status FROM Rirod_Sistema WHERE Codigo = 'U1'")).toInt(), 1);
    EXPECT_EQ(scalar(s("SELECT Ac_area FROM Rirod_Sistema WHERE Codigo = 'U1'")).toString(), s("P4"));
    EXPECT_EQ(auditoria(s("Bloqueio")), 0);
    // Put back so that the same screen can repeat the action, this time to the end.
    db().exec(s("ALTER TABLE Rirod_SenhaAuditoria_x RENAME TO Rirod_SenhaAuditoria"));

    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, s("BtnBloqueio")));
    EXPECT_EQ(scalar(s("SELECT Status FROM Rirod_Sistema WHERE Codigo = 'U1'")).toInt(), 0);
    // Blocking also empties the access string. A NULL and an empty text both pass, since toString
    // gives an empty string for either.
    EXPECT_EQ(scalar(s("SELECT Ac_area FROM Rirod_Sistema WHERE Codigo = 'U1'")).toString(), QString());
    EXPECT_EQ(w->qryUsuarios->value(s("DescricaoStatus")).toString(), s("Inativo/Bloqueado"));
    EXPECT_EQ(find<QPushButton>(w, s("BtnBloqueio"))->text(), s("Desbloquear"));
    EXPECT_EQ(auditoria(s("Bloqueio")), 1);
    // The history on the screen shows the new event without a search being made.
    EXPECT_EQ(w->qryHistorico->recordCount(), 1);
    EXPECT_EQ(w->qryHistorico->value(s("DescEvento")).toString(), s("Bloqueio manual de Usuário. Usuário bloqueado por: ADMIN"));

    prompts.answer(ui::Answer::Yes);
    // The same button now unblocks, following its changed caption.
    ASSERT_TRUE(click(w, s("BtnBloqueio")));
    EXPECT_EQ(scalar(s("SELECT Status FROM Rirod_Sistema WHERE Codigo = 'U1'")).toInt(), 1);
    EXPECT_EQ(auditoria(s("Desbloq")), 1);
    // One block and one unblock, both stored with STE_Id 5; the attempt that failed left no event
    // behind.
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_SenhaAuditoria WHERE STE_Id = 5")).toInt(), 2);
}

TEST_P(TFormSegTest, TheHistoryReachesTheEndOfTheEndDate)
{
    usuario(s("U1"), s("P4"), s("ADV1"));
    // The history refers to the user by this number, which the database gives, and not by Codigo.
    const int id = scalar(s("SELECT id_usuario FROM Rirod_Sistema WHERE Codigo = 'U1'")).toInt();
    // The events lie around 10 January: one second before it, in the morning, thirty seconds
    // before its end, and at the midnight that follows.
    const struct {
        const char* quando;
        const char* texto;
    } eventos[] = {{"2026-01-09 23:59:59", "antes"}, {"2026-01-10 08:00:00", "manhã"},
                   {"2026-01-10 23:59:30", "fim do dia"}, {"2026-01-11 00:00:00", "depois"}};
    for (const auto& e : eventos)
        db().exec(s("INSERT INTO Rirod_SenhaAuditoria (IdUsuario, DtEvento, DescEvento, STE_Id) VALUES (:i, :d, :t, 1)"),
                  {{s("i"), id}, {s("d"), QDateTime::fromString(s(e.quando), s("yyyy-MM-dd HH:mm:ss"))}, {s("t"), s(e.texto)}});
    TForm_seg* w = abre();
    vaiPara(w, s("U1"));
    aba(w, 4);
    type(w, s("edtInicio"), s("10/01/2026"));
    type(w, s("edtFim"), s("10/01/2026"));
    ASSERT_TRUE(click(w, s("BtnProcurar")));
    // With the same day at both ends only the morning and the late event remain, the newest first.
    // An end date taken as midnight would find neither.
    ASSERT_EQ(w->qryHistorico->recordCount(), 2);
    EXPECT_EQ(w->qryHistorico->valueAt(0, s("DescEvento")).toString(), s("fim do dia"));
    EXPECT_EQ(w->qryHistorico->valueAt(1, s("DescEvento")).toString(), s("manhã"));

    // A day that does not exist in the calendar; the search is refused with a message.
    type(w, s("edtFim"), s("31/02/2026"));
    ASSERT_TRUE(click(w, s("BtnProcurar")));
    EXPECT_EQ(prompts.lastText(), s("Verifique as datas informadas, não é possível procurar."));
}

TEST_P(TFormSegTest, TrocarSenhaForcesAChangeAtTheNextLogon)
{
    usuario(s("U1"), s("P4"), s("ADV1"));
    db().exec(s("UPDATE Rirod_Sistema SET Acesso = 1 WHERE Codigo = 'U1'"));
    TForm_seg* w = abre();
    vaiPara(w, s("U1"));
    // Here an administrator sets the password, so the current one is not asked for and edit1 is
    // disabled. The callback must be ready before the click, which waits for the dialog to close.
    test::OnModal<shell::TForm_trocaSenha> troca([](shell::TForm_trocaSenha* d) {
        EXPECT_EQ(d->tag(), 2);
        EXPECT_FALSE(d->edit1()->isEnabled());
        d->edit2()->setText(s("Nova#123"));
        d->edit3()->setText(s("Nova#123"));
        d->Button1Click();
    });
    ASSERT_TRUE(click(w, s("BtnTrocarSenha")));
    EXPECT_EQ(troca.seen(), 1);
    const shell::LogonResult r =
        shell::SP_ControleAcessoUsuarios(db(), {s("U1"), shell::LogonAction::Logon, s("Nova#123"), {}, {}});
    // The new password is accepted, but the logon still asks for a change, because someone else
    // chose it.
    EXPECT_EQ(r.code, shell::logon::ForcedChange) << r.message.toStdString();
}

TEST_P(TFormSegTest, DeletingAsksAndAudits)
{
    usuario(s("U1"), s("P4"), s("ADV1"));
    TForm_seg* w = abre();
    vaiPara(w, s("U1"));
    // The first round answers No and must leave the user in place; the second answers Yes to the
    // same question.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, s("BtnApagar")));
    EXPECT_EQ(prompts.lastText(), s("Tem certeza que deseja apagar o usuário?"));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Sistema WHERE Codigo = 'U1'")).toInt(), 1);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, s("BtnApagar")));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Sistema WHERE Codigo = 'U1'")).toInt(), 0);
    EXPECT_EQ(auditoria(s("Apagar")), 1);
    EXPECT_EQ(auditoria(s("ApagarBD")), 0); // application login keeps no server logins
}

// Tests written with TEST_P run only when their fixture is instantiated, so a new fixture needs
// such a line as well.
LAVRIX_INSTANTIATE_DB_TEST(TFormSegTest);

// ---- Server logins (PostgreSQL) ----

class TFormSegServidorTest : public TFormSegTest {
protected:
    // Adds real roles to the base fixture and opens the program's connection as one of them. db()
    // stays on the test server's own login and is used for preparing and checking.
    void SetUp() override
    {
        TFormSegTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // The skip returns from here with programa still empty, which tells TearDown that there
        // are no roles to drop.
        if (engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "server logins are PostgreSQL's";
        // Roles belong to the whole server and not to one database, so the process id and a
        // counter keep the names of parallel and later tests apart.
        const QString sufixo = s("%1_%2").arg(QCoreApplication::applicationPid()).arg(++contador);
        programa = s("lavrix_prog_") + sufixo;
        admin = s("lavrix_adm_") + sufixo;
        comum = s("lavrix_com_") + sufixo;
        // Shared by every test of the server: made once, kept.
        for (const char* papel : {"CREATE ROLE lavrix_logins NOLOGIN CREATEROLE", "CREATE ROLE lavrix_admin NOLOGIN"})
            db().exec(s("DO $$ BEGIN EXECUTE '%1'; EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$")
                          .arg(s(papel)));
        // Created first, because the two logins below name it in IN ROLE.
        db().exec(s("CREATE ROLE %1 NOLOGIN").arg(programa));
        db().exec(s("CREATE ROLE %1 LOGIN PASSWORD 'Adm#1' IN ROLE %2, lavrix_admin").arg(admin, programa));
        // Belongs to the program's role but not to lavrix_admin; this is the one difference from
        // admin, and the test of who may keep logins depends on it.
        db().exec(s("CREATE ROLE %1 LOGIN PASSWORD 'Com#1' IN ROLE %2").arg(comum, programa));
        db::schema::applyObjects(db(), programa);
        // In this mode the user code is the name of the login, so the ADMIN row and the session
        // take the name of the role.
        db().exec(s("UPDATE Rirod_Sistema SET Codigo = :c WHERE Codigo = 'ADMIN'"), {{s("c"), admin}});
        core::session().userCode = admin;
        conexao = db::Database::open(testDatabase().target(), admin, s("Adm#1"));
        core::setDatabase(conexao);
        shell::connectionChoice().user.clear(); // server-login mode
    }
    void TearDown() override
    {
        if (!programa.isEmpty()) {
            // The program is given another connection before conexao is closed, so that it does
            // not keep a closed one.
            core::setDatabase(db());
            conexao.close();
            for (const QString& nome : QStringList{criado, admin, comum, programa}) {
                // criado is empty in tests that make no login, and the role may already have been
                // dropped by the test itself; both are passed over.
                if (nome.isEmpty() || papel(s("rolname"), nome).isNull()) continue;
                // A role name cannot be bound as a parameter, so it is quoted as an identifier
                // with its double quotes doubled: a"b becomes "a""b".
                const QString citado = QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), s("\"\"")) + QLatin1Char('"');
                // PostgreSQL refuses to drop a role that still owns objects or holds privileges in
                // the database, so those go first.
                db().exec(s("DROP OWNED BY ") + citado);
                db().exec(s("DROP ROLE ") + citado);
            }
        }
        TFormSegTest::TearDown();
    }
    // Reads one column of a role; a null answer for rolname means that there is no such role. The
    // column goes into the text unquoted, so pass only fixed column names.
    QVariant papel(const QString& coluna, const QString& nome)
    {
        return scalar(s("SELECT %1 FROM pg_roles WHERE rolname = :n").arg(coluna), {{s("n"), nome}});
    }
    // Tries a real login and closes it at once. Whatever exception opening raises counts as a
    // refusal, so false alone does not prove that the password was wrong.
    bool conecta(const QString& nome, const QString& senha)
    {
        try {
            db::Database d = db::Database::open(testDatabase().target(), nome, senha);
            d.close();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    QString programa, admin, comum, criado;
    db::Database conexao;
    // Static because each test gets a new fixture object; an ordinary member would start again
    // from 0.
    static inline int contador = 0;
};

TEST_P(TFormSegServidorTest, CreatesChangesAndDropsALoginWithAwkwardCharacters)
{
    // An apostrophe, a double quote, a bracket and blanks would each break careless quoting, in
    // literals or in identifiers. The name is kept in the fixture before the login exists, so that
    // TearDown drops it even if the test stops halfway.
    criado = s("O'Hara \"x] y%1").arg(contador);
    const QString senha = s("Se'nha \"]1");
    TForm_seg* w = abre();
    // Follows from the empty connection user left by SetUp.
    ASSERT_TRUE(w->modoLoginServidor());
    // In this mode a password is changed through edtSenha and a normal save, as done further down.
    EXPECT_FALSE(find<QWidget>(w, s("BtnTrocarSenha"))->isVisibleTo(w));
    ASSERT_TRUE(click(w, s("BtnInserir")));
    type(w, s("edtCodigo"), criado);
    type(w, s("edtNome"), s("Conta Difícil"));
    type(w, s("edtCPFCGC"), s("ADV1"));
    type(w, s("edtSenha"), senha);
    type(w, s("edtConfirmaSenha"), senha);
    marcaArea(w, 'D', 6);
    ASSERT_TRUE(click(w, s("BtnGravar")));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Sistema WHERE Codigo = :c"), {{s("c"), criado}}).toInt(), 1);
    // The server keeps the password, so the column of the users table stays NULL.
    EXPECT_TRUE(scalar(s("SELECT Senha FROM Rirod_Sistema WHERE Codigo = :c"), {{s("c"), criado}}).isNull());
    // Area D at level 6 brings membership of lavrix_admin, but the login itself gets neither of
    // these attributes.
    EXPECT_FALSE(papel(s("rolsuper"), criado).toBool());
    EXPECT_FALSE(papel(s("rolcreaterole"), criado).toBool());
    EXPECT_TRUE(scalar(s("SELECT pg_has_role(:n, 'lavrix_admin', 'MEMBER')"), {{s("n"), criado}}).toBool());
    // A real login shows that the password reached the server unchanged, quotes included.
    EXPECT_TRUE(conecta(criado, senha));

    // A new password, and area D below 6 takes the login out of lavrix_admin.
    db().exec(s("UPDATE Rirod_Sistema SET Senha = 'antiga' WHERE Codigo = :c"), {{s("c"), criado}});
    // The old password was written by SQL behind the screen's back, so the rows are read again.
    // The next save has to set that column back to NULL.
    w->qryUsuarios->refresh();
    vaiPara(w, criado);
    const QString nova = s("Nov'a ]2");
    type(w, s("edtSenha"), nova);
    type(w, s("edtConfirmaSenha"), nova);
    marcaArea(w, 'D', 5);
    ASSERT_TRUE(click(w, s("BtnGrava")));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_TRUE(conecta(criado, nova));
    // The old password must stop working, not just the new one start.
    EXPECT_FALSE(conecta(criado, senha));
    EXPECT_FALSE(scalar(s("SELECT pg_has_role(:n, 'lavrix_admin', 'MEMBER')"), {{s("n"), criado}}).toBool());
    EXPECT_TRUE(scalar(s("SELECT Senha FROM Rirod_Sistema WHERE Codigo = :c"), {{s("c"), criado}}).isNull());

    vaiPara(w, criado);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, s("BtnApagar")));
    // The login goes together with the user's row.
    EXPECT_TRUE(papel(s("rolname"), criado).isNull());
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Sistema WHERE Codigo = :c"), {{s("c"), criado}}).toInt(), 0);
    EXPECT_EQ(auditoria(s("ApagarBD")), 1);
}

TEST_P(TFormSegServidorTest, OnlyLavrixAdminMembersKeepLoginsAndOnlyTheProgramsOwn)
{
    // Connects as the ordinary member of the program's role. The attempt has to throw, and the
    // lookup below makes sure that no role was left behind.
    db::Database deFora = db::Database::open(testDatabase().target(), comum, s("Com#1"));
    EXPECT_THROW(shell::criaLoginServidor(deFora, s("intruso"), s("x")), std::exception);
    deFora.close();
    EXPECT_TRUE(papel(s("rolname"), s("intruso")).isNull());
    // A superuser (the test server's own login) is out of reach.
    EXPECT_THROW(shell::trocaSenhaLoginServidor(conexao, test::TestDatabase::user(), s("x")), std::exception);
}

TEST_P(TFormSegServidorTest, DeletingAUserWhoseLoginIsGoneStillDeletesIt)
{
    // Only the row is made, with no role of that name, as when a login was dropped on the server
    // by hand.
    usuario(s("sem_login"), s("P1"), s("ADV1"));
    TForm_seg* w = abre();
    vaiPara(w, s("sem_login"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, s("BtnApagar")));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Sistema WHERE Codigo = 'sem_login'")).toInt(), 0);
    // The deletion on the server is audited even though there was no login to drop.
    EXPECT_EQ(auditoria(s("ApagarBD")), 1);
    EXPECT_EQ(auditoria(s("Apagar")), 1);
}

// The derived fixture is instantiated separately and runs only its own tests; those of the base
// fixture are not repeated in server-login mode.
LAVRIX_INSTANTIATE_DB_TEST(TFormSegServidorTest);

} // namespace
