// The contract workflow screen: the two modes, the save checks, the group
// check with replication, deletion of selected rows, the warning days, and
// the dependencies tab.
#include "catalogues/screens/tfrm_workflow_contrato.h"
#include "catalogues/screens/tfrm_workflow_contrato_cad_regras.h"
#include "catalogues/registercatalogues.h"
#include "catalogues/workflowcontrato_fixture.h"
#include "core/services/regrasmovimentacao.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "shell/onmodal.h"
#include "ui_common/grids/grid.h"
#include "ui_common/listarestrita.h"
#include "ui_common/screenregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace lavrix;
using catalogues::TFrm_WorkFlow_Contrato;
using catalogues::TFrm_WorkFlow_Contrato_Cad_Regras;

namespace {

// Drives the real screen through its dataset and its widgets, on the rows seeded by the base
// fixture. Tests write fields with setValue on qryWorkFlow or qryDependencia, press the named
// buttons, then compare the prompts shown with the rows stored in the database.
class TelaWorkflowTest : public test::WorkflowContratoTela {
protected:
    // Starts the screen in contract mode. The client is fixed to CLI, which in the seed data owns
    // contracts 10 and 20 but not 30.
    TFrm_WorkFlow_Contrato* abre(const QString& contrato = "10")
    {
        auto* w = show(new TFrm_WorkFlow_Contrato);
        w->IniciaContrato("CLI", contrato);
        return w;
    }
    // ASSERT_TRUE inside a void helper returns from the helper only. A failed locate marks the
    // test as failed, but the caller goes on with whatever row is current.
    void localiza(TFrm_WorkFlow_Contrato* w, int ident) { ASSERT_TRUE(w->qryWorkFlow->locate("ident", ident)); }
    void abaDependencias(TFrm_WorkFlow_Contrato* w)
    {
        auto* abas = find<QTabWidget>(w, "PageControl1");
        abas->setCurrentWidget(find<QWidget>(w, "tsDependencias"));
    }
    // Marks whole rows by ident, replacing the earlier selection. An empty list therefore leaves
    // nothing selected, and an ident missing from the dataset is passed over silently. The dataset
    // row number is used as the model row, so the grid has to show the rows in dataset order.
    // Selecting through the selection model does not move the current index.
    void seleciona(TFrm_WorkFlow_Contrato* w, const QList<int>& idents)
    {
        auto* grade = find<ui_common::Grid>(w, "grdWorkFlow");
        QItemSelectionModel* sel = grade->view()->selectionModel();
        sel->clearSelection();
        for (int ident : idents)
            for (int r = 0; r < w->qryWorkFlow->recordCount(); ++r)
                if (w->qryWorkFlow->valueAt(r, "ident").toInt() == ident)
                    sel->select(grade->view()->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

// One attempt to save the same rule: the columns to change and the one prompt expected.
struct CasoGravacao {
    const char* nome;
    QVariantMap valores; // columns of the edited rule; "$roleta", "$inativo" name the groups
    const char* mensagem; // empty: saved
};

// Runs a table of edits against a single rule. A refused save must show exactly one message and
// stay in edit mode; an accepted one must show none and leave edit mode.
TEST_P(TelaWorkflowTest, SaveChecks)
{
    // Only the first group takes part in the roulette. The third is outside it and inactive as
    // well.
    const int roleta = grupoSeg("Roleta", 1), semRoleta = grupoSeg("Comum", 0), inativo = grupoSeg("Antigo", 0, 1);
    // The group ids exist only after the inserts above, so the table holds these markers and the
    // loop swaps in the ids.
    const QMap<QString, int> grupos{{"$roleta", roleta}, {"$comum", semRoleta}, {"$inativo", inativo}};
    // The cases differ from the base rule only in the columns they list. For example, a roulette
    // group as recipient is refused once advogado is also filled, while a group outside the
    // roulette is accepted as recipient when dono_prazo is 5 and the owner group takes part.
    const CasoGravacao casos[] = {
        {"roulette group and a recipient user",
         {{"UsaRoleta", 1}, {"grupo_usuario", "$roleta"}, {"advogado", "ADV-A"}},
         "O grupo de segurança selecionado utiliza a Roleta.\rAssim sendo, os Destinatários \"Usuário\", \"Grupo de Advogados\" ou "
         "\"Setor de Custo\", não podem ser selecionados \rcomo também não podem estar marcados os campos \"Prazo p/ Advogado Sócio\", "
         "\"Prazo p/ Correspondente\",\r\"Prazo p/ Responsável da pasta\" ou \"Prazo p/ Resp. pela inclusão (da movimentação)\"\r"
         "Favor verificar!"},
        {"roulette group and the folder's lawyer",
         {{"UsaRoleta", 1}, {"grupo_usuario", "$roleta"}, {"prazo_resp_pasta", 1}},
         "O grupo de segurança selecionado utiliza a Roleta.\rAssim sendo, os Destinatários \"Usuário\", \"Grupo de Advogados\" ou "
         "\"Setor de Custo\", não podem ser selecionados \rcomo também não podem estar marcados os campos \"Prazo p/ Advogado Sócio\", "
         "\"Prazo p/ Correspondente\",\r\"Prazo p/ Responsável da pasta\" ou \"Prazo p/ Resp. pela inclusão (da movimentação)\"\r"
         "Favor verificar!"},
        {"recipient group outside the roulette",
         {{"UsaRoleta", 1}, {"grupo_usuario", "$comum"}},
         "A opção \"Utiliza Roleta de Prazos\" foi marcada, mas o \rgrupo de segurança do Destinatário não participa da roleta. \r"
         "Favor verificar!"},
        {"owner group skips the recipient group's membership",
         {{"UsaRoleta", 1}, {"grupo_usuario", "$comum"}, {"dono_prazo", 5}, {"SecG_Id_Dono", "$roleta"}},
         ""},
        {"roulette without any group",
         {{"UsaRoleta", 1}},
         "A opção \"Utiliza Roleta de Prazos\" foi marcada, mas não foi selecionado \rgrupo de segurança no Destinatário ou Dono do "
         "Prazo.\r Favor verificar!"},
        {"owner group without its group",
         {{"UsaRoleta", 1}, {"dono_prazo", 5}},
         "A opção \"Utiliza Roleta de Prazos\" foi marcada, mas não foi selecionado \rgrupo de segurança no Destinatário ou Dono do "
         "Prazo. \rFavor verificar!"},
        {"owner group without the roulette",
         {{"dono_prazo", 5}, {"SecG_Id_Dono", "$roleta"}},
         "A opção de utilizar roleta de prazos não foi marcada, portanto, não é permitido \rselecionar Grupo de Segurança no Dono do "
         "Prazo.\rFavor verificar!"},
        {"inactive recipient group",
         {{"grupo_usuario", "$inativo"}},
         "O grupo de segurança do Destinatário está inativo.\rFavor verificar!"},
        {"lawyer change by roulette without a group",
         {{"UsaRoleta", 1}, {"AlteraAdvogado", 1}, {"disparar_prazo", 0}},
         "A opção \"Utiliza Roleta de Prazos\" foi marcada, mas não foi selecionado \rgrupo de segurança do Responsável, Sócio ou "
         "Correspondente.\rFavor verificar!"},
        {"lawyer change by roulette with a group",
         {{"UsaRoleta", 1}, {"AlteraAdvogado", 1}, {"disparar_prazo", 0}, {"UsaGrupoSocio", 1}, {"SecG_IDSocio", "$roleta"}},
         ""},
        {"deadline without its resultant movement",
         {{"movimentacao_resultante", QVariant()}},
         "É necessário selecionar um \"Prazo Resultante\" quando a opção \"Disparar Prazo\" está marcada."},
        {"plain rule", {{"advogado", "ADV-B"}}, ""},
    };
    // The base rule fires PRZ on SENT with disparar_prazo at 1, so the case without a resultant
    // movement only has to empty that one column.
    const int r = regra("10");
    auto* w = abre();
    for (const CasoGravacao& c : casos) {
        SCOPED_TRACE(c.nome);
        prompts.clear();
        localiza(w, r);
        w->qryWorkFlow->edit();
        // QVariantMap iterates in key order, not in the order written in the table, and capitals
        // sort before small letters. In the owner group cases SecG_Id_Dono is thus set first, then
        // UsaRoleta, then dono_prazo, so the group is written while the owner is still 3.
        for (auto it = c.valores.begin(); it != c.valores.end(); ++it) {
            QVariant v = it.value();
            // Ordinary values pass through untouched: 1 is looked up as "1" and a null as an empty
            // text, and neither is a marker.
            if (grupos.contains(v.toString())) v = grupos.value(v.toString());
            w->qryWorkFlow->setValue(it.key(), v);
        }
        ASSERT_TRUE(click(w, "btnGravar"));
        if (QString::fromUtf8(c.mensagem).isEmpty()) {
            EXPECT_TRUE(prompts.records().isEmpty()) << textos().join("|").toStdString();
            EXPECT_FALSE(w->qryWorkFlow->isEditing());
        } else {
            // The refused edit is still pending here, with its values in place, so it has to be
            // cancelled before the next case can start from the stored row.
            EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_TRUE(w->qryWorkFlow->isEditing());
            w->qryWorkFlow->cancel();
        }
        // Every case starts from the same rule.
        db().exec("UPDATE rirod_workflow SET UsaRoleta = 0, grupo_usuario = NULL, advogado = NULL, prazo_resp_pasta = 0, "
                  "dono_prazo = 3, SecG_Id_Dono = NULL, AlteraAdvogado = 0, disparar_prazo = 1, UsaGrupoSocio = 0, "
                  "SecG_IDSocio = NULL, movimentacao_resultante = 'PRZ' WHERE ident = :r",
                  {{"r", r}});
        // The UPDATE went straight to the database, past the open dataset. Without this refresh
        // the next case would start from the values of the previous one.
        w->qryWorkFlow->refresh();
    }
    // An owner other than the group empties the owner group.
    EXPECT_TRUE(coluna(r, "SecG_Id_Dono").isNull());
}

// The first save checks the defaults and must write no audit row, although it fills the recipient
// group. The second save changes that group and must write exactly one.
TEST_P(TelaWorkflowTest, InsertsWithItsDefaultsAndAuditsTheGroupChange)
{
    const int g1 = grupoSeg("Primeiro", 0), g2 = grupoSeg("Segundo", 0);
    auto* w = abre();
    ASSERT_TRUE(click(w, "btnInserir"));
    EXPECT_EQ(w->qryWorkFlow->value("contrato").toString(), "10");
    EXPECT_EQ(w->qryWorkFlow->value("dono_prazo").toInt(), 3);
    EXPECT_EQ(find<QComboBox>(w, "cbDonoPrazo")->currentText(), "Resp.da Pasta");
    EXPECT_EQ(find<QComboBox>(w, "cbTipoPrazo")->currentText(), QString::fromUtf8("Dias Úteis"));
    // Inserting is blocked while a new rule is still pending.
    EXPECT_FALSE(isEnabled(w, "btnInserir"));
    w->qryWorkFlow->setValue("movimentacao_disparo", "SENT");
    w->qryWorkFlow->setValue("movimentacao_resultante", "PRZ");
    w->qryWorkFlow->setValue("grupo_usuario", g1);
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_TRUE(prompts.records().isEmpty()) << textos().join("|").toStdString();
    // The table holds only the rule just saved, so the query needs no condition.
    const int ident = scalar("SELECT ident FROM rirod_workflow").toInt();
    // The test never sets these three columns, so the stored values are the defaults. The deadline
    // type 1 is the one the combo showed as "Dias Úteis".
    EXPECT_EQ(coluna(ident, "tratamento_dependencia").toInt(), 3);
    EXPECT_EQ(coluna(ident, "prazo_tipo").toInt(), 1);
    EXPECT_EQ(coluna(ident, "disparar_prazo").toInt(), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TRirod_Workflow_MVT'"), 0);
    w->qryWorkFlow->edit();
    w->qryWorkFlow->setValue("grupo_usuario", g2);
    ASSERT_TRUE(click(w, "btnGravar"));
    // The audit row keeps the names of the old and the new group, not their ids.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TRirod_Workflow_MVT' AND Operacao = 'Alterar' "
                    "AND par1 = 'Primeiro' AND par2 = 'Segundo'"),
              1);
}

// Three rules exist, and each of the two unwanted ones breaks one condition: one has no contract
// but fires on REC, the other fires on SENT but belongs to contract 10. Only the rule with no
// contract and the requested code may be listed.
TEST_P(TelaWorkflowTest, ModeOneListsTheCodesGeneralRulesOnly)
{
    const int geral = regra(QString()), outra = regra(QString(), {{"movimentacao_disparo", "REC"}});
    regra("10");
    (void)outra;
    auto* w = show(new TFrm_WorkFlow_Contrato);
    w->IniciaMovimentacao("SENT", QString::fromUtf8("Sentença"));
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Workflow de Movimentação"));
    ASSERT_EQ(w->qryWorkFlow->recordCount(), 1);
    EXPECT_EQ(w->qryWorkFlow->value("ident").toInt(), geral);
    // These controls deal with contracts and rule groups, which have no place when the screen is
    // opened for a movement code.
    for (const char* b : {"btnRegras", "btnNovaRegra", "btnClonar", "edtCliente", "edtContrato", "cbContaIdentificadora"})
        EXPECT_FALSE(find<QWidget>(w, b)->isVisible()) << b;
    EXPECT_TRUE(find<QWidget>(w, "edtMovimentacao")->isVisible());
    // The trigger is fixed by the code the screen was opened with. A new rule receives it by
    // itself, as the insert below shows, and its contract stays null.
    EXPECT_FALSE(isEnabled(w, "cbDisparo"));
    EXPECT_EQ(find<QLabel>(w, "p_nome_cliente")->text(), QString::fromUtf8("Sentença"));
    ASSERT_TRUE(click(w, "btnInserir"));
    EXPECT_EQ(w->qryWorkFlow->value("movimentacao_disparo").toString(), "SENT");
    EXPECT_TRUE(w->qryWorkFlow->value("contrato").isNull());
}

// A member follows the principal of its group, so it cannot be changed on its own. Both the rule
// and its dependencies are covered: each attempt shows the group dialog once and changes nothing.
TEST_P(TelaWorkflowTest, AMemberIsRefusedAndOpensItsGroup)
{
    // The member sits in contract 10, the one on screen, while its principal belongs to contract
    // 20 and is not listed.
    const int p = regra("20"), m = regra("10");
    grupoRegras(p, {m});
    auto* w = abre();
    localiza(w, m);
    EXPECT_EQ(w->qryWorkFlow->value("RegrasDescricao").toString(), "Sim");
    w->qryWorkFlow->edit();
    w->qryWorkFlow->setValue("prazo", 30);
    // The handler has to be in place before the click, because the dialog opens during the click
    // and must be closed for it to return.
    test::OnModal<TFrm_WorkFlow_Contrato_Cad_Regras> fecha([](TFrm_WorkFlow_Contrato_Cad_Regras* d) { d->reject(); });
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(fecha.seen(), 1);
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8("Este Workflow está associado a uma regra, favor alterar a regra PADRÃO ou "
                                                      "exclui-lo da regra antes de continuar !")});
    // The stored deadline is still the 5 written by regra, not the 30 typed into the dataset.
    EXPECT_EQ(coluna(m, "prazo").toInt(), 5);
    // Dependencies of a member are refused the same way.
    w->qryWorkFlow->cancel();
    prompts.clear();
    // A second handler starts its own count, so this opening is checked apart from the first.
    test::OnModal<TFrm_WorkFlow_Contrato_Cad_Regras> fechaDeNovo([](TFrm_WorkFlow_Contrato_Cad_Regras* d) { d->reject(); });
    localiza(w, m);
    abaDependencias(w);
    ASSERT_TRUE(click(w, "btnNovaDependencia"));
    EXPECT_EQ(fechaDeNovo.seen(), 1);
    // The refusal comes before any row is added, so no half-made dependency is left pending.
    EXPECT_FALSE(w->qryDependencia->isEditing());
}

// Changes to a principal are copied to its members after a confirmation. The test follows one
// member through a save, a new dependency and a deletion, and reads the member's rows straight
// from the database because contract 20 is not on screen.
TEST_P(TelaWorkflowTest, APrincipalAsksOnceAndItsMembersFollow)
{
    const int p = regra("10"), m = regra("20");
    // The member starts with a dependency the principal lacks, which shows that the copy replaces
    // the list and does not merge the two.
    dependencia(m, "VELHO");
    grupoRegras(p, {m});
    auto* w = abre();
    localiza(w, p);
    EXPECT_EQ(w->qryWorkFlow->value("RegrasDescricao").toString(), "Sim - Principal");
    w->qryWorkFlow->edit();
    w->qryWorkFlow->setValue("prazo", 15);
    w->qryWorkFlow->setValue("observacao", "Novo texto");
    // Answers are queued ahead of the click that will ask for them.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnGravar"));
    // Two columns were changed, yet only one question is asked for the whole save.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().caption, "** ATENÇÃO **");
    EXPECT_EQ(coluna(m, "prazo").toInt(), 15);
    EXPECT_EQ(coluna(m, "observacao").toString(), "Novo texto");
    // The contract is left out of the copy. Otherwise the member would move from contract 20 to
    // contract 10.
    EXPECT_EQ(coluna(m, "contrato").toString(), "20");
    // The principal's dependencies replace the member's.
    EXPECT_TRUE(dependencias(m).isEmpty());

    // A new dependency of the principal reaches the member.
    prompts.clear();
    localiza(w, p);
    abaDependencias(w);
    // One answer is queued for opening the new dependency and another, further down, for saving
    // it.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnNovaDependencia"));
    w->qryDependencia->setValue("movimentacao", "REC");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnGravarDependencia"));
    // The text after the slash is the decision, empty here because none was chosen.
    EXPECT_EQ(dependencias(p), QStringList{"REC/"});
    EXPECT_EQ(dependencias(m), QStringList{"REC/"});

    // And deleting it too.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    // Deletion has two answers queued, both consents, and must remove the row from the principal
    // and from the member.
    ASSERT_TRUE(click(w, "btnApagarDependencia"));
    EXPECT_TRUE(dependencias(p).isEmpty());
    EXPECT_TRUE(dependencias(m).isEmpty());
}

// Deletes a principal and a rule outside any group together. A single confirmation names only the
// principal, by ident and decision, and the member must survive as an independent rule.
TEST_P(TelaWorkflowTest, DeletingTwoRowsListsOnlyThePrincipal)
{
    // The decision PROC is there to appear in the prompt after the ident. The loose rule has a
    // dependency, so its removal can be checked too.
    const int p = regra("10", {{"Decisao", "PROC"}}), solta = regra("10"), m = regra("20");
    dependencia(solta, "REC");
    grupoRegras(p, {m});
    auto* w = abre();
    seleciona(w, {});
    // With nothing selected the button only informs; the rows must still be there for the second
    // attempt.
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8("Nenhum registro foi selecionado para exclusão.")});
    prompts.clear();
    seleciona(w, {p, solta});
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8("Alguns registros selecionados são regra principal.\r") + QString::number(p) +
                                    QString::fromUtf8(" - PROC\r\rTodos os workflows associados a eles serão desassociados !\r"
                                                      "Deseja continuar?")});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow WHERE contrato = '10'"), 0);
    // Deleting the principal dissolves its group, while the next check shows that the member's own
    // row in contract 20 stays.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Regras"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow WHERE ident = :m", {{"m", m}}), 1);
    EXPECT_TRUE(dependencias(solta).isEmpty());
    EXPECT_EQ(w->qryWorkFlow->recordCount(), 0);
}

