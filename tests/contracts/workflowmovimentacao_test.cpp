// Contract workflows fired by the folders' movement writer, the one path:
// the writer, the catalogues' movement rules, the fee contracts'
// Multi_Contrato_WorkFlow. Which rules cover a folder (the contract
// Get_Contrato_Num finds), the deadline dates, an unknown kind of term, the
// roulette's turns, the dependency treatments, the lawyer changes and what a
// deadline carries.
#include "catalogues/insereworkflow.h"
#include "catalogues/rules/u_workflow_contrato_regras.h"
#include "catalogues/rules/workflowmovimentacao.h"
#include "contracts/rules/regrascontrato.h"
#include "core/serviceregistry.h"
#include "folders/movements/inseremovimentacao.h"
#include "platform/db/query.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

using namespace lavrix;

namespace {

const QDateTime kAgora(QDate(2025, 4, 1), QTime(10, 0));

class WorkflowContratoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        instala();
        db().execBatch(
            "INSERT INTO Rirod_Feriados (Dia, Mes, Descricao) VALUES (21, 4, 'Tiradentes');"
            "INSERT INTO Rirod_Advogado (Codigo, Nome, Status, E_mail) VALUES ('ADV-A', 'Ana', 'Ativo', 'ana@firma.br'), "
            "  ('ADV-B', 'Bia', 'Ativo', 'bia@firma.br'), ('ADV-C', 'Caio', 'Ativo', NULL), ('ADV-X', 'Xavier', 'Inativo', NULL);"
            "INSERT INTO Rirod_Sistema (Codigo, Nome, CPFCGC) VALUES ('ua', 'Ana', 'ADV-A'), ('ub', 'Bia', 'ADV-B'), "
            "  ('uc', 'Caio', 'ADV-C'), ('ux', 'Xavier', 'ADV-X'), ('un', 'Nina', NULL);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, E_mail) VALUES ('CLI', 'Cliente', 'Cliente SA', 'cli@cliente.br');"
            "INSERT INTO Rirod_Contratos (Numero, Cliente, Master, Status, Tipo_Cli) VALUES (10, 'CLI', 1, 1, 'Cliente'), "
            "  (20, 'CLI', 0, 1, 'Cliente');"
            "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Unidade, Tribunal, TipoP, FaseP, PRConta, "
            "  polo, PrcEstrategico, Advogado, AdvogadoSocio, advcorresp) VALUES ('P-1', 'P', '1', 'CLI', '01.02', 'SP', "
            "  'TJ.SP.1', 'CIVEL', 'F1', 'C1', 0, 1, 'ADV-A', 'ADV-B', 'ADV-C');");
        m_roleta = grupo({"ua", "ub", "uc", "ux", "un"});
    }
    void TearDown() override
    {
        core::installService<core::RegrasMovimentacao>(nullptr);
        core::installService<core::RegrasContrato>(nullptr);
        DbTest::TearDown();
    }

    // Fresh rules, as after a program restart.
    void instala()
    {
        core::installService<core::RegrasMovimentacao>(std::make_shared<catalogues::WorkflowMovimentacao>());
        core::installService<core::RegrasContrato>(std::make_shared<contracts::RegrasContratoHonorarios>(
            [](db::Database&) { return contracts::OpcoesRegrasContrato{}; }, std::function<contracts::OpcoesValorFT()>{},
            m_relogio));
    }

    int grupo(const QStringList& usuarios)
    {
        const int g = db().scalar("INSERT INTO Rirod_Sec_Grupos (SecG_descricao, ParticipaRoleta) VALUES ('G', 1) "
                                  "RETURNING SecG_id")
                          .toInt();
        for (const QString& u : usuarios)
            db().exec("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) VALUES (:g, :u)", {{"g", g}, {"u", u}});
        return g;
    }

    // A rule of the trigger code SENT giving a deadline PRZ of 5 calendar
    // days to ADV-A, whatever the dependencies; cols change it.
    int regra(const QVariantMap& cols = {})
    {
        QVariantMap v{{"movimentacao_disparo", "SENT"}, {"movimentacao_resultante", "PRZ"}, {"disparar_prazo", 1},
                      {"prazo", 5},                     {"prazo_tipo", 2},                  {"advogado", "ADV-A"},
                      {"tratamento_dependencia", 3},    {"calc_prazo_data_mov", 1}};
        for (auto it = cols.begin(); it != cols.end(); ++it) v.insert(it.key(), it.value());
        return test::insereWorkflow(db(), v);
    }

    void dependencia(int regra, const QString& codigo, const QVariant& decisao = {})
    {
        db().exec("INSERT INTO rirod_workflow_dependencia (workflow, movimentacao, Decisao) VALUES (:w, :m, :d)",
                  {{"w", regra}, {"m", codigo}, {"d", decisao.isNull() ? QVariant(QMetaType(QMetaType::QString)) : decisao}});
    }

    int movimento(const QString& codigo = "SENT", const QDate& data = QDate(2025, 4, 1),
                  core::OrigemMovimentacao origem = core::OrigemMovimentacao::Tela, const QVariantMap& extra = {})
    {
        QVariantMap c{{"Codigo_Comp", "P-1"}, {"CodMov", codigo}, {"Data", QDateTime(data, QTime(9, 30))}, {"Advogado", "ADV-C"}};
        for (auto it = extra.begin(); it != extra.end(); ++it) c.insert(it.key(), it.value());
        return folders::InsereMovimentacao(db(), c, origem, "uc");
    }

    int conta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }

    QStringList advogadosDosPrazos()
    {
        QStringList r;
        auto q = db().select("SELECT Advogado FROM Rirod_Agenda_table ORDER BY Ident");
        while (q.next()) r << q.text("Advogado");
        return r;
    }

    core::ManualClock m_relogio{kAgora};
    test::ScriptedPrompts prompts;
    int m_roleta = 0;
};

