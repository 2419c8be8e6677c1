// The security groups screen: the roulette flag's checks, inactivation and
// deletion guarded by what points at a group, members with their audit rows
// and the last-lawyer guard, the type-ahead, and the report and listing.
#include "catalogues/screens/tform_gruposeg.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lavrix;
using catalogues::TForm_GrupoSeg;

namespace {

// Every test starts from the same two lawyers and six users, inserts its own groups through
// grupo(), and only then opens the screen. Results are read both from the screen's datasets and
// straight from the tables, so a grid that is merely out of step with the database shows up as a
// failure.
class GrupoSegTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // GoogleTest does not leave a derived SetUp when the base one skips or fails, so without
        // this return the seeding would run against a database that may not be ready.
        if (IsSkipped() || HasFatalFailure()) return;
        core::datamGer().Fecha();
        // The session is global state, so whatever is set here lasts until TearDown clears it.
        core::session().userCode = QStringLiteral("adm");
        core::session().access = QStringLiteral("R8M8P8B8D8A8C8T8");
        // This silences only the log sink. The audit rows still reach Rirod_AUDIT, where the tests
        // count them.
        core::setAuditLogSink([](const QString&) {});
        // CPFCGC ties a user to a lawyer: 'ua' has an active one, 'ux' an inactive one, 'um' and
        // 'mt' none. 'sa' has an empty Ac_Area and 'in' has Status 0, so the screen should offer
        // four of the six. Marcelo and Marina also begin with "Ma", and Marcelo sorts before
        // Maria, so a broken filter would upset the type-ahead test too.
        db().execBatch("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ADV-A', 'Ana Adv', 'Ativo'), "
                       "  ('ADV-X', 'Xavier Adv', 'Inativo');"
                       "INSERT INTO Rirod_Sistema (Codigo, Nome, CPFCGC, Ac_Area, Status) VALUES "
                       "  ('ua', 'Maria', 'ADV-A', 'P5', 1), ('ux', 'Bruno', 'ADV-X', 'P1', 1), "
                       "  ('um', 'Amanda', NULL, 'P1', 1), ('mt', 'mateus', NULL, 'P1', 1), "
                       "  ('sa', 'Marcelo', NULL, '', 1), ('in', 'Marina', NULL, 'P1', 0);");
    }
    void TearDown() override
    {
        core::setAuditLogSink({});
        core::session().clear();
        ScreenTest::TearDown();
    }

    // Inserts straight into the tables and returns the generated key. The screen's checks are
    // bypassed, so a test can set up states directly, such as a group already in the roulette.
    int grupo(const char* descricao, const QStringList& membros = {}, int roleta = 0)
    {
        const int g = db().scalar("INSERT INTO Rirod_Sec_Grupos (SecG_descricao, ParticipaRoleta) VALUES (:d, :r) "
                                  "RETURNING SecG_id",
                                  {{"d", descricao}, {"r", roleta}})
                          .toInt();
        for (const QString& u : membros)
            db().exec("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) VALUES (:g, :u)", {{"g", g}, {"u", u}});
        return g;
    }
    // Call this after the groups have been inserted, so that the screen finds them when it loads.
    // The check is an EXPECT because a fatal ASSERT cannot be used in a function that returns a
    // value.
    TForm_GrupoSeg* abre(int grupoAtual)
    {
        auto* w = show(new TForm_GrupoSeg);
        EXPECT_TRUE(w->qryGrupos->locate("SecG_id", grupoAtual));
        return w;
    }
    // Counts rows matching these three columns exactly. Tests that care about par2, Cliente or
    // valor run their own query.
    int audit(const char* arquivo, const char* operacao, const QString& par1)
    {
        return scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = :a AND Operacao = :o AND par1 = :p",
                      {{"a", arquivo}, {"o", operacao}, {"p", par1}})
            .toInt();
    }
    // Sorting by code makes comparisons independent of insertion order: 'ua' added after 'ux' and
    // 'um' still comes first.
    QStringList membros(int g)
    {
        QStringList r;
        auto q = db().select("SELECT JS_Codigo FROM Rirod_SecUsers WHERE SecGU_SecG_id = :g ORDER BY JS_Codigo", {{"g", g}});
        while (q.next()) r << q.text("JS_Codigo");
        return r;
    }
};

