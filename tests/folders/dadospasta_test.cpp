// The folder store read and written without the folder record, on both engines.
#include "folders/data/dadospasta.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

using namespace lavrix;

namespace {

// Adds nothing to DbTest. The fixture exists to give these tests a suite name of their own, and
// each test inserts the rows it reads back, so the expected values can be checked against the
// INSERT above them.
class DadosPastaTest : public test::DbTest {};

} // namespace

// A folder by key and by id, with the NULL loan mark kept apart from "not lent".
TEST_P(DadosPastaTest, PastaLidaPelaChaveEPeloId)
{
    // The loan mark is left out of the column list, so it is stored as NULL and must come back as
    // an empty optional. ValorCausa uses all four decimals that Currency keeps: 1234.5678 is raw
    // 12345678, so rounding to cents would show.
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
    // Compared with a filled optional on purpose: EXPECT_FALSE on the optional itself would also
    // pass for NULL, and the difference between NULL and a stored false is what is tested here.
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
    // A-2 is being saved, so it is left out of the stored count: A-1 is the only other active
    // folder of contract 77 (A-3 is inactive, A-4 has contract 78), and 1 + 1 = 2. A-9 is not
    // stored yet, so A-1 and A-2 both count and the result is 3.
    EXPECT_EQ(folders::dados::limiteContratoPasta(db(), QStringLiteral("77"), QStringLiteral("A-2")).cadastradas, 2);
    EXPECT_EQ(folders::dados::limiteContratoPasta(db(), QStringLiteral("77"), QStringLiteral("A-9")).cadastradas, 3);
}

// The sector the save check reads: a missing sector is none, a cleared mark inactive.
TEST_P(DadosPastaTest, SetorDaGravacao)
{
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo, Flag_CampoLivre, Flag_ValorCampoLivre) VALUES "
              "('1.1', 'Cível', 1, 2, 7), ('1.2', 'Antigo', 0, 0, 0)");
    const std::optional<folders::SetorPasta> civel = folders::dados::setorPasta(db(), QStringLiteral("1.1"));
    ASSERT_TRUE(civel);
    EXPECT_EQ(civel->descricao, "Cível");
    EXPECT_TRUE(civel->ativo);
    EXPECT_EQ(civel->campoLivre, "2");
    EXPECT_EQ(civel->valorCampoLivre, "7");
    const std::optional<folders::SetorPasta> antigo = folders::dados::setorPasta(db(), QStringLiteral("1.2"));
    ASSERT_TRUE(antigo);
    EXPECT_FALSE(antigo->ativo);
    // No row gives an empty optional, while 1.2 above gives a filled one with ativo false, so a
    // caller can tell an unknown sector from a retired one.
    EXPECT_FALSE(folders::dados::setorPasta(db(), QStringLiteral("9.9")));
}

// A client with accounts needs one for the sector, or one with no sector.
TEST_P(DadosPastaTest, ContaIdentificadoraDoCliente)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, PConta) VALUES ('C1', 'Um', 'Um Ltda', 1), "
              "('C2', 'Dois', 'Dois SA', 0), ('C3', 'Tres', 'Tres SA', 1)");
    // P2 has a NULL sector and so serves C3 for sector 1.2 below, while P1 is tied to 1.1 and does
    // not serve C1 for 1.2.
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Setor_Custo) VALUES ('P1', 'C1', '1.1'), "
              "('P2', 'C3', NULL)");
    EXPECT_TRUE(folders::dados::clienteUsaContaIdent(db(), QStringLiteral("C1")));
    EXPECT_FALSE(folders::dados::clienteUsaContaIdent(db(), QStringLiteral("C2")));
    EXPECT_FALSE(folders::dados::clienteUsaContaIdent(db(), QStringLiteral("C9")));
    EXPECT_TRUE(folders::dados::clienteTemContaIdent(db(), QStringLiteral("C1"), QStringLiteral("1.1")));
    EXPECT_FALSE(folders::dados::clienteTemContaIdent(db(), QStringLiteral("C1"), QStringLiteral("1.2")));
    EXPECT_TRUE(folders::dados::clienteTemContaIdent(db(), QStringLiteral("C3"), QStringLiteral("1.2")));
    EXPECT_EQ(folders::dados::razaoCliente(db(), QStringLiteral("C1")), "Um Ltda");
}

LAVRIX_INSTANTIATE_DB_TEST(DadosPastaTest);
