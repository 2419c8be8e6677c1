// The action runner: which statuses and actions a folder is offered, the
// pending list of unmet requirements, applying, and the cancel audit.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "support/screentest.h"
#include "workflow/screens/tfrmworkflowpastas.h"

#include <QPushButton>
#include <QTableWidget>

using namespace lavrix;
using workflow::TfrmWorkflowPastas;

namespace {

// Drives the workflow dialog against a seeded database and checks what a folder is offered, what
// holds an action back, and what remains after applying or cancelling. The fixture stores two
// users, one lawyer, one folder without a status and one start row, while small helpers add
// workflow rows, links to that start row and permission rules. A test fills the dialog with
// ListaAcoesWorkflow, hands over the folder through defineEntrada where something is to be applied
// or cancelled, and then clicks. Results are read from the grids, the recorded prompts and the
// tables. The session outlives a test, so TearDown clears it.
class TfrmWorkflowPastasTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The audit goes to this test's database, not through rows cached by an earlier test.
        core::TDatam_Ger& dm = core::datamGer();
        dm.Fecha();
        for (const QString& n : dm.lookupNames()) dm.lookup(n)->close();
        core::session().userCode = "ana";
        core::session().lawyerCode = "ADV-ANA";
        db().exec("INSERT INTO Rirod_Sistema (Codigo, CPFCGC) VALUES ('ana', 'ADV-ANA'), ('bia', 'ADV-BIA')");
        db().exec("INSERT INTO Rirod_Setor (Codigo) VALUES ('TRAB'), ('CIVEL')");
        db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo) VALUES ('G1')");
        // The lawyer sits in CIVEL while the folder below is in TRAB. Keeping the two apart lets a
        // test tell a rule on the lawyer's sector from a match on the folder's sector.
        db().exec("INSERT INTO Rirod_Advogado (Codigo, GrupoAdv, Setor) VALUES ('ADV-ANA', 'G1', 'CIVEL')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, PA_Workflowstatus) VALUES "
                  "('C1-1', 'C1', '1', 'C1', 'TRAB', 0)");
        // A start row without sector or rule, so it is offered to the folder while its status is
        // 0. Its id also serves as the current status in the tests that list actions.
        status = linha("Em análise", 0, "PW_EInicio", "1");
    }
    void TearDown() override
    {
        core::session().clear();
        ScreenTest::TearDown();
    }

    // Returns the new PW_ID. The name and type are bound, but coluna and valor are pasted into the
    // SQL, so they may hold several entries and text must bring its own quotes: "PW_EInicio,
    // PW_Setor" with "1, 'CIVEL'" ends as VALUES (:n, :t, 1, 'CIVEL'). Both lists need the same
    // number of entries.
    int linha(const QString& nome, int tipo, const QString& coluna = {}, const QString& valor = {})
    {
        return db().scalar(QStringLiteral("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo%1) VALUES (:n, :t%2) "
                                          "RETURNING PW_ID")
                               .arg(coluna.isEmpty() ? QString() : ", " + coluna, valor.isEmpty() ? QString() : ", " + valor),
                           {{"n", nome}, {"t", tipo}})
            .toInt();
    }
    // Makes acao available from the fixture's status. An empty sub is stored as a typed NULL, not
    // as '', and such a link holds under any sub-status; a named sub limits the link to that one.
    void mostra(int acao, const QString& sub = {})
    {
        db().exec("INSERT INTO Rirod_pastas_workflow_Mostrar (PWM_PW_ID, PWM_PW_ID_mostra, Pwm_WSub) VALUES (:s, :a, :w)",
                  {{"s", status}, {"a", acao}, {"w", sub.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(sub)}});
    }
    // Adds one permission rule to a row. Only the column name is pasted into the SQL; the value is
    // bound, so a number, a text or a typed NULL can be passed alike.
    void regra(int acao, int tipo, const QString& coluna, const QVariant& valor)
    {
        db().exec(QStringLiteral("INSERT INTO Rirod_Pastas_workflow_Perm (PWP_PW_ID, PWP_Tipo, %1) VALUES (:a, :t, :v)").arg(coluna),
                  {{"a", acao}, {"t", tipo}, {"v", valor}});
    }
    // Opens a fresh dialog per call and returns the first grid column, whose texts carry the
    // prefix "STATUS - " or "AÇÃO - ". Expected lists have to be in QStringList::sort order as
    // well. The result of ListaAcoesWorkflow is not checked, so an empty list comes back as an
    // empty QStringList.
    QStringList lista(int statusAtual, const QString& sub = {}, const QString& setor = "TRAB")
    {
        auto* w = show(new TfrmWorkflowPastas);
        w->ListaAcoesWorkflow(statusAtual, setor, "", sub, "C1", "", "");
        auto* g = find<QTableWidget>(w, "grdAcoesWorkflow");
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i) r << g->item(i, 0)->text();
        w->close();
        r.sort();  // the engine's collation orders the rows
        return r;
    }
    // Counts over the whole audit table, so within one test the number adds up across dialogs.
    int auditoriasCancelamento()
    {
        return scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Cancel WorkFlow'").toInt();
    }

    int status = 0;
};

