// The folder workflow on the folder screen: which actions fit a folder, the
// "WorkFlow" button and the movement step handing them to the runner, and an
// applied action (all or nothing, the folder read again).
#include "core/clock.h"
#include "core/services/workflowpastas.h"
#include "folders/screen/tform_pastas.h"
#include "folders/tabs/acoesworkflowpasta.h"
#include "pastatest.h"
#include "platform/db/dberror.h"

#include <QLabel>
#include <QPushButton>
#include <optional>

namespace lavrix::test {
namespace {

using folders::TForm_Pastas;

// Fixture for the workflow tests: PastaTest supplies the database and the prompt recorder, SetUp
// adds one folder, and the helpers build the workflow rows a test needs. The services are
// installed by the tests themselves and removed in TearDown.
class WorkflowPastaTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // A skip or fatal failure in the base SetUp does not end this method, so it is checked
        // before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // PA_Workflowstatus is left out and so starts as NULL: F01 is a folder without status, to
        // which start actions apply.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Status, StatusPrc) "
                  "VALUES ('F01', 'F01', '1', 'CLI', '01', 'Ativa', 'Ativo')");
    }
    void TearDown() override
    {
        // Both services are cleared so that a fake installed by one test is not found by the next.
        core::installService<core::WorkflowPastas>(nullptr);
        core::installService<core::AcaoWorkflowPastas>(nullptr);
        PastaTest::TearDown();
    }
    // Inserts a workflow row and returns its generated id. Here tipo 0 is a status and tipo 1 an
    // action, while inicio 1 marks an action for folders that have no status yet. Without cliente
    // the column is NULL and the row is tied to no client.
    int linha(const char* descricao, int tipo, int inicio, const char* cliente = nullptr)
    {
        return db().scalar("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo, PW_EInicio, PW_Cliente_Codigo) "
                           "VALUES (:d, :t, :i, :c) RETURNING PW_ID",
                           {{"d", QString::fromUtf8(descricao)}, {"t", tipo}, {"i", inicio},
                            {"c", cliente ? QVariant(QString::fromLatin1(cliente)) : QVariant()}})
            .toInt();
    }
    // Makes an action a follow-up of a status. With sub the link holds for that sub-status alone;
    // a NULL sub leaves it open, so "Seguir" is offered both with an empty sub-status and with X.
    void segue(int status, int acao, const char* sub = nullptr)
    {
        db().exec("INSERT INTO Rirod_pastas_workflow_Mostrar (PWM_PW_ID, PWM_PW_ID_mostra, Pwm_WSub) VALUES (:s, :a, :w)",
                  {{"s", status}, {"a", acao}, {"w", sub ? QVariant(QString::fromLatin1(sub)) : QVariant()}});
    }
    // Limits an action to a user group. An action with no permission row stays open to everyone,
    // as "Seguir" shows for bia.
    void soParaGrupo(int acao, int grupo)
    {
        db().exec("INSERT INTO Rirod_Pastas_workflow_Perm (PWP_PW_ID, PWP_Tipo, PWP_Grupo) VALUES (:a, 0, :g)",
                  {{"a", acao}, {"g", grupo}});
    }
    TForm_Pastas* tela()
    {
        auto* t = show(new TForm_Pastas);
        t->abreext("F01");
        return t;
    }
};