// Both limits are accepted and their nearest neighbours outside are refused: 250 passes and 251
// does not, 0 passes and -1 does not.
TEST_P(TelaWorkflowTest, WarningDaysFromZeroTo250)
{
    regra("10");
    auto* w = abre();
    w->qryWorkFlow->edit();
    const struct {
        const char* texto;
        bool aceito;
    } casos[] = {{"0", true}, {"250", true}, {"251", false}, {"-1", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        prompts.clear();
        type(w, "edtAvisarAntes", QString::fromLatin1(c.texto));
        // Return makes the field check the typed text; the rule itself is never saved here.
        press(w, "edtAvisarAntes", Qt::Key_Return);
        if (c.aceito) EXPECT_TRUE(prompts.records().isEmpty());
        else EXPECT_EQ(textos(), QStringList{QString::fromUtf8("Valor inválido!")});
    }
}

// The decisions offered for a dependency depend on its movement. With links the list shrinks to
// the linked ones; without links it shows them all.
TEST_P(TelaWorkflowTest, DecisionsNarrowToThoseLinkedToTheMovement)
{
    // Only SENT gets links, to two of the three seeded decisions. REC has none, which is why it
    // offers the full list at the end.
    db().execBatch("INSERT INTO Rirod_Mov_Decisao (cod_movimentacao, cod_decisao) VALUES ('SENT', 'PROC'), ('SENT', 'IMP');");
    regra("10");
    auto* w = abre();
    abaDependencias(w);
    ASSERT_TRUE(click(w, "btnNovaDependencia"));
    // Saving without a movement is refused, and the new row stays open, so the steps below go on
    // filling the same dependency.
    ASSERT_TRUE(click(w, "btnGravarDependencia"));
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8("É necessário preencher uma movimentação.")});
    auto* decisao = find<ui_common::ListaRestrita>(w, "cbDepDecisao");
    // Reads the list afresh on each call and sorts it, so the checks do not depend on the order in
    // which the decisions are offered.
    const auto oferecidas = [&] {
        QStringList r = decisao->textosOferecidos();
        r.sort();
        return r;
    };
    w->qryDependencia->setValue("movimentacao", "SENT");
    EXPECT_EQ(oferecidas(), (QStringList{"Improcedente", "Procedente"}));
    w->qryDependencia->setValue("Decisao", "PROC");
    // Another movement empties the decision and offers every decision.
    w->qryDependencia->setValue("movimentacao", "REC");
    EXPECT_TRUE(w->qryDependencia->value("Decisao").isNull());
    EXPECT_EQ(oferecidas(), (QStringList{"Acordo", "Improcedente", "Procedente"}));
}