TEST_P(TfrmWorkflowPastasTest, StartRowsInScope)
{
    // Excluded by its own PW_Setor, since the folder is in TRAB.
    const int outroSetor = linha("Outro setor", 0, "PW_EInicio, PW_Setor", "1, 'CIVEL'");
    const int naLista = linha("Na lista", 0, "PW_EInicio", "1");
    db().exec("INSERT INTO Rirod_Pastas_workflow_setor (PWS_PW_ID, PWS_Setor) VALUES (:a, 'TRAB'), (:b, 'CIVEL')",
              {{"a", naLista}, {"b", outroSetor}});
    // Has no PW_Setor, so only the sector list can exclude it: once a row has such a list, the
    // folder's sector must be in it.
    const int foraDaLista = linha("Fora da lista", 0, "PW_EInicio", "1");
    db().exec("INSERT INTO Rirod_Pastas_workflow_setor (PWS_PW_ID, PWS_Setor) VALUES (:a, 'CIVEL')", {{"a", foraDaLista}});
    // Without PW_EInicio the row is no starting point and stays out for a folder at status 0.
    linha("Não inicial", 0);
    // A start row too is offered only to who may run it (the session's lawyer's group here).
    regra(linha("Inicial de outra", 0, "PW_EInicio", "1"), 0, "PWP_Usuarios", "bia");
    regra(linha("Inicial do grupo", 0, "PW_EInicio", "1"), 0, "GrupoAdv", "G1");
    EXPECT_EQ(lista(0), QStringList({"STATUS - Em análise", "STATUS - Inicial do grupo", "STATUS - Na lista"}));
}

// Gives each case its own action, linked to the same status and carrying at most one rule, so a
// wrong listing points to a single rule. Rules of type 0 and 1 both restrict by whom they name; a
// row whose only rule is of type 2 stays open.
TEST_P(TfrmWorkflowPastasTest, OfferedRowsBySubStatusAndPermission)
{
    struct Caso {
        const char* nome;
        int tipoRegra;  // -1: no rule
        const char* coluna;
        QVariant valor;
        bool listada;
    };
    db().exec("INSERT INTO Rirod_Sec_Grupos (SecG_descricao) VALUES ('Equipe'), ('Outra')");
    // The first group gets the lowest id and the second is taken to be the next one, which needs
    // an empty table and consecutive ids.
    const int equipe = db().scalar("SELECT MIN(SecG_id) FROM Rirod_Sec_Grupos").toInt();
    // ana belongs to the first group and bia to the second, so the second group has a member and
    // yet must not open the action to ana.
    db().exec("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) VALUES (:g, 'ana'), (:h, 'bia')",
              {{"g", equipe}, {"h", equipe + 1}});
    const Caso casos[] = {
        {"Livre", -1, "", {}, true},
        {"Só avisos ao responsável", 2, "PWP_TipoMov", QVariant(QMetaType(QMetaType::QString)), true},
        {"Acesso de outro", 0, "PWP_Usuarios", "bia", false},
        {"Acesso dela", 0, "PWP_Usuarios", "ana", true},
        {"Todos", 0, "TipoAcesso", 99, true},
        {"Grupo dela", 0, "PWP_Grupo", equipe, true},
        {"Outro grupo", 0, "PWP_Grupo", equipe + 1, false},
        {"Aviso a ela", 1, "PWP_Usuarios", "ana", true},
        {"Aviso a outro", 1, "PWP_Usuarios", "bia", false},
        {"Grupo de advogados", 0, "GrupoAdv", "G1", true},
        {"Setor dos advogados", 0, "Setor", "CIVEL", true},
        {"Setor de outros", 0, "Setor", "TRAB", false},
    };
    QStringList esperado;
    for (const Caso& c : casos) {
        const int a = linha(QString::fromUtf8(c.nome), 1);
        mostra(a);
        if (c.tipoRegra >= 0) regra(a, c.tipoRegra, c.coluna, c.valor);
        if (c.listada) esperado << QStringLiteral("AÇÃO - ") + QString::fromUtf8(c.nome);
    }
    // Linked under "Urgente" alone. It exists before the first listing, which therefore also
    // proves that it stays hidden when no sub-status is given.
    const int soNoSub = linha("Só no sub-status", 1);
    db().exec("INSERT INTO Rirod_pastas_Workflow_subStatus (WSub_descricao) VALUES ('Urgente')");
    mostra(soNoSub, "Urgente");
    esperado.sort();
    EXPECT_EQ(lista(status), esperado);
    QStringList comSub = esperado;
    comSub << "AÇÃO - Só no sub-status";
    comSub.sort();
    EXPECT_EQ(lista(status, "Urgente"), comSub);
}