TEST_P(WorkflowPastaTest, AcoesQueCabemNaPasta)
{
    const int status = linha("Em análise", 0, 0);
    const int iniciar = linha("Iniciar", 1, 1);
    soParaGrupo(iniciar, 999); // a start action is offered only to who may run it
    // The client is named on the row itself and again in the list below, which also holds B. The
    // second case expects client B not to get this action, so the list does not widen the row's
    // own client.
    const int soA = linha("Abrir do cliente A", 1, 1, "A");
    db().exec("INSERT INTO Rirod_Pastas_workflow_cliente (PWS_PW_ID, PWS_cliente) VALUES (:a, 'A'), (:a, 'B')",
              {{"a", soA}});
    segue(status, linha("Seguir", 1, 0));
    segue(status, linha("Só no sub X", 1, 0), "X");
    // Neither a start action nor linked to the status, so it appears in no expected list.
    linha("Não segue", 1, 0);
    const int restrita = linha("Restrita", 1, 0);
    segue(status, restrita);
    const int grupo = db().scalar("INSERT INTO Rirod_Sec_Grupos (SecG_descricao) VALUES ('Jurídico') RETURNING SecG_id").toInt();
    // ana belongs to the group and bia to none, which is what separates their expected lists.
    db().exec("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) VALUES (:g, 'ana')", {{"g", grupo}});
    soParaGrupo(restrita, grupo);
    const int doGrupo = linha("Iniciar no grupo", 1, 1);
    soParaGrupo(doGrupo, grupo);
    db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo) VALUES ('GA')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, GrupoAdv) VALUES ('ADV1', 'GA')");
    // This permission goes through the lawyer group instead of the user group. Since bia has no
    // user group, the fourth case can get the action only from ADV1 belonging to GA.
    db().exec("INSERT INTO Rirod_Pastas_workflow_Perm (PWP_PW_ID, PWP_Tipo, GrupoAdv) VALUES (:a, 0, 'GA')",
              {{"a", linha("Iniciar do advogado", 1, 1)}});

    struct Caso {
        const char* nome;
        int status;
        const char* cliente;
        const char* sub;
        const char* usuario;
        QStringList nomes;
        // Defaults to no session lawyer, so the cases that do not depend on one can leave it out.
        const char* advogado = "";
    };
    // The expected lists are in name order: "Restrita" comes before "Seguir" although it was
    // inserted later. The last case uses restrita as the current status; nothing follows it, and
    // start actions are not offered once a status is set.
    const Caso casos[] = {
        {"sem status, cliente A", 0, "A", "", "ana", {"AÇÃO - Abrir do cliente A", "AÇÃO - Iniciar no grupo"}},
        {"sem status, cliente B da lista", 0, "B", "", "ana", {"AÇÃO - Iniciar no grupo"}},
        {"sem status, fora do grupo", 0, "B", "", "bia", {}},
        {"sem status, advogado da sessão", 0, "B", "", "bia", {"AÇÃO - Iniciar do advogado"}, "ADV1"},
        {"com status, usuário do grupo", status, "A", "", "ana", {"AÇÃO - Restrita", "AÇÃO - Seguir"}},
        {"com status, outro usuário, sub X", status, "A", "X", "bia", {"AÇÃO - Seguir", "AÇÃO - Só no sub X"}},
        {"status sem seguintes", restrita, "A", "", "ana", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        folders::DadosWorkflowPasta d;
        d.status = c.status;
        d.cliente = QString::fromLatin1(c.cliente);
        d.subStatus = QString::fromLatin1(c.sub);
        d.setor = "01";
        QStringList nomes;
        for (const folders::AcaoWorkflowPasta& a : folders::AcoesWorkflowPasta(db(), d, {QString::fromLatin1(c.usuario),
                                                                                  QString::fromLatin1(c.advogado)}))
            nomes << a.nome();
        // Compares order and count as well as names, so an extra or misplaced action fails the
        // case.
        EXPECT_EQ(nomes, c.nomes);
    }
}

// The runner as the workflow subsystem installs it: records what it was given
// and, when asked, confirms its preselected row as the user would.
class RunnerFalso : public core::WorkflowPastas {
public:
    bool confirma = false;
    QList<core::EntradaWorkflowPasta> recebidos;
    // The pending marker as it stood when the runner was opened, or -1 for a null pointer. It is
    // copied here because the caller may change the value behind the pointer afterwards.
    QList<int> marcadores;
    QList<bool> aplicadas;
    bool AbreWorkflow(QWidget*, const core::EntradaWorkflowPasta& e) override
    {
        recebidos << e;
        marcadores << (e.marcadorPendente ? *e.marcadorPendente : -1);
        // Applies during the call, while the screen is still waiting for the runner, and keeps the
        // result for the test to check.
        if (confirma) aplicadas << e.aplica(e.preselecionado);
        return true;
    }
};

// The action service: moves the folder to the action, or fails after writing.
class AcaoFalsa : public core::AcaoWorkflowPastas {
public:
    // Empty means success; otherwise the kind of database error to throw.
    std::optional<db::ErrorKind> falha;
    // One entry per execution, so it also counts the calls.
    QList<QDateTime> horas;
    bool Executa(db::Database& db, int acao, const QString& pasta, const core::Clock& relogio) override
    {
        horas << relogio.now();
        // The write comes before the throw, so a failing run leaves something to roll back.
        // Throwing first would let the test pass without any transaction.
        db.exec("UPDATE Rirod_Pastas SET PA_Workflowstatus = :a, Descricao = 'movida' WHERE Codigo_Comp = :p",
                {{"a", acao}, {"p", pasta}});
        if (falha) throw db::DbError(*falha, "X", "falhou");
        return true;
    }
};

TEST_P(WorkflowPastaTest, BotaoSemAcaoQueCaibaAvisaENaoAbre)
{
    auto runner = std::make_shared<RunnerFalso>();
    core::installService<core::WorkflowPastas>(runner);
    linha("Seguir", 1, 0); // not a start action: a folder without status is not offered it
    TForm_Pastas* t = tela();
    ASSERT_TRUE(click(t, "btnWorkFlow"));
    EXPECT_TRUE(runner->recebidos.isEmpty());
    // An ASSERT, because first() on an empty list is undefined.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, "Não existe workflow associado a este Cliente/Tipo/Fase/Rito.");
}