// A new group has no members yet, so the roulette cannot be accepted. The save still goes through,
// with the flag stored as 0 and a message shown.
TEST_P(GrupoSegTest, NewGroupIsSavedWithoutTheRouletteAndFoundByItsKey)
{
    const int antigo = grupo("Contencioso");
    auto* w = abre(antigo);
    ASSERT_TRUE(click(w, "BtnInserir"));
    // The description repeats the existing group's on purpose, so a lookup by name could land on
    // the older row. The larger key checked below proves the cursor is on the new one.
    type(w, "edtDescricao", "Contencioso");
    find<QCheckBox>(w, "chkParticipaRoleta")->click();
    ASSERT_TRUE(click(w, "BtnGravar"));
    EXPECT_TRUE(prompts.lastText().startsWith("Para participar da roleta de prazos, é obrigatório")) << prompts.lastText().toStdString();
    EXPECT_FALSE(w->qryGrupos->isEditing());
    const int novo = w->qryGrupos->value("SecG_id").toInt();
    EXPECT_GT(novo, antigo);
    EXPECT_EQ(scalar("SELECT ParticipaRoleta FROM Rirod_Sec_Grupos WHERE SecG_id = :g", {{"g", novo}}).toInt(), 0);
    // The older group has the same description but was inserted by grupo(), so only the save made
    // on the screen is counted.
    EXPECT_EQ(audit("Grupo Seg.", "Incluir", "Contencioso"), 1);
}

TEST_P(GrupoSegTest, RouletteNeedsAnActiveLawyerAmongTheMembers)
{
    // Neither member qualifies: 'ux' belongs to an inactive lawyer and 'um' to none.
    const int g = grupo("Roleta", {"ux", "um"});
    auto* w = abre(g);
    find<QCheckBox>(w, "chkParticipaRoleta")->click();
    ASSERT_TRUE(click(w, "BtnGravar"));
    EXPECT_TRUE(prompts.lastText().startsWith("Este grupo de segurança não possui advogados ativos")) << prompts.lastText().toStdString();
    // Unlike the insertion of a new group, a refused change to an existing one leaves the record
    // in edit mode, so it has to be cancelled before going on to the members.
    EXPECT_TRUE(w->qryGrupos->isEditing());
    ASSERT_TRUE(click(w, "BtnCancela"));

    // A member whose user is an active lawyer makes it acceptable.
    find<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
    ASSERT_TRUE(w->qryUsuarios->locate("Codigo", "ua"));
    ASSERT_TRUE(click(w, "BtnAdiciona"));
    EXPECT_EQ(membros(g), QStringList({"ua", "um", "ux"}));
    EXPECT_EQ(w->qryMembros->value("JS_Codigo").toString(), "ua");
    // The audit row carries more than the user: par2 is the user's Ac_Area, Cliente the linked
    // lawyer's code and valor the group key.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'InsGrupoSeg' AND par1 = 'ua' AND par2 = 'P5' "
                     "AND Cliente = 'ADV-A' AND valor = :g",
                     {{"g", g}})
                  .toInt(),
              1);
    find<QTabWidget>(w, "PageControl1")->setCurrentIndex(0);
    // Drops the earlier refusal, so the empty list expected below speaks for the second save
    // alone.
    prompts.clear();
    find<QCheckBox>(w, "chkParticipaRoleta")->click();
    ASSERT_TRUE(click(w, "BtnGravar"));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar("SELECT ParticipaRoleta FROM Rirod_Sec_Grupos WHERE SecG_id = :g", {{"g", g}}).toInt(), 1);
}

TEST_P(GrupoSegTest, TheLastActiveLawyerOfARouletteGroupStays)
{
    // The group is created with the flag already set. 'ua' is its only active lawyer, so removing
    // 'ua' is refused, while 'ux' can go because an inactive lawyer does not count.
    const int g = grupo("Roleta", {"ua", "ux"}, 1);
    auto* w = abre(g);
    find<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
    ASSERT_TRUE(w->qryMembros->locate("JS_Codigo", "ua"));
    ASSERT_TRUE(click(w, "BtnRemove"));
    EXPECT_TRUE(prompts.lastText().startsWith("Este grupo de segurança participa de roleta de prazos")) << prompts.lastText().toStdString();
    EXPECT_EQ(membros(g), QStringList({"ua", "ux"}));
    ASSERT_TRUE(w->qryMembros->locate("JS_Codigo", "ux"));
    ASSERT_TRUE(click(w, "BtnRemove"));
    EXPECT_EQ(membros(g), QStringList({"ua"}));
    EXPECT_EQ(audit("Tusuarios", "RemGrupoSeg", "ux"), 1);
    EXPECT_EQ(w->qryMembros->recordCount(), 1);
}

