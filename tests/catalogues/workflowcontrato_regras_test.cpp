// Rule groups of the contract workflows: the group routines, the save that
// keeps members identical to their principal in one transaction, the group
// dialog, and the clone dialog.
#include "catalogues/screens/tfrm_workflow_contrato_cad_regras.h"
#include "catalogues/screens/tfrm_workflow_contrato_clone.h"
#include "catalogues/rules/u_workflow_contrato_regras.h"
#include "catalogues/workflowcontrato_fixture.h"
#include "ui_common/grids/grid.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using catalogues::TFrm_WorkFlow_Contrato_Cad_Regras;
using catalogues::TFrm_WorkFlow_Contrato_Clone;
using catalogues::U_WorkFlow_Contrato_Regras;

namespace {

// Each test builds its rules straight in the database through the fixture's helpers, then drives
// either the routines class on db() or the dialog. Outcomes are mostly read back with SQL, so they
// show what was stored and not what an object remembers.
class RegrasWorkflowTest : public test::WorkflowContratoTela {};

TEST_P(RegrasWorkflowTest, StatesAndLookupsOfAGroup)
{
    // solta shares contract 10 with the principal p but is put in no group. A lookup that went by
    // contract instead of by the rule's ident would wrongly find it.
    const int p = regra("10"), m1 = regra("20"), m2 = regra("30"), solta = regra("10");
    const int g = grupoRegras(p, {m1, m2});
    U_WorkFlow_Contrato_Regras r(db());
    bool principal = false;
    // One call gives two answers: the return value says whether the rule belongs to a group, and
    // the second argument whether it heads it. The flag is still true from p when m1 is asked, so
    // the false that follows shows that the call sets it anew.
    EXPECT_TRUE(r.ExisteRegraWorkflowContrato(p, principal));
    EXPECT_TRUE(principal);
    EXPECT_TRUE(r.ExisteRegraWorkflowContrato(m1, principal));
    EXPECT_FALSE(principal);
    EXPECT_FALSE(r.ExisteRegraWorkflowContrato(solta, principal));
    EXPECT_FALSE(r.ExisteRegraWorkflowContrato(0, principal));
    EXPECT_EQ(r.IdRegraWorkflowContrato(m2), g);
    EXPECT_EQ(r.WorkflowPadraoDaRegra(g), p);
    // The list holds the members without the principal. Asked for a member such as m1 it is empty,
    // because the members are found through the rule that heads the group.
    EXPECT_EQ(r.ListaWorkflowsDaRegra(p), (QStringList{QString::number(m1), QString::number(m2)}));
    EXPECT_TRUE(r.ListaWorkflowsDaRegra(m1).isEmpty());
    // ident and contrato are what keeps a member a rule of its own, so they must not be copied
    // from the principal. The name is refused in capitals as well.
    EXPECT_FALSE(U_WorkFlow_Contrato_Regras::ColunaReplicavel("IDENT"));
    EXPECT_FALSE(U_WorkFlow_Contrato_Regras::ColunaReplicavel("contrato"));
    EXPECT_TRUE(U_WorkFlow_Contrato_Regras::ColunaReplicavel("prazo"));
    // Deleting the group leaves its rules.
    EXPECT_TRUE(r.ExcluirRegraWorkflowContrato(p));
    // The four rules are p, m1, m2 and solta. Just the links disappear, after which m1 counts as
    // ungrouped again. The group is named here by its principal's ident, not by its own id.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow"), 4);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras_Contratos"), 0);
    EXPECT_FALSE(r.ExisteRegraWorkflowContrato(m1, principal));
}

TEST_P(RegrasWorkflowTest, NewGroupWithTwoWorkflowsAndOneContract)
{
    const int g2 = grupoSeg("Roleta", 1);
    // The principal's values differ from what the future members hold, so a copy can be told from
    // a value that was there before.
    const int p = regra("10", {{"prazo", 7}, {"observacao", "Recorrer"}, {"grupo_usuario", g2}, {"Decisao", "PROC"}});
    dependencia(p, "REC");
    dependencia(p, "SENT", "PROC");
    // Both members start with something the save has to replace: w2 has REC as its
    // movimentacao_disparo, and w1 will have the dependency PRZ. Both must be gone afterwards, not
    // merged with the principal's.
    const int w1 = regra("20"), w2 = regra("20", {{"movimentacao_disparo", "REC"}});
    dependencia(w1, "PRZ");

    auto* d = show(new TFrm_WorkFlow_Contrato_Cad_Regras);
    // The open rule and its contract are handed over before Carregar. As p is in no group yet, the
    // dialog comes up with group id 0, meaning a new group, and with p already as its principal.
    d->IdWorkflowAberto = p;
    d->ContratoAtual = "10";
    d->Carregar(p);
    EXPECT_EQ(d->regras.IdRegraAtual, 0);
    EXPECT_EQ(d->regras.IdWorkflowPadrao, p);
    // The answers are taken in the order of the clicks below: w1, w2, p and w1 again for the
    // workflow button, then 30 for the contract button. Adding or moving a click means changing
    // this queue too.
    for (const QString& r : {QString::number(w1), QString::number(w2), QString::number(p), QString::number(w1), QString("30")})
        seletores->respostas.enqueue(r);
    ASSERT_TRUE(click(d, "btnAdicionaWorkflow"));
    ASSERT_TRUE(click(d, "btnAdicionaWorkflow"));
    click(d, "btnAdicionaWorkflow"); // the principal itself: not listed
    click(d, "btnAdicionaWorkflow"); // already listed
    // Four clicks leave two rows, since the principal and the repeated w1 are turned away without
    // a prompt; the check for no prompts after the save covers them too.
    EXPECT_EQ(find<QTreeWidget>(d, "Lst_WorkFlowContratos")->topLevelItemCount(), 2);
    find<QTabWidget>(d, "PageControl1")->setCurrentIndex(1);
    ASSERT_TRUE(click(d, "btnAdicionaContrato"));
    EXPECT_EQ(find<QTreeWidget>(d, "Lst_Contratos")->topLevelItemCount(), 1);
    type(d, "Le_descricao_regra", "Recursos");
    ASSERT_TRUE(click(d, "btnSalvar"));
    EXPECT_TRUE(prompts.records().isEmpty()) << textos().join("|").toStdString();

    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras"), 1);
    EXPECT_EQ(scalar("SELECT descricao FROM Rirod_Workflow_Regras").toString(), "Recursos");
    // Three links stand for w1, w2 and a rule that the save creates for contract 30, which had
    // none. The principal gets no link row; the group row itself points to it.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras_Contratos"), 3);
    // With no row found toInt() gives 0, so the check on the next line stops the test before the
    // loop would read columns of a rule that does not exist.
    const int copia = scalar("SELECT ident FROM rirod_workflow WHERE contrato = '30'").toInt();
    ASSERT_GT(copia, 0);
    // Existing members and the newly created one must end up alike. In the dependency list the
    // part after the slash is the optional second value: "REC/" has none, "SENT/PROC" has PROC.
    for (int m : {w1, w2, copia}) {
        EXPECT_EQ(coluna(m, "prazo").toInt(), 7);
        EXPECT_EQ(coluna(m, "observacao").toString(), "Recorrer");
        EXPECT_EQ(coluna(m, "grupo_usuario").toInt(), g2);
        EXPECT_EQ(coluna(m, "movimentacao_disparo").toString(), "SENT");
        EXPECT_EQ(dependencias(m), (QStringList{"REC/", "SENT/PROC"}));
    }
    EXPECT_EQ(coluna(w1, "contrato").toString(), "20");
    EXPECT_EQ(coluna(copia, "contrato").toString(), "30");
}

TEST_P(RegrasWorkflowTest, EmptyNameKeepsTheGroupsName)
{
    const int p = regra("10"), m = regra("20");
    const int g = grupoRegras(p, {m}, "Antigo");
    U_WorkFlow_Contrato_Regras r(db());
    // Setting the group's id makes the save update that group. Left at 0, as in the tests that
    // create one, it would make a new group.
    r.IdRegraAtual = g;
    ASSERT_TRUE(r.SalvarRegraWorkflowContrato(p, QString(), {QString::number(m)}));
    EXPECT_EQ(scalar("SELECT descricao FROM Rirod_Workflow_Regras WHERE id = :g", {{"g", g}}).toString(), "Antigo");
    // Replication keeps the name too.
    db().exec("UPDATE rirod_workflow SET prazo = 12 WHERE ident = :p", {{"p", p}});
    // The new prazo was written behind the object's back, so the 12 can reach m only if the
    // replication reads the principal from the database again.
    EXPECT_TRUE(r.ReplicaRegraWorkflowContrato(p));
    EXPECT_EQ(coluna(m, "prazo").toInt(), 12);
    EXPECT_EQ(scalar("SELECT descricao FROM Rirod_Workflow_Regras WHERE id = :g", {{"g", g}}).toString(), "Antigo");
    // A rule that heads no group is not replicated.
    EXPECT_FALSE(r.ReplicaRegraWorkflowContrato(m));
}

TEST_P(RegrasWorkflowTest, AGroupMadeByAnotherConnectionGetsNoneOfOurMembers)
{
    const int p = regra("10"), m = regra("20"), deles = regra("30");
    // Another user's group, numbered above ours.
    db::Database outra = secondConnection();
    // With id 1000 this group is the highest in the table. A save that looked up its new group by
    // the highest id would take this one and hang m on it.
    outra.exec("INSERT INTO Rirod_Workflow_Regras (id, descricao, id_workflow_contrato) VALUES (1000, 'Outra', :w)", {{"w", deles}});
    U_WorkFlow_Contrato_Regras r(db());
    ASSERT_TRUE(r.SalvarRegraWorkflowContrato(p, "Nossa", {QString::number(m)}));
    // After a save IdRegraAtual holds the id of the group just created. The two counts then show
    // where the link went: none under 1000, one under our own.
    EXPECT_NE(r.IdRegraAtual, 1000);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras_Contratos WHERE id_workflow_regras = 1000"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras_Contratos WHERE id_workflow_regras = :g", {{"g", r.IdRegraAtual}}), 1);
}