TEST_P(WorkflowContratoTest, RulesCoverTheFolderByContractAndConditions)
{
    struct Caso {
        const char* nome;
        QVariantMap regra;
        QVariantMap pasta;
        QVariantMap mov;
        bool dispara;
    };
    const Caso casos[] = {
        {"regra geral", {}, {}, {}, true},
        {"outro disparo", {{"movimentacao_disparo", "OUTRA"}}, {}, {}, false},
        {"contrato da pasta", {{"contrato", "20"}}, {{"Contrato", "20"}}, {}, true},
        {"contrato de outra pasta", {{"contrato", "20"}}, {{"Contrato", "30"}}, {}, false},
        {"pasta sem contrato: contrato mestre", {{"contrato", "10"}}, {}, {}, true},
        {"pasta sem contrato: contrato comum", {{"contrato", "20"}}, {}, {}, false},
        {"condições vazias", {{"Unidade", ""}, {"setor_condicao", ""}, {"local_condicao", ""}}, {}, {}, true},
        {"setor grupo cobre subsetor", {{"setor_condicao", "01."}}, {}, {}, true},
        {"setor diferente", {{"setor_condicao", "01.03"}}, {}, {}, false},
        {"local por prefixo", {{"local_condicao", "TJ.SP"}}, {}, {}, true},
        {"outro local", {{"local_condicao", "TJ.RJ"}}, {}, {}, false},
        {"unidade", {{"Unidade", "SP"}, {"TipoProjeto", "CIVEL"}, {"fase_condicao", "F1"}, {"ContaIdentificadora", "C1"}}, {}, {}, true},
        {"outra unidade", {{"Unidade", "RJ"}}, {}, {}, false},
        {"outra fase", {{"fase_condicao", "F2"}}, {}, {}, false},
        {"decisão da movimentação", {{"Decisao", "PROC"}}, {}, {{"Descisao", "PROC"}}, true},
        {"outra decisão", {{"Decisao", "PROC"}}, {}, {{"Descisao", "IMPROC"}}, false},
        {"estratégicos, pasta estratégica", {{"GerarPrazoParaProcEstrategico", 1}}, {}, {}, true},
        {"estratégicos, pasta comum", {{"GerarPrazoParaProcEstrategico", 1}}, {{"PrcEstrategico", 0}}, {}, false},
        {"não estratégicos, pasta estratégica", {{"GerarPrazoParaProcEstrategico", 2}}, {}, {}, false},
        {"não estratégicos, pasta comum", {{"GerarPrazoParaProcEstrategico", 2}}, {{"PrcEstrategico", 0}}, {}, true},
        {"todos os processos", {{"GerarPrazoParaProcEstrategico", 0}}, {{"PrcEstrategico", 0}}, {}, true},
        {"polo -1 é qualquer", {{"Polo", -1}}, {{"polo", 1}}, {}, true},
        {"polo da pasta", {{"Polo", 1}}, {{"polo", 1}}, {}, true},
        {"outro polo", {{"Polo", 1}}, {}, {}, false},
    };
    for (const Caso& c : casos) {
        db().execBatch("DELETE FROM Rirod_Agenda_table; DELETE FROM rirod_workflow; DELETE FROM Rirod_ProcMov;"
                       "UPDATE Rirod_Pastas SET Contrato = NULL, PrcEstrategico = 1, polo = 0;");
        for (auto it = c.pasta.begin(); it != c.pasta.end(); ++it)
            db().exec("UPDATE Rirod_Pastas SET " + it.key() + " = :v", {{"v", it.value()}});
        const int r = regra(c.regra);
        EXPECT_GT(movimento("SENT", QDate(2025, 4, 1), core::OrigemMovimentacao::Tela, c.mov), 0) << c.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE WF_Id = :r", {{"r", r}}), c.dispara ? 1 : 0) << c.nome;
    }
}