// Each group is held by a single kind of reference, so each case exercises one guard by itself.
TEST_P(GrupoSegTest, InactivationGuards)
{
    const int comMembro = grupo("Com membro", {"um"});
    const int comRegra = grupo("Regra de acesso");
    const int controle = db().scalar("INSERT INTO Rirod_secComponente (Sec_Form, Sec_componente, IDForm) "
                                     "VALUES ('Form_Pastas', 'Edit1', 0) RETURNING Sec_id").toInt();
    // Seca_conteudo receives the group key as text, hence the conversion.
    db().exec("INSERT INTO Rirod_secAcesso (Seca_Sec_id, Seca_tipo, Seca_conteudo) VALUES (:c, 2, :g)",
              {{"c", controle}, {"g", QString::number(comRegra)}});
    const int destinatario = grupo("Destinatário");
    const int dono = grupo("Dono");
    // The two workflow columns are guarded at different moments: a group in grupo_usuario is
    // refused as soon as the box is clicked, one in SecG_Id_Dono only on saving.
    db().exec("INSERT INTO rirod_workflow (movimentacao_disparo, grupo_usuario) VALUES ('SENT', :g)", {{"g", destinatario}});
    db().exec("INSERT INTO rirod_workflow (movimentacao_disparo, SecG_Id_Dono) VALUES ('SENT', :g)", {{"g", dono}});
    const int livre = grupo("Livre");
    // desmarcadoNaHora means the click on the box is undone at once, so no save is attempted and
    // no answers are needed.
    struct Caso {
        int grupo;
        bool desmarcadoNaHora;
        QList<ui::Answer> respostas;
        const char* mensagem; // the last one
    };
    // The text is compared whole, so the carriage return and the double space count.
    const char* const ligado = "Este Grupo de Segurança está ligado a usuários, regra de segurança ou workflow.\rInativação não  permitida";
    // Order matters for 'Livre': the No case must come before the Yes case, which really
    // inactivates the group. With Yes for 'Dono' the refusal follows the question, while for
    // 'Livre' the question itself is the last message.
    const Caso casos[] = {
        {comMembro, true, {}, ligado},
        {comRegra, true, {}, ligado},
        {destinatario, true, {}, ligado},
        {dono, false, {ui::Answer::Yes}, "Este grupo de segurança está vinculado a regras de workflow e não pode ser inativado.\r"
                                         "As alterações não serão gravadas."},
        {livre, false, {ui::Answer::No}, "As alterações nesse grupo não serão gravadas."},
        {livre, false, {ui::Answer::Yes}, "Deseja realmente inativar o grupo?"},
    };
    for (const Caso& c : casos) {
        prompts.clear();
        auto* w = abre(c.grupo);
        auto* inativo = find<QCheckBox>(w, "chkInativo");
        inativo->click();
        EXPECT_EQ(inativo->isChecked(), !c.desmarcadoNaHora) << c.grupo;
        if (!c.desmarcadoNaHora) {
            // Answers are queued before the click because the prompts use them up while the save
            // runs.
            for (ui::Answer a : c.respostas) prompts.answer(a);
            click(w, "BtnGravar");
        }
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.mensagem)) << c.grupo;
        // Only the last case is saved. The address comparison works because c is a reference into
        // the array; a copy would never match, and reordering the cases means changing this index.
        const bool gravado = &c == &casos[5];
        EXPECT_EQ(scalar("SELECT Inativo FROM Rirod_Sec_Grupos WHERE SecG_id = :g", {{"g", c.grupo}}).toInt(), gravado ? 1 : 0)
            << c.grupo;
        if (w->qryGrupos->isEditing()) click(w, "BtnCancela");
        w->close();
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Alterar' AND par1 = 'Ativo' AND par2 = 'Inativo' "
                     "AND Cliente = 'Livre'")
                  .toInt(),
              1);
}

TEST_P(GrupoSegTest, DeletionRefusedWhileAWorkflowNamesTheGroup)
{
    const int dono = grupo("Dono");
    db().exec("INSERT INTO rirod_workflow (movimentacao_disparo, SecG_Id_Dono) VALUES ('SENT', :g)", {{"g", dono}});
    // This group has a member, which would block inactivation but does not block deletion.
    const int livre = grupo("Livre", {"um"});
    auto* w = abre(dono);
    // The Yes confirms the deletion, and the workflow check refuses it afterwards.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtnApagar"));
    EXPECT_EQ(prompts.lastText(), "Este grupo de segurança está vinculado a regras de workflow e não pode ser excluído.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Sec_Grupos WHERE SecG_id = :g", {{"g", dono}}).toInt(), 1);

    ASSERT_TRUE(w->qryGrupos->locate("SecG_id", livre));
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BtnApagar"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Sec_Grupos WHERE SecG_id = :g", {{"g", livre}}).toInt(), 1);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtnApagar"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Sec_Grupos WHERE SecG_id = :g", {{"g", livre}}).toInt(), 0);
    EXPECT_EQ(audit("Grupo Seg.", "Excluir", "Livre"), 1);
}

