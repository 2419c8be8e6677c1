// The folder store read and written without the folder record, on both engines.
#include "folders/data/dadospasta.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

using namespace lavrix;

namespace {

class DadosPastaTest : public test::DbTest {};

} // namespace

// A folder by key and by id, with the NULL loan mark kept apart from "not lent".
TEST_P(DadosPastaTest, PastaLidaPelaChaveEPeloId)
{
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Status, Contrato, Dt_Cad, "
              "ValorCausa, litisconsorcio, chaveSync) VALUES ('CLI-1', 'CLI', '1', 'CLI', 'Reclamação', 'Ativa', "
              "'77', '2026-03-09 10:30:00', 1234.5678, 'Autor', 'SYNC-9')");
    const std::optional<folders::Pasta> p = folders::dados::lePasta(db(), QStringLiteral("CLI-1"));
    ASSERT_TRUE(p);
    EXPECT_GT(p->id, 0);
    EXPECT_EQ(p->codigo, "CLI-1");
    EXPECT_EQ(p->cliente, "CLI");
    EXPECT_EQ(p->descricao, "Reclamação");
    EXPECT_EQ(p->status, "Ativa");
    EXPECT_EQ(p->contrato, "77");
    EXPECT_EQ(p->cadastro, QDate(2026, 3, 9));
    EXPECT_EQ(p->valorCausa, Currency::fromRaw(12345678));
    EXPECT_EQ(p->litisconsorcio, "Autor");
    EXPECT_EQ(p->chaveSync, "SYNC-9");
    EXPECT_FALSE(p->emprestada.has_value());

    folders::dados::gravaPastaEmprestada(db(), QStringLiteral("CLI-1"), false);
    const std::optional<folders::Pasta> porId = folders::dados::lePastaPorId(db(), p->id);
    ASSERT_TRUE(porId);
    EXPECT_EQ(porId->codigo, "CLI-1");
    EXPECT_EQ(porId->emprestada, std::optional<bool>(false));

    EXPECT_FALSE(folders::dados::lePasta(db(), QStringLiteral("CLI-2")));
    EXPECT_FALSE(folders::dados::lePastaPorId(db(), p->id + 1));
}

// The contract's count: its other active folders plus the one being saved.
TEST_P(DadosPastaTest, LimiteDoContratoContaAsOutrasAtivasMaisEsta)
{
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Contrato, Status) VALUES "
              "('A-1', 'A', '1', '77', 'Ativa'), ('A-2', 'A', '2', '77', 'Ativa'), ('A-3', 'A', '3', '77', 'Inativa'), "
              "('A-4', 'A', '4', '78', 'Ativa')");
    EXPECT_EQ(folders::dados::limiteContratoPasta(db(), QStringLiteral("77"), QStringLiteral("A-2")).cadastradas, 2);
    EXPECT_EQ(folders::dados::limiteContratoPasta(db(), QStringLiteral("77"), QStringLiteral("A-9")).cadastradas, 3);
}

LAVRIX_INSTANTIATE_DB_TEST(DadosPastaTest);