TEST_P(WorkflowContratoTest, TheContractIsTheOneGetContratoNumFinds)
{
    struct Caso {
        const char* nome;
        const char* ajuste; // applied to the fixture's folder and contracts
        const char* contratoDaRegra;
        bool dispara;
    };
    const Caso casos[] = {
        {"contrato da conta da pasta", "UPDATE Rirod_Contratos SET PRConta = 'C1' WHERE Numero = '20'", "20", true},
        {"contrato da conta: o mestre não governa", "UPDATE Rirod_Contratos SET PRConta = 'C1' WHERE Numero = '20'", "10", false},
        {"contrato inativo da pasta: o mestre governa",
         "UPDATE Rirod_Pastas SET Contrato = '20'; UPDATE Rirod_Contratos SET Status = 0 WHERE Numero = '20'", "10", true},
        {"contrato inativo da pasta não governa",
         "UPDATE Rirod_Pastas SET Contrato = '20'; UPDATE Rirod_Contratos SET Status = 0 WHERE Numero = '20'", "20", false},
        {"sem contrato algum: só as regras gerais", "UPDATE Rirod_Contratos SET Status = 0", "10", false},
    };
    for (const Caso& c : casos) {
        db().execBatch("DELETE FROM Rirod_Agenda_table; DELETE FROM rirod_workflow; DELETE FROM Rirod_ProcMov;"
                       "UPDATE Rirod_Pastas SET Contrato = NULL; UPDATE Rirod_Contratos SET Status = 1, PRConta = NULL;");
        db().execBatch(QString::fromUtf8(c.ajuste));
        const int r = regra({{"contrato", c.contratoDaRegra}});
        const int geral = regra({{"movimentacao_resultante", "GER"}});
        EXPECT_GT(movimento(), 0) << c.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE WF_Id = :r", {{"r", r}}), c.dispara ? 1 : 0) << c.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE WF_Id = :r", {{"r", geral}}), 1) << c.nome;
    }
}