// Switching the roulette on adds the group as a sixth possible owner; switching it off has to undo
// every choice that relied on it.
TEST_P(TelaWorkflowTest, RouletteOffersTheGroupOwnerAndTakesItBack)
{
    const int g = grupoSeg("Roleta", 1);
    regra("10");
    auto* w = abre();
    EXPECT_EQ(w->itensDono().size(), 5);
    w->qryWorkFlow->edit();
    auto* roleta = find<QCheckBox>(w, "chkUsaRoleta");
    roleta->click();
    EXPECT_EQ(w->itensDono().size(), 6);
    auto* dono = find<QComboBox>(w, "cbDonoPrazo");
    // Index 5 is the sixth entry, present only while the roulette is checked.
    dono->setCurrentIndex(5);
    // Qt emits activated only when the user picks an entry, not on setCurrentIndex, so the test
    // emits it to trigger the screen's reaction.
    emit dono->activated(5);
    w->qryWorkFlow->setValue("SecG_Id_Dono", g);
    EXPECT_TRUE(find<QWidget>(w, "cbDonoGrupo")->isVisible());
    roleta->click();
    EXPECT_EQ(w->itensDono().size(), 5);
    // The owner falls back to 3, the same value a new rule gets.
    EXPECT_EQ(w->qryWorkFlow->value("dono_prazo").toInt(), 3);
    EXPECT_TRUE(w->qryWorkFlow->value("SecG_Id_Dono").isNull());
    EXPECT_FALSE(find<QWidget>(w, "cbDonoGrupo")->isVisible());
    // "Altera Advogado" and "Disparar Prazo" exclude each other.
    find<QCheckBox>(w, "chkAlteraAdvogado")->click();
    // Checking one option clears the other and also drops the resultant movement, which has no use
    // without a deadline.
    EXPECT_EQ(w->qryWorkFlow->value("disparar_prazo").toInt(), 0);
    EXPECT_TRUE(w->qryWorkFlow->value("movimentacao_resultante").isNull());
    EXPECT_FALSE(find<QWidget>(w, "gbDestinatarios")->isEnabled());
    find<QCheckBox>(w, "chkDispararPrazo")->click();
    EXPECT_EQ(w->qryWorkFlow->value("AlteraAdvogado").toInt(), 0);
}