TEST_P(RegrasWorkflowTest, AFailureInTheLastStatementLeavesEverythingAsItWas)
{
    const int p = regra("10", {{"prazo", 9}});
    dependencia(p, "REC");
    // The member's prazo 1 and dependency PRZ differ from the principal's 9 and REC, so any part
    // of the copy that survived the failure would show.
    const int m = regra("20", {{"prazo", 1}});
    dependencia(m, "PRZ");
    U_WorkFlow_Contrato_Regras r(db());
    // The second member does not exist: its link is refused.
    EXPECT_ANY_THROW(r.SalvarRegraWorkflowContrato(p, "Falha", {QString::number(m), "999999"}));
    // The valid member m stands before 999999 in the list, so work on the group and on m can
    // already be done when the link fails. All of it has to be rolled back together: no group, no
    // link, and m with its old values.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras_Contratos"), 0);
    EXPECT_EQ(coluna(m, "prazo").toInt(), 1);
    EXPECT_EQ(dependencias(m), QStringList{"PRZ/"});
}

TEST_P(RegrasWorkflowTest, ZeroPrincipalIsRefusedBeforeAnythingIsWritten)
{
    U_WorkFlow_Contrato_Regras r(db());
    // A missing principal is an expected case, so it ends in a message and false, where the
    // refused link in the test above ends in an exception.
    EXPECT_FALSE(r.SalvarRegraWorkflowContrato(0, "Nada", {}));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, QString::fromUtf8("Não foi identificado um Workflow de contrato !"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras"), 0);
}

TEST_P(RegrasWorkflowTest, DialogOnAMemberShowsItsGroupAndAssociatesANewRule)
{
    const int p = regra("10", {{"observacao", "Principal"}}), m = regra("20");
    const int g = grupoRegras(p, {m}, "Recursos");
    auto* d = show(new TFrm_WorkFlow_Contrato_Cad_Regras);
    // The dialog is opened on the member m, yet it must find the group's principal p by itself and
    // show p's client and the group's name.
    d->IdWorkflowAberto = m;
    d->Carregar(m);
    EXPECT_EQ(d->regras.IdRegraAtual, g);
    EXPECT_EQ(d->regras.IdWorkflowPadrao, p);
    EXPECT_EQ(find<QLineEdit>(d, "Le_descricao_regra")->text(), "Recursos");
    EXPECT_EQ(find<QLineEdit>(d, "Le_nome_cliente")->text(), "Cliente Alfa");
    // Neither button applies to m: it does not head the group, so it may not delete it, and it is
    // already in one, so it cannot be associated again.
    EXPECT_FALSE(find<QWidget>(d, "btnExcluirRegra")->isVisible());
    EXPECT_FALSE(find<QWidget>(d, "btnAssociarRegra")->isVisible());
    auto* lista = find<QTreeWidget>(d, "Lst_WorkFlowContratos");
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    // Bold marks the rule the dialog was opened on. Here that is the listed member; when the
    // principal is opened, the bold goes to the Le_contrato_padrao field instead.
    EXPECT_TRUE(lista->topLevelItem(0)->font(0).bold());

    // A new rule of contract 30 joins the group through "Associar em uma regra".
    d->IdWorkflowAberto = 0;
    // With ident 0 there is no stored rule to take the contract from, so ContratoAtual has to
    // supply it before Carregar(0).
    d->ContratoAtual = "30";
    d->Carregar(0);
    EXPECT_TRUE(find<QWidget>(d, "btnAssociarRegra")->isVisible());
    // Both the group choice and the confirmation are queued first, because the click runs through
    // them before it returns.
    seletores->respostas.enqueue(QString::number(g));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(d, "btnAssociarRegra"));
    EXPECT_EQ(prompts.records().last().text, QString::fromUtf8("Regra associada com sucesso !"));
    // The association itself creates the row for contract 30. It comes with the principal's
    // observacao, and the group grows from one link to two.
    const int nova = scalar("SELECT ident FROM rirod_workflow WHERE contrato = '30'").toInt();
    ASSERT_GT(nova, 0);
    EXPECT_EQ(coluna(nova, "observacao").toString(), "Principal");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras_Contratos WHERE id_workflow_regras = :g", {{"g", g}}), 2);
}