TEST_P(WorkflowContratoTest, DeadlineDates)
{
    struct Caso {
        const char* nome;
        QDate movimento;
        QVariantMap regra;
        QList<QPair<QDate, int>> referencias; // open (0) or complied (2) REF deadlines
        QDate prazo;                          // invalid: no deadline
        QDate fatal;
    };
    const QVariantMap referencia{{"movimentacao_referencia", "REF"}};
    const auto com = [](QVariantMap a, const QVariantMap& b) {
        for (auto it = b.begin(); it != b.end(); ++it) a.insert(it.key(), it.value());
        return a;
    };
    const Caso casos[] = {
        {"dias úteis sobre feriado", {2025, 4, 17}, {{"prazo", 3}, {"prazo_tipo", 1}}, {}, {2025, 4, 23}, {}},
        {"dias corridos", {2025, 4, 1}, {{"prazo", 10}, {"prazo_tipo", 2}}, {}, {2025, 4, 11}, {}},
        {"um mês", {2025, 1, 31}, {{"prazo", 1}, {"prazo_tipo", 3}}, {}, {2025, 3, 2}, {}},
        {"um ano", {2024, 2, 29}, {{"prazo", 1}, {"prazo_tipo", 4}}, {}, {2025, 2, 28}, {}},
        {"dias mistos", {2025, 4, 4}, {{"prazo", 2}, {"prazo_tipo", 5}}, {}, {2025, 4, 8}, {}},
        {"tipo de prazo desconhecido", {2025, 4, 1}, {{"prazo", 2}, {"prazo_tipo", 9}}, {}, {}, {}},
        {"tipo desconhecido com referência", {2025, 4, 1}, com(referencia, {{"considerar_referencia", 1}, {"prazo_tipo", 0}}),
         {{{2025, 4, 10}, 0}}, {}, {}},
        {"data de hoje", {2025, 3, 1}, {{"calc_prazo_data_mov", 0}, {"prazo", 2}}, {}, {2025, 4, 3}, {}},
        {"referência para frente", {2025, 4, 1}, com(referencia, {{"considerar_referencia", 1}}),
         {{{2025, 3, 20}, 0}, {{2025, 4, 10}, 0}, {{2025, 4, 20}, 0}}, {2025, 4, 15}, {}},
        {"referência para trás", {2025, 4, 1}, com(referencia, {{"considerar_referencia", 2}}),
         {{{2025, 4, 10}, 0}}, {2025, 4, 5}, {}},
        {"referência para trás nunca antes do início", {2025, 4, 1}, com(referencia, {{"considerar_referencia", 2}}),
         {{{2025, 4, 3}, 0}}, {2025, 4, 1}, {}},
        {"sem referência aberta", {2025, 4, 1}, com(referencia, {{"considerar_referencia", 1}}),
         {{{2025, 4, 10}, 2}, {{2025, 3, 10}, 0}}, {}, {}},
        {"referência ignorada", {2025, 4, 1}, com(referencia, {{"considerar_referencia", 0}}), {}, {2025, 4, 6}, {}},
        {"prazo fatal", {2025, 4, 1}, {{"prazo", 10}, {"prazo_fatal", 1}, {"prazo_fatal_dias", 2}}, {}, {2025, 4, 9},
         {2025, 4, 11}},
    };
    for (const Caso& c : casos) {
        db().execBatch("DELETE FROM Rirod_Agenda_table; DELETE FROM rirod_workflow; DELETE FROM Rirod_ProcMov;");
        for (const auto& [data, status] : c.referencias)
            db().exec("INSERT INTO Rirod_Agenda_table (Pasta, CodMov, Data_Prazo, Status) VALUES ('P-1', 'REF', :d, :s)",
                      {{"d", QDateTime(data, QTime(0, 0))}, {"s", status}});
        const int r = regra(c.regra);
        movimento("SENT", c.movimento);
        auto q = db().select("SELECT Data_Prazo, prazo_fatal FROM Rirod_Agenda_table WHERE WF_Id = :r", {{"r", r}});
        if (!c.prazo.isValid()) {
            EXPECT_FALSE(q.next()) << c.nome;
            continue;
        }
        ASSERT_TRUE(q.next()) << c.nome;
        EXPECT_EQ(q.dateTime("Data_Prazo").date(), c.prazo) << c.nome;
        EXPECT_EQ(q.dateTime("prazo_fatal").date(), c.fatal) << c.nome;
    }
}