TEST_P(TfrmWorkflowPastasTest, BlockingItemsShowThePendingListWithoutConfirmation)
{
    // Being a start row, the action is offered at status 0, and PW_VaiPara moves the folder to the
    // fixture's status once it is applied.
    const int a = linha("Sentenciar", 1, "PW_VaiPara, PW_EInicio", QString::number(status) + ", 1");
    // Two unmet requirements of different kinds: the document is missing and blocks (WC_tipo_grupo
    // 0), while the open deadline added below only asks for confirmation (WC_tipo_grupo 1).
    db().exec("INSERT INTO Rirod_pastas_workflow_Checklist (WC_PW_ID, WC_Descricao, Wc_grupo, Wc_table, Wc_operacao, "
              "WC_tipo_grupo) VALUES (:a, 'Juntar a sentença', 1, 'GED', 0, 0), (:a, 'Sem prazos abertos', 2, 'Prazos', 1, 1)",
              {{"a", a}});
    db().exec("INSERT INTO Rirod_Agenda_table (Pasta, Status) VALUES ('C1-1', 0)");
    auto* w = show(new TfrmWorkflowPastas);
    ASSERT_TRUE(w->ListaAcoesWorkflow(0, "TRAB", "", "", "C1", "", ""));
    core::EntradaWorkflowPasta e;
    e.pasta = "C1-1";
    // Two start rows are on offer here, so the wanted one is named in advance instead of being
    // picked in the grid.
    e.preselecionado = a;
    w->defineEntrada(e);
    ASSERT_EQ(w->PW_ID(), a);

    ASSERT_TRUE(click(w, "btnExecAcaoWorkflow"));
    auto* pend = find<QTableWidget>(w, "grdPendencias");
    // The deadline item is unmet too, but it is held back while a blocking item remains.
    ASSERT_EQ(pend->rowCount(), 1);
    EXPECT_EQ(pend->item(0, 1)->text(), "Juntar a sentença");
    EXPECT_EQ(pend->item(0, 2)->text(), "X");
    EXPECT_TRUE(find<QWidget>(w, "pnlPendencias")->isVisible());
    EXPECT_FALSE(find<QWidget>(w, "btnConfirmaAcaoWorkflow")->isVisible());
    EXPECT_EQ(w->height(), 564);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pastas_workflow_Hist").toInt(), 0);

    // With the blocking requirement met only the confirmation is asked; the
    // confirm button applies the action.
    db().exec("INSERT INTO Rirod_Ged_Main (Descricao, Arq_Status) VALUES ('Sentença', 'Guardado')");
    const int doc = scalar("SELECT MAX(ID_doc) FROM Rirod_Ged_Main").toInt();
    // The document counts for the folder only through this link, which carries the full code C1-1,
    // not the client's C1.
    db().exec("INSERT INTO Rirod_GEDlig (Id_id_doc, Id_tabela_or, Id_codigo_or) VALUES (:d, 'Pastas', 'C1-1')", {{"d", doc}});
    ASSERT_TRUE(click(w, "btnExecAcaoWorkflow"));
    EXPECT_EQ(pend->item(0, 1)->text(), "Sem prazos abertos");
    EXPECT_TRUE(find<QWidget>(w, "pnlConfirmacao")->isVisible());
    // Showing the confirmation must write nothing; the history stays empty until the confirm
    // button is clicked.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pastas_workflow_Hist").toInt(), 0);
    ASSERT_TRUE(click(w, "btnConfirmaAcaoWorkflow"));
    EXPECT_EQ(scalar("SELECT PA_Workflowstatus FROM Rirod_Pastas").toInt(), status);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(TfrmWorkflowPastasTest, NoSelectionIsRefused)
{
    // The second start row matters: with a single row on offer the dialog applies it without a
    // pick, as the cancel test below relies on.
    linha("Outro inicial", 0, "PW_EInicio", "1");
    auto* w = show(new TfrmWorkflowPastas);
    ASSERT_TRUE(w->ListaAcoesWorkflow(0, "TRAB", "", "", "C1", "", ""));
    ASSERT_TRUE(click(w, "btnExecAcaoWorkflow"));
    EXPECT_EQ(prompts.lastText(), "A ação deve ser selecionada.");
}

TEST_P(TfrmWorkflowPastasTest, CancelAuditOnceAfterAPostAndNoneAfterApplying)
{
    int marcador = 10;
    core::EntradaWorkflowPasta e;
    e.pasta = "C1-1";
    e.identMovimento = 77;
    // The dialog writes through this pointer, so the variable has to outlive it. It is set to 0 on
    // cancelling as well as on applying.
    e.marcadorPendente = &marcador;
    {
        auto* w = show(new TfrmWorkflowPastas);
        ASSERT_TRUE(w->ListaAcoesWorkflow(0, "TRAB", "", "", "C1", "", ""));
        w->defineEntrada(e);
        w->reject();
        // Closing a second time must not add a second audit row.
        w->reject();
    }
    EXPECT_EQ(auditoriasCancelamento(), 1);
    EXPECT_EQ(scalar("SELECT par2 FROM Rirod_AUDIT WHERE Operacao = 'Cancel WorkFlow'").toString(), "Cod. Mov: 77");
    EXPECT_EQ(marcador, 0);

    // Applied through the folder screen's own operation: no cancel audit.
    marcador = 10;
    QList<int> aplicadas;
    // When this callback is set, the dialog hands it the chosen id; returning true counts as
    // applied.
    e.aplica = [&](int id) {
        aplicadas << id;
        return true;
    };
    auto* w = show(new TfrmWorkflowPastas);
    ASSERT_TRUE(w->ListaAcoesWorkflow(0, "TRAB", "", "", "C1", "", ""));
    w->defineEntrada(e);
    ASSERT_TRUE(click(w, "btnExecAcaoWorkflow"));
    EXPECT_EQ(aplicadas, QList<int>({status}));
    EXPECT_EQ(marcador, 0);
    // Still the one row from the first half, so applying added none.
    EXPECT_EQ(auditoriasCancelamento(), 1);
}

TEST_P(TfrmWorkflowPastasTest, AFailingApplyIsReportedAndKeepsTheDialog)
{
    auto* w = show(new TfrmWorkflowPastas);
    ASSERT_TRUE(w->ListaAcoesWorkflow(0, "TRAB", "", "", "C1", "", ""));
    core::EntradaWorkflowPasta e;
    e.pasta = "C1-1";
    w->defineEntrada(e);
    db().exec("ALTER TABLE Rirod_Agenda_table RENAME TO Rirod_Agenda_table_fora"); // the deadline insert fails
    ASSERT_TRUE(click(w, "btnExecAcaoWorkflow"));
    EXPECT_EQ(prompts.lastText(), "Erro ao aplicar a ação. Operação Abortada.");
    // The folder keeps status 0: a failure part way must not leave the new status behind.
    EXPECT_EQ(scalar("SELECT PA_Workflowstatus FROM Rirod_Pastas").toInt(), 0);
    EXPECT_NE(w->result(), QDialog::Accepted);
}

LAVRIX_INSTANTIATE_DB_TEST(TfrmWorkflowPastasTest);

} // namespace