TEST_P(RegrasWorkflowTest, DeletingTheGroupFromThePrincipalKeepsItsRules)
{
    const int p = regra("10"), m = regra("20");
    grupoRegras(p, {m});
    auto* d = show(new TFrm_WorkFlow_Contrato_Cad_Regras);
    d->IdWorkflowAberto = p;
    d->Carregar(p);
    EXPECT_TRUE(find<QLineEdit>(d, "Le_contrato_padrao")->font().bold());
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(d, "btnExcluirRegra"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow"), 2);
    EXPECT_EQ(prompts.records().last().text, QString::fromUtf8("Regra excluída com sucesso !"));
}

// --- clone ---

class CloneWorkflowTest : public test::WorkflowContratoTela {
protected:
    // The dialog on contract 20's rules, the given rows selected in order.
    TFrm_WorkFlow_Contrato_Clone* abre(const QList<int>& idents)
    {
        auto* d = new TFrm_WorkFlow_Contrato_Clone;
        // The tests read result() and isVisible() after the dialog may have closed, so it must not
        // delete itself. In return each test deletes it at its end.
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        show(d);
        d->ContratoDestino = "10";
        d->AbreContrato("20");
        auto* grade = find<ui_common::Grid>(d, "grdWorkflow");
        QItemSelectionModel* sel = grade->view()->selectionModel();
        // Loading may leave a row selected, and such a row would be cloned along with the wanted
        // ones.
        sel->clearSelection();
        // The outer loop goes over the idents, so rows are selected in the order asked for and not
        // in grid order. Record r of the query is taken as row r of the view, which holds as long
        // as the grid shows the records in query order.
        for (int ident : idents) {
            for (int r = 0; r < d->qryWorkflow->recordCount(); ++r)
                if (d->qryWorkflow->valueAt(r, "ident").toInt() == ident)
                    sel->select(grade->view()->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        return d;
    }
};

TEST_P(CloneWorkflowTest, SecondOfThreeFailsFirstStaysThirdNotTriedDialogCloses)
{
    // The three texts tell the sources apart, so the one copy found later can be traced back to a.
    const int a = regra("20", {{"observacao", "a"}}), b = regra("20", {{"observacao", "b"}}), c = regra("20", {{"observacao", "c"}});
    dependencia(a, "REC");
    auto* d = abre({a, b, c});
    // The second source disappears meanwhile.
    db().exec("DELETE FROM rirod_workflow WHERE ident = :b", {{"b", b}});
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(d, "btnClonar"));
    // The count of 1 covers both claims: the clone of a is kept although b failed, and c was not
    // attempted after it.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow WHERE contrato = '10'"), 1);
    EXPECT_EQ(scalar("SELECT observacao FROM rirod_workflow WHERE contrato = '10'").toString(), "a");
    const int copia = scalar("SELECT ident FROM rirod_workflow WHERE contrato = '10'").toInt();
    EXPECT_EQ(dependencias(copia), QStringList{"REC/"});
    EXPECT_TRUE(textos().last().startsWith(QString::fromUtf8("Erro ao tentar clonar regra para o contrato: ")));
    // One clone was written, so the dialog closes as accepted even though an error was shown. When
    // the first one fails, as in the next test, it stays open.
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
    delete d;
}

TEST_P(CloneWorkflowTest, FirstFailsNothingWrittenDialogStaysOpen)
{
    const int a = regra("20"), b = regra("20");
    auto* d = abre({a, b});
    // The row stays in the dialog's loaded query, so it can still be selected and cloned; the loss
    // is noticed only when the clone is made.
    db().exec("DELETE FROM rirod_workflow WHERE ident = :a", {{"a", a}});
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(d, "btnClonar"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow WHERE contrato = '10'"), 0);
    EXPECT_TRUE(d->isVisible());
    delete d;
}

TEST_P(CloneWorkflowTest, OneRowAsksWithItsNumbersAndCopiesTheLawyerChange)
{
    const int g = grupoSeg("Roleta", 1);
    const int a = regra("20", {{"AlteraAdvogado", 1}, {"disparar_prazo", 0}, {"UsaRoleta", 1}, {"UsaGrupoResp", 1},
                               {"SecG_IDResp", g}, {"ContaIdentificadora", "C-20"}});
    // The source heads a group without members. Without this the last check would pass even if a
    // clone took over group headship.
    grupoRegras(a, {});
    auto* d = abre({a});
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(d, "btnClonar"));
    const QString pergunta = prompts.records().at(prompts.records().size() - 1).text;
    // With a single row the question names the source contract, the rule's ident and the target
    // contract.
    EXPECT_EQ(pergunta, QString::fromUtf8("Deseja realmente clonar regra de Contrato origem 20 e Identificador ") +
                            QString::number(a) + " para contrato 10 ?");
    const int copia = scalar("SELECT ident FROM rirod_workflow WHERE contrato = '10'").toInt();
    ASSERT_GT(copia, 0);
    // The copy is compared with the source's stored values, so a column is right whatever the
    // engine returns for it. ContaIdentificadora is the exception: the source has C-20 and the
    // clone must have null.
    for (const char* c : {"AlteraAdvogado", "UsaRoleta", "UsaGrupoResp", "SecG_IDResp"})
        EXPECT_EQ(coluna(copia, c), coluna(a, c)) << c;
    EXPECT_TRUE(coluna(copia, "ContaIdentificadora").isNull());
    // A clone belongs to no group.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras WHERE id_workflow_contrato = :c", {{"c", copia}}), 0);
    delete d;
}

// TEST_P bodies run only through an instantiation, so a new fixture class needs its own line here.
LAVRIX_INSTANTIATE_DB_TEST(RegrasWorkflowTest);
LAVRIX_INSTANTIATE_DB_TEST(CloneWorkflowTest);

} // namespace