TEST_P(WorkflowContratoTest, RouletteGivesEachActiveMemberItsTurn)
{
    regra({{"advogado", QVariant(QMetaType(QMetaType::QString))}, {"grupo_usuario", m_roleta}, {"UsaRoleta", 1}});
    for (int i = 0; i < 3; ++i) movimento();
    instala(); // the turn survives a restart: it lives in the pick history
    for (int i = 0; i < 3; ++i) movimento();
    EXPECT_EQ(advogadosDosPrazos(), QStringList({"ADV-A", "ADV-B", "ADV-C", "ADV-A", "ADV-B", "ADV-C"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Roleta WHERE SecG_id = :g AND Movimentacao IS NOT NULL",
                    {{"g", m_roleta}}),
              6);

    // One member is always that one; a group without an active lawyer gives
    // no deadline, and the movement stays.
    db().execBatch("DELETE FROM Rirod_Agenda_table; DELETE FROM rirod_workflow;");
    regra({{"advogado", QVariant(QMetaType(QMetaType::QString))}, {"grupo_usuario", grupo({"ub", "ux"})}, {"UsaRoleta", 1}});
    movimento();
    movimento();
    EXPECT_EQ(advogadosDosPrazos(), QStringList({"ADV-B", "ADV-B"}));
    db().execBatch("DELETE FROM Rirod_Agenda_table; DELETE FROM rirod_workflow;");
    regra({{"advogado", QVariant(QMetaType(QMetaType::QString))}, {"grupo_usuario", grupo({"ux", "un"})}, {"UsaRoleta", 1}});
    EXPECT_GT(movimento(), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Agenda_table"), 0);
}

TEST_P(WorkflowContratoTest, RoulettePicksOfTwoConnectionsKeepTheTurn)
{
    if (engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "SQLite has one writer";
    regra({{"advogado", QVariant(QMetaType(QMetaType::QString))}, {"grupo_usuario", m_roleta}, {"UsaRoleta", 1}});
    // The first movement's transaction stays open after its pick; a second
    // connection posts meanwhile and must wait for it rather than read the
    // history without that pick.
    db::Transaction t(db());
    movimento();
    std::atomic<bool> terminou{false};
    QString erro;
    std::unique_ptr<QThread> outra(QThread::create([&] {
        try {
            db::Database segunda = testDatabase().connect();
            folders::InsereMovimentacao(segunda, {{"Codigo_Comp", "P-1"}, {"CodMov", "SENT"}}, core::OrigemMovimentacao::Tela,
                                        "ub");
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        terminou = true;
    }));
    outra->start();
    // Until the second connection waits on a lock (or, were the picks not
    // serialised, has finished already).
    db::Database olheiro = secondConnection(); // outside the open transaction, so it sees the others now
    while (!terminou && olheiro.scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                       "AND wait_event_type = 'Lock'")
                                .toInt() == 0) {
        QThread::yieldCurrentThread();
    }
    t.commit();
    outra->wait();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(advogadosDosPrazos(), QStringList({"ADV-A", "ADV-B"}));
}

TEST_P(WorkflowContratoTest, DependencyTreatments)
{
    // A general rule with a roulette fires first (treatment 3), then the
    // blocking rule refuses: nothing at all stays.
    regra({{"advogado", QVariant(QMetaType(QMetaType::QString))}, {"grupo_usuario", m_roleta}, {"UsaRoleta", 1}});
    const int bloqueia = regra({{"tratamento_dependencia", 1}});
    dependencia(bloqueia, "PET");
    dependencia(bloqueia, "CIT");
    movimento("CIT");
    db().exec("DELETE FROM Rirod_Agenda_table");
    const int antes = conta("SELECT COUNT(*) FROM Rirod_ProcMov");
    try {
        movimento();
        ADD_FAILURE() << "refusal expected";
    } catch (const core::MovimentacaoRecusada& e) {
        EXPECT_EQ(e.mensagem(), "A dependência no workflow desta movimentação não foi cumprida. A inclusão foi cancelada.");
    }
    const auto nadaFicou = [&](const char* quando) {
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), antes) << quando;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Agenda_table"), 0) << quando;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Workflow_Roleta"), 0) << quando;
    };
    nadaFicou("tela");
    // A monitoring import's movement is dropped without a word.
    EXPECT_EQ(movimento("SENT", QDate(2025, 4, 1), core::OrigemMovimentacao::Monitoramento), 0);
    nadaFicou("monitoramento");

    // Treatment 2: the movement stays with a note; the rule does nothing.
    db().exec("DELETE FROM rirod_workflow");
    const int nota = regra({{"tratamento_dependencia", 2}, {"status_pasta", "Suspensa"}});
    dependencia(nota, "PET", "PROC");
    movimento("PET", QDate(2025, 3, 1), core::OrigemMovimentacao::Tela, {{"Descisao", "IMPROC"}});
    prompts.clear();
    const int mov = movimento("SENT", QDate(2025, 4, 1), core::OrigemMovimentacao::Tela, {{"Obs_expl", "Obs do usuário"}});
    ASSERT_GT(mov, 0);
    EXPECT_EQ(prompts.texts(), QStringList{"A dependência no workflow desta movimentação não foi cumprida.\r\nA movimentação "
                                           "será inserida, mas nenhum prazo será criado."});
    // An import is not stopped by the box.
    prompts.clear();
    EXPECT_GT(movimento("SENT", QDate(2025, 4, 1), core::OrigemMovimentacao::Monitoramento), 0);
    EXPECT_TRUE(prompts.texts().isEmpty());
    const QString obs = db().scalar("SELECT Obs_expl FROM Rirod_ProcMov WHERE Ident = :m", {{"m", mov}}).toString();
    EXPECT_TRUE(obs.startsWith("Obs do usuário\n")) << obs.toStdString();
    EXPECT_TRUE(obs.contains("PET (decisão PROC)")) << obs.toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Agenda_table"), 0);
    EXPECT_NE(db().scalar("SELECT Status FROM Rirod_Pastas").toString(), "Suspensa");

    // With the dependency met the rule fires.
    movimento("PET", QDate(2025, 3, 2), core::OrigemMovimentacao::Tela, {{"Descisao", "PROC"}});
    movimento();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE WF_Id = :r", {{"r", nota}}), 1);
    EXPECT_EQ(db().scalar("SELECT Status FROM Rirod_Pastas").toString(), "Suspensa");
}