TEST_P(GrupoSegTest, TypeAheadInTheUserGrids)
{
    const int g = grupo("Todos", {"ua", "um", "mt", "ux"});
    auto* w = abre(g);
    find<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
    auto* disponiveis = find<QTableView>(w, "gridDisponiveis");
    // Active users with an access string, by name.
    ASSERT_EQ(w->qryUsuarios->recordCount(), 4);
    disponiveis->setFocus();
    // Matching ignores case: "MA" stops at Maria, the first such name in the order, and adding 't'
    // moves on to "mateus".
    QTest::keyClicks(disponiveis, "MA");
    EXPECT_EQ(w->textoBusca(), "MA");
    EXPECT_EQ(w->qryUsuarios->value("Nome").toString(), "Maria");
    // The member list follows the user when it is a member.
    EXPECT_EQ(w->qryMembros->value("JS_Codigo").toString(), "ua");
    QTest::keyClick(disponiveis, 't');
    EXPECT_EQ(w->qryUsuarios->value("Nome").toString(), "mateus");
    QTest::keyClick(disponiveis, Qt::Key_Backspace);
    EXPECT_EQ(w->textoBusca(), "MA");
    // After the pause a new letter starts a new search.
    QTimerEvent tique(w->TimerBusca->timerId());
    // Delivering the timer's own event by hand fires the timeout without waiting the three
    // seconds. Had the text not been cleared, the next 'b' would have searched for "MAb" and found
    // nobody.
    QCoreApplication::sendEvent(w->TimerBusca, &tique);
    EXPECT_TRUE(w->textoBusca().isEmpty());
    EXPECT_EQ(w->TimerBusca->interval(), 3000);
    QTest::keyClick(disponiveis, 'b');
    EXPECT_EQ(w->qryUsuarios->value("Nome").toString(), "Bruno");
    // Entering the other grid starts the text again.
    auto* membrosGrid = find<QTableView>(w, "gridMembros");
    membrosGrid->setFocus();
    // Lets pending focus events be handled before the text is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->textoBusca().isEmpty());
    // The member grid also searches by name: 'a' finds Amanda, whose code is 'um'.
    QTest::keyClick(membrosGrid, 'a');
    EXPECT_EQ(w->qryMembros->value("JS_Codigo").toString(), "um");
}

TEST_P(GrupoSegTest, ReportAndListing)
{
    grupo("Beta", {"ua", "um"});
    grupo("Alfa");
    auto* w = show(new TForm_GrupoSeg);
    find<QTabWidget>(w, "PageControl1")->setCurrentIndex(2);
    // 'Beta' gives one row for each of its two members, and 'Alfa' still gives one row although it
    // has none.
    ASSERT_EQ(w->qryRelatorio->recordCount(), 3);
    EXPECT_EQ(find<QLabel>(w, "lblContagem")->text(), "Registros: 3");
    ASSERT_TRUE(w->qryRelatorio->locate("CodigoUsuario", "ua"));
    EXPECT_EQ(w->qryRelatorio->value("NomeAdvogado").toString(), "Ana Adv");
    EXPECT_EQ(w->qryRelatorio->value("StatusUsuario").toString(), "Ativo");

    std::unique_ptr<report::BandedReport> r = w->relatorio();
    QTemporaryDir dir;
    const QString pdf = ui_common::ExportaPDF(*r, dir.filePath("grupos.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    QProcess p;
    // Needs the pdftotext program on the path; the final "-" sends the text to standard output.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Collapsing whitespace keeps the column layout from splitting the phrases searched for.
    const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    // The total counts groups, so it is 2 although the dataset has three rows.
    for (const char* esperado : {"Listagem de Grupos de Segurança", "Alfa", "Beta", "Total: 2"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

// TEST_P bodies run only once the suite is instantiated, so without this line none of the tests
// above would execute.
LAVRIX_INSTANTIATE_DB_TEST(GrupoSegTest);

} // namespace
