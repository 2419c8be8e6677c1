// The contract workflow routines: the deadline's due date by kind of term,
// the dependency treatments and the copies for the rule's lawyer group.
#include "telacontratostest.h"
#include "contracts/rules/workflowcontrato.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

TEST(WorkflowContratoPrazo, DueDateByKindOfTerm)
{
    const core::Calendario calendario;
    const QDateTime sexta(QDate(2025, 1, 10), QTime(10, 0));
    struct Caso {
        int tipo, prazo;
        QDateTime de;
        std::optional<QDate> esperado;
    };
    const Caso casos[] = {
        {1, 2, sexta, QDate(2025, 1, 14)},
        {2, 2, sexta, QDate(2025, 1, 12)},
        {3, 1, QDateTime(QDate(2025, 1, 31), QTime(8, 0)), QDate(2025, 3, 2)},
        {4, 1, QDateTime(QDate(2024, 2, 29), QTime(8, 0)), QDate(2025, 2, 28)},
        {5, 1, sexta, calendario.SomaDiasMistos(sexta, 1).date()},
        {9, 1, sexta, std::nullopt},
    };
    for (const Caso& c : casos) {
        const std::optional<QDateTime> v = vencimentoWorkflow(c.tipo, c.prazo, c.de, calendario);
        EXPECT_EQ(v ? std::optional<QDate>(v->date()) : std::nullopt, c.esperado) << c.tipo;
    }
    // A mixed term lands on a working day.
    EXPECT_TRUE(calendario.diaUtil(vencimentoWorkflow(5, 1, sexta, calendario)->date()));
}

class WorkflowContratoTest : public test::TelaContratosTest {
protected:
    void SetUp() override
    {
        TelaContratosTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("UPDATE Rirod_Advogado SET GrupoAdv = 'G'");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, GrupoAdv) VALUES ('Z', 'Zeca', 'Inativo', 'G')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('M1', 'Citação'), ('M2', 'Contestação')");
        o.usuario = "U1";
        o.agora = QDateTime(QDate(2025, 1, 10), QTime(10, 0));
    }
    int regra(int tratamento, const QString& advogado, const QString& dependencia)
    {
        const int id = db().scalar("INSERT INTO rirod_workflow (contrato, movimentacao_disparo, movimentacao_resultante, "
                                   "prazo, prazo_tipo, tratamento_dependencia, observacao, advogado, grupoadv) VALUES "
                                   "('K-1', 'M1', 'M2', 2, 1, :t, 'Contestar', :a, 'G') RETURNING ident",
                                   {{"t", tratamento}, {"a", advogado}})
                           .toInt();
        if (!dependencia.isEmpty())
            db().exec("INSERT INTO rirod_workflow_dependencia (workflow, movimentacao) VALUES (:w, :m)",
                      {{"w", id}, {"m", dependencia}});
        return id;
    }
    int prazos() { return scalar("SELECT COUNT(*) FROM Rirod_Agenda_table").toInt(); }
    OpcoesWorkflowContrato o;
};

TEST_P(WorkflowContratoTest, DependencyTreatments)
{
    struct Caso {
        int tratamento;
        bool aceita;
        int prazos;
        const char* mensagem;
    };
    const Caso casos[] = {
        {1, false, 0, "A dependência no workflow desta movimentação não foi cumprida. A inclusão foi cancelada."},
        {2, true, 0,
         "A dependência no workflow desta movimentação não foi cumprida.\r\nA movimentação será inserida, mas nenhum "
         "prazo será criado."},
        {3, true, 1, nullptr},
    };
    for (const Caso& c : casos) {
        db().exec("DELETE FROM Rirod_Agenda_table");
        prompts.clear();
        const int id = regra(c.tratamento, "A", "M9");
        EXPECT_EQ(Contrato_WorkFlow(db(), "K-1", "P-1", "C1", "Cabeçalho", id, o), c.aceita) << c.tratamento;
        EXPECT_EQ(prazos(), c.prazos) << c.tratamento;
        EXPECT_EQ(prompts.texts(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList())
            << c.tratamento;
    }
}

TEST_P(WorkflowContratoTest, TheDeadlineGoesToTheGroupWithCopiesForTheOthers)
{
    regra(1, QString(), QString());
    core::ChavesContrato chaves{"P-1", "C1", QString(), QString()};
    struct SemContrato : core::RegrasContrato {
        QString Get_Contrato_Num(db::Database&, const core::ChavesContrato&) override { return {}; }
        core::TermosContrato Get_OK_Contrato_Operacao(db::Database&, const QString&, const QString&, const QString&,
                                                      const QDate&) override
        {
            return {};
        }
        core::PrecoServico Get_Servico_Autorizada(db::Database&, const core::ChavesContrato&, const QString&,
                                                  double) override
        {
            return {};
        }
        core::ResultadoDespesa Get_Despesa_Autorizada(db::Database&, const core::PedidoDespesa&) override { return {}; }
        core::ResultadoValorFT Get_Valor_FT(db::Database&, const core::PedidoValorFT&) override { return {}; }
    } regras;
    // No governing contract: nothing happens.
    EXPECT_TRUE(Multi_Contrato_WorkFlow(db(), regras, chaves, "M1", QString(), "Mov", o));
    EXPECT_EQ(prazos(), 0);
    EXPECT_TRUE(Multi_Contrato_WorkFlow(db(), regras, chaves, "M1", "K-1", "Mov", o));
    db::Query q = db().select("SELECT Ident, Advogado, CodMov, Data_Prazo, Obs, WF_Id FROM Rirod_Agenda_table");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Advogado"), "A");
    EXPECT_EQ(q.text("CodMov"), "M2");
    EXPECT_EQ(q.date("Data_Prazo"), QDate(2025, 1, 14));
    EXPECT_EQ(q.text("Obs"), "Prazo gerado automaticamente ao cadastrar a movimentação Citação na pasta P-1. Mov - Contestar");
    EXPECT_EQ(scalar("SELECT Advogado FROM Rirod_Copia_Prazo WHERE Ident_Agenda = :i", {{"i", q.toInt("Ident")}}).toString(),
              "B");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Copia_Prazo").toInt(), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(WorkflowContratoTest);

} // namespace