TEST_P(WorkflowContratoTest, LawyerChangeByGroupRoulette)
{
    const int socio = db().scalar("SELECT id_advogado FROM Rirod_Advogado WHERE Codigo = 'ADV-C'").toInt();
    ASSERT_GT(socio, 0);
    regra({{"disparar_prazo", 0},
           {"AlteraAdvogado", 1},
           {"UsaGrupoResp", 1},
           {"SecG_IDResp", m_roleta},
           {"Id_AdvogadoSocio", socio},
           {"fase_projeto", "F9"},
           {"status_processo", "Encerrado"}});
    QStringList responsaveis;
    for (int i = 0; i < 4; ++i) {
        movimento();
        responsaveis << db().scalar("SELECT Advogado FROM Rirod_Pastas").toString();
    }
    EXPECT_EQ(responsaveis, QStringList({"ADV-A", "ADV-B", "ADV-C", "ADV-A"}));
    auto q = db().select("SELECT AdvogadoSocio, advcorresp, FaseP, StatusPrc FROM Rirod_Pastas");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("AdvogadoSocio"), "ADV-C");
    EXPECT_EQ(q.text("advcorresp"), "ADV-C"); // no new correspondent named: unchanged
    EXPECT_EQ(q.text("FaseP"), "F9");
    EXPECT_EQ(q.text("StatusPrc"), "Encerrado");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Agenda_table"), 0);
}

TEST_P(WorkflowContratoTest, AClonedLawyerChangeActsAsItsSource)
{
    // A rule of contract 20 gives the folder's partner by the group's roulette;
    // its clone into contract 10 (the folder's master contract) does the same.
    const int origem = regra({{"contrato", "20"},
                              {"disparar_prazo", 0},
                              {"AlteraAdvogado", 1},
                              {"UsaRoleta", 1},
                              {"UsaGrupoSocio", 1},
                              {"SecG_IDSocio", m_roleta}});
    movimento();
    EXPECT_EQ(db().scalar("SELECT AdvogadoSocio FROM Rirod_Pastas").toString(), "ADV-B");
    catalogues::U_WorkFlow_Contrato_Regras(db()).ClonarRegra(origem, "10");
    movimento();
    EXPECT_EQ(db().scalar("SELECT AdvogadoSocio FROM Rirod_Pastas").toString(), "ADV-A");
}