// Creates the screen by name, the way a menu entry would. No contract has been chosen yet, so the
// data panel stays hidden even though a rule exists.
TEST_P(TelaWorkflowTest, MenuEntryIsRegistered)
{
    catalogues::registerCatalogues();
    regra("10");
    QWidget* w = ui_common::createScreen("TFrm_WorkFlow_Contrato", nullptr, "TFrm_WorkFlow_Contrato.Inicia(0)");
    ASSERT_NE(w, nullptr);
    auto* tela = qobject_cast<TFrm_WorkFlow_Contrato*>(w);
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->modo(), 0);
    EXPECT_FALSE(find<QWidget>(tela, "pnlDados")->isVisible());
    // The screen was created without a parent, so the test deletes it.
    delete w;
    // Services outlive a single test, so the slot is emptied for the tests that follow.
    core::installService<core::RegrasMovimentacao>(nullptr);
}

// The screen can be reached from the menu and from the movement registry, and both must share one
// window. The first caller decides the mode: a later request brings the window forward without
// loading anything new.
TEST_P(TelaWorkflowTest, TheMovementRegistryEntryOpensOneScreenWithTheMenu)
{
    catalogues::registerCatalogues();
    // This check is global and is reset in TearDown; the menu below keeps its own.
    ui_common::setAccessCheck([](const QString&, bool) { return true; });
    regra(QString());
    {
        // The inner block destroys the menu before the window it points to, and both before the
        // service is emptied.
        shell::TMain_Form janela;
        shell::MainMenu menu(&janela);
        menu.setAccessCheck([](const QString&, bool) { return true; });
        catalogues::AbreWorkflowDaMovimentacao("SENT", QString::fromUtf8("Sentença"));
        auto* tela = qobject_cast<TFrm_WorkFlow_Contrato*>(janela.filhas->filha("TFrm_WorkFlow_Contrato"));
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(tela->modo(), 1);
        EXPECT_EQ(tela->qryWorkFlow->recordCount(), 1);
        QAction* item = menu.action("N4WorkFlowdeContrato1");
        ASSERT_NE(item, nullptr);
        // The menu item is disabled while its screen is open and enabled again once the screen is
        // deleted.
        EXPECT_FALSE(item->isEnabled());
        // The menu and a second request bring the same screen forward.
        menu.run("N4WorkFlowdeContrato1");
        catalogues::AbreWorkflowDaMovimentacao("REC", "Recurso");
        EXPECT_EQ(janela.filhas->quantidade(), 1);
        // The request for REC did not reload the screen, which still shows the rules of SENT.
        EXPECT_EQ(tela->qryWorkFlow->param("CodMov").toString(), "SENT");
        // Deleting the screen must free its place among the children at once, since the next
        // checks run without an event loop in between.
        delete tela;
        EXPECT_TRUE(item->isEnabled());
        EXPECT_EQ(janela.filhas->filha("TFrm_WorkFlow_Contrato"), nullptr);
        // Opened from the menu, the registry's entry finds it too.
        menu.run("N4WorkFlowdeContrato1");
        QWidget* doMenu = janela.filhas->filha("TFrm_WorkFlow_Contrato");
        ASSERT_NE(doMenu, nullptr);
        catalogues::AbreWorkflowDaMovimentacao("SENT", QString::fromUtf8("Sentença"));
        EXPECT_EQ(janela.filhas->quantidade(), 1);
        // The screen opened by the menu stays in contract mode although the registry asked for a
        // movement.
        EXPECT_EQ(qobject_cast<TFrm_WorkFlow_Contrato*>(doMenu)->modo(), 0);
    }
    core::installService<core::RegrasMovimentacao>(nullptr);
}

// TEST_P bodies run only for an instantiated suite; without this line none of the tests above
// would execute.
LAVRIX_INSTANTIATE_DB_TEST(TelaWorkflowTest);

} // namespace