TEST_P(WorkflowPastaTest, BotaoAplicaAUnicaAcaoEReleAPasta)
{
    auto runner = std::make_shared<RunnerFalso>();
    runner->confirma = true;
    auto acao = std::make_shared<AcaoFalsa>();
    core::installService<core::WorkflowPastas>(runner);
    core::installService<core::AcaoWorkflowPastas>(acao);
    // A fixed time lets the test prove that the screen's clock, and not the system time, reaches
    // the action.
    core::ManualClock relogio(QDateTime(QDate(2026, 5, 10), QTime(14, 30)));
    const int iniciar = linha("Iniciar", 1, 1);
    TForm_Pastas* t = tela();
    t->defineRelogio(relogio);
    ASSERT_TRUE(click(t, "btnWorkFlow"));
    ASSERT_EQ(runner->recebidos.size(), 1);
    EXPECT_EQ(runner->recebidos.first().preselecionado, iniciar);
    // The button opens the runner with marker 0; the movement step uses 10.
    EXPECT_EQ(runner->marcadores, QList<int>{0});
    EXPECT_EQ(runner->aplicadas, QList<bool>{true});
    EXPECT_EQ(acao->horas, QList<QDateTime>{relogio.now()});
    // Read from the screen's own dataset, not the database, so it holds the new values only if the
    // folder was read again after the action.
    EXPECT_EQ(t->pastas().value("PA_Workflowstatus").toInt(), iniciar);
    EXPECT_EQ(t->pastas().value("Descricao").toString(), "movida");
    EXPECT_EQ(find<QLabel>(t, "lblQuantidade")->text(), "1 registro(s)");
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(WorkflowPastaTest, AcaoQueFalhaDeixaAPastaComoEstava)
{
    struct Caso {
        const char* nome;
        db::ErrorKind falha;
        bool mensagem;
    };
    // A constraint error is reported with the abort message; a lost connection must not show that
    // message, though the action fails in both cases.
    const Caso casos[] = {
        {"erro do banco", db::ErrorKind::CheckViolation, true},
        {"conexão perdida", db::ErrorKind::ConnectionFailed, false},
    };
    const int iniciar = linha("Iniciar", 1, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prompts.clear();
        // A new fake per case keeps the call count at one.
        auto acao = std::make_shared<AcaoFalsa>();
        acao->falha = c.falha;
        core::installService<core::AcaoWorkflowPastas>(acao);
        TForm_Pastas* t = tela();
        EXPECT_FALSE(t->AplicaAcaoWorkflow(iniciar));
        EXPECT_EQ(acao->horas.size(), 1);
        // Asked of the database directly: the fake had already written both columns, so NULL here
        // and the empty description below prove the rollback.
        EXPECT_TRUE(db().scalar("SELECT PA_Workflowstatus FROM Rirod_Pastas WHERE Codigo_Comp = 'F01'").isNull());
        EXPECT_EQ(db().scalar("SELECT COALESCE(Descricao, '') FROM Rirod_Pastas").toString(), "");
        bool mostrou = false;
        // Searches the whole record, since other prompts may have been shown as well.
        for (const ui::PromptRecord& r : prompts.records())
            mostrou = mostrou || r.text == "Erro ao aplicar a ação. Operação Abortada.";
        EXPECT_EQ(mostrou, c.mensagem);
        t->close();
    }
}

TEST_P(WorkflowPastaTest, SemAcaoValidaNadaSeAplica)
{
    auto acao = std::make_shared<AcaoFalsa>();
    core::installService<core::AcaoWorkflowPastas>(acao);
    TForm_Pastas* t = tela();
    // Id 0 means nothing is selected and is answered with a message, while an unknown id is
    // refused silently. Neither reaches the service.
    EXPECT_FALSE(t->AplicaAcaoWorkflow(0));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, "A ação deve ser selecionada.");
    prompts.clear();
    EXPECT_FALSE(t->AplicaAcaoWorkflow(4711)); // no such action
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_TRUE(acao->horas.isEmpty());
}

TEST_P(WorkflowPastaTest, MovimentacaoAbreORunnerComAMarcaPendente)
{
    auto runner = std::make_shared<RunnerFalso>();
    core::installService<core::WorkflowPastas>(runner);
    TForm_Pastas* t = tela();
    t->etapaWorkflowMovimentacao(7); // nothing fits: the runner is not opened, nothing is said
    EXPECT_TRUE(runner->recebidos.isEmpty());
    // Added while the screen is open, yet the next call finds it: the fitting actions are looked
    // up at each step, not when the folder is opened.
    linha("Iniciar", 1, 1);
    t->etapaWorkflowMovimentacao(7);
    ASSERT_EQ(runner->recebidos.size(), 1);
    EXPECT_EQ(runner->recebidos.first().identMovimento.toInt(), 7);
    // The marker is 10 while the runner is open and 0 once the step returns. The second check
    // reads through the stored pointer, so the marker must outlive the call.
    EXPECT_EQ(runner->marcadores, QList<int>{10});
    EXPECT_EQ(*runner->recebidos.first().marcadorPendente, 0);
    EXPECT_TRUE(prompts.records().isEmpty());
}

// Parameterized tests do not run until they are instantiated.
LAVRIX_INSTANTIATE_DB_TEST(WorkflowPastaTest);

} // namespace
} // namespace lavrix::test