TEST_P(WorkflowContratoTest, DeadlineRecipientsOwnerTextsAndMails)
{
    const int r = regra({{"prazo_resp_pasta", 1},
                         {"prazo_advogadosocio_pasta", 1},
                         {"prazo_correspondente_pasta", 1},
                         {"grupoadv", QVariant(QMetaType(QMetaType::QString))},
                         {"dono_prazo", 1},
                         {"AvisarAntes", 4},
                         {"observacao", "Preparar <recurso> & juntar"},
                         {"disparar_email", 1},
                         {"disparar_email_cliente", 1}});
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('SENT', 'Sentença')");
    const int mov = movimento("SENT", QDate(2025, 4, 1), core::OrigemMovimentacao::Tela, {{"Descricao", "Publicada hoje"}});
    auto q = db().select("SELECT Ident, Advogado, Advogado_or, Obs, Aviso_dias, WF_Id, Mov, CodMov, P_Cliente, Status "
                         "FROM Rirod_Agenda_table");
    ASSERT_TRUE(q.next());
    const int prazo = q.toInt("Ident");
    EXPECT_EQ(q.text("Advogado"), "ADV-A");
    EXPECT_EQ(q.text("Advogado_or"), "ADV-B");
    EXPECT_EQ(q.text("Obs"), "Prazo gerado automaticamente ao cadastrar a movimentação Sentença na pasta P-1. Publicada hoje - "
                             "Preparar <recurso> & juntar");
    EXPECT_EQ(q.toInt("Aviso_dias"), 4);
    EXPECT_EQ(q.toInt("WF_Id"), r);
    EXPECT_EQ(q.toInt("Mov"), mov);
    EXPECT_EQ(q.text("CodMov"), "PRZ");
    EXPECT_EQ(q.text("P_Cliente"), "CLI");
    EXPECT_EQ(q.toInt("Status"), 0);
    EXPECT_FALSE(q.next());
    auto copias = db().select("SELECT Advogado FROM Rirod_Copia_Prazo WHERE Ident_Agenda = :p ORDER BY Ident_CC", {{"p", prazo}});
    QStringList c;
    while (copias.next()) c << copias.text("Advogado");
    EXPECT_EQ(c, QStringList({"ADV-B", "ADV-C"}));
    EXPECT_TRUE(db().scalar("SELECT texto FROM Rirod_agenda_table_hist WHERE ident_agenda = :p", {{"p", prazo}})
                    .toString()
                    .contains(QString::number(r)));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Workflow Contrato' AND par1 = :r AND usuario = 'uc'",
                    {{"r", QString::number(r)}}),
              1);
    // One mail per address: the recipients with an address, and the client.
    auto m = db().select("SELECT destinatario, mensagem FROM Rirod_EnvioEmail ORDER BY codigo");
    QStringList destinos;
    while (m.next()) {
        destinos << m.text("destinatario");
        EXPECT_TRUE(m.text("mensagem").contains("Preparar &lt;recurso&gt; &amp; juntar")) << m.text("mensagem").toStdString();
    }
    EXPECT_EQ(destinos, QStringList({"ana@firma.br", "bia@firma.br", "cli@cliente.br"}));

    // Deleting the rule leaves the deadline without it.
    db().exec("DELETE FROM rirod_workflow WHERE ident = :r", {{"r", r}});
    EXPECT_TRUE(db().scalar("SELECT WF_Id FROM Rirod_Agenda_table WHERE Ident = :p", {{"p", prazo}}).isNull());
}

TEST_P(WorkflowContratoTest, TheLawyerGroupGivesTheDeadlineWithCopiesForTheOthers)
{
    db().exec("UPDATE Rirod_Advogado SET GrupoAdv = 'G'");
    const int r = regra({{"advogado", QVariant(QMetaType(QMetaType::QString))}, {"grupoadv", "G"}});
    movimento();
    auto q = db().select("SELECT Ident, Advogado FROM Rirod_Agenda_table WHERE WF_Id = :r", {{"r", r}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Advogado"), "ADV-A"); // the first active lawyer of the group
    QStringList copias;
    auto c = db().select("SELECT Advogado FROM Rirod_Copia_Prazo WHERE Ident_Agenda = :p ORDER BY Advogado",
                         {{"p", q.toInt("Ident")}});
    while (c.next()) copias << c.text("Advogado");
    EXPECT_EQ(copias, QStringList({"ADV-B", "ADV-C"})); // the inactive ADV-X gets none
    EXPECT_FALSE(q.next());
}

LAVRIX_INSTANTIATE_DB_TEST(WorkflowContratoTest);

} // namespace
