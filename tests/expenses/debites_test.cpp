// The expense table on both engines: the defaults a writer may leave, the
// numbered insert from two connections and the facts the deletion reads.
#include "expenses/data/contratodebite.h"
#include "expenses/data/debites.h"
#include "support/dbtest.h"

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// Adds nothing to DbTest; it only gives these cases a suite name of their own for TEST_P and the
// instantiation at the end.
class Debites : public test::DbTest {};

// Names just the client and the lawyer in the insert, so every value read back must come from the
// table itself and not from InsereDebite.
TEST_P(Debites, LinhaNovaTomaOsPadroesDaTabela)
{
    const int numero = db().scalar("INSERT INTO Rirod_Debite (Cliente, Advogado) VALUES ('C1', 'ADV') RETURNING Numero").toInt();
    db::Query q = db().select("SELECT Quantidade, Revisado_DB, moeda, Deb_Externo, mobile, dt_inserido, DebPago "
                              "FROM Rirod_Debite WHERE Numero = :n",
                              {{"n", numero}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(Currency::fromVariant(q.value(0)), Currency(1));
    EXPECT_EQ(q.value(1).toInt(), 0);
    EXPECT_EQ(q.value(2).toString(), "R$");
    EXPECT_EQ(q.value(3).toInt(), 0);
    EXPECT_EQ(q.value(4).toInt(), 0);
    EXPECT_FALSE(q.value(5).isNull());
    EXPECT_EQ(q.value(6).toString(), "N");
}

TEST_P(Debites, DuasConexoesRecebemNumerosDistintosCrescentes)
{
    db::Database outra = secondConnection();
    NovoDebite d;
    d.cliente = "C1";
    d.advogado = "ADV";
    // Zero goes in on purpose: the row read back below must hold quantity 1, while the unit values
    // 10 and 12 come back unchanged.
    d.quantidade = Currency(0);
    d.valorUnitarioAdv = Currency(10);
    d.valorUnitarioCliente = Currency(12);
    const int a = InsereDebite(db(), d);
    const int b = InsereDebite(outra, d);
    const int c = InsereDebite(db(), d);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    // Row b was written through the other connection and is read through the first one, so its
    // insert must already be visible outside its own connection.
    db::Query q = db().select("SELECT Quantidade, Valor_Adv, ValorT, moeda, Status, DebPago FROM Rirod_Debite WHERE Numero = :n",
                              {{"n", b}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(Currency::fromVariant(q.value(0)), Currency(1));
    EXPECT_EQ(Currency::fromVariant(q.value(1)), Currency(10));
    EXPECT_EQ(Currency::fromVariant(q.value(2)), Currency(12));
    EXPECT_EQ(q.value(3).toString(), "R$");
    EXPECT_EQ(q.value(4).toInt(), 0);
    EXPECT_EQ(q.value(5).toString(), "N");
}

TEST_P(Debites, ExclusaoLeRateioPagamentoEStatus)
{
    NovoDebite d;
    d.cliente = "C1";
    d.advogado = "ADV";
    const int livre = InsereDebite(db(), d);
    d.status = 2;
    const int rateado = InsereDebite(db(), d);
    // The two association rows differ only in the column filled. Cpr_Ident on the first expense
    // does not stop its deletion when the flag is true; Ident_Rat_Cpr on the second gives Rateio.
    db().exec("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Cpr_Ident) VALUES (:n, 7)", {{"n", livre}});
    db().exec("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Ident_Rat_Cpr) VALUES (:n, 9)", {{"n", rateado}});

    const auto l = LeDebiteExclusao(db(), livre);
    ASSERT_TRUE(l);
    EXPECT_EQ(VerificaExclusaoDebite(*l, true), RecusaExclusaoDebite::Nenhuma);
    const auto r = LeDebiteExclusao(db(), rateado);
    ASSERT_TRUE(r);
    EXPECT_EQ(VerificaExclusaoDebite(*r, true), RecusaExclusaoDebite::Rateio);
    // Same facts, other flag: with false the answer for this expense of status 2 is Bloqueado
    // instead of Rateio.
    EXPECT_EQ(VerificaExclusaoDebite(*r, false), RecusaExclusaoDebite::Bloqueado);
    // A number no row has gives an empty result, which is why the reads above are asserted before
    // being dereferenced.
    EXPECT_FALSE(LeDebiteExclusao(db(), rateado + 100));
}

// The governing contract: the folder's when it exists, else the client's
// highest master one; and the folder's other expenses of the same value.
TEST_P(Debites, ContratoDoDebiteEMesmoValorNaPasta)
{
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Master) VALUES ('K1', 'C1', 1), ('K2', 'C1', 1), ('K3', 'C1', 0)");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato) VALUES ('P1', 'P1', 1, 'C1', 'K3'), "
              "('P2', 'P2', 2, 'C1', 'X9'), ('P3', 'P3', 3, 'C1', NULL)");
    struct Caso {
        const char *pasta, *cliente, *contrato;
    };
    // P1 keeps K3 although it is not a master contract. P2 names X9, which has no contract row, so
    // the client's masters K1 and K2 are considered and K2 wins; P3 and the empty folder end the
    // same way. With no client given, P3 yields an empty text: the client is not taken from the
    // folder.
    const Caso casos[] = {{"P1", "C1", "K3"}, {"P2", "C1", "K2"}, {"P3", "C1", "K2"}, {"", "C1", "K2"}, {"P3", "", ""}};
    for (const Caso& c : casos) EXPECT_EQ(ContratoDoDebite(db(), c.pasta, c.cliente), c.contrato) << c.pasta << c.cliente;

    db().exec("INSERT INTO Rirod_Desp_Contrato (Contrato, Codigo, Aut_desp) VALUES ('K3', 'T1', 'Livre'), ('K3', 'T2', 'Bloqueada')");
    db().exec("UPDATE Rirod_Contratos SET Despesas = 1 WHERE Numero = 'K3'");
    const DespesasContrato d = LeDespesasContrato(db(), "K3");
    EXPECT_EQ(d.regime, 1);
    ASSERT_EQ(d.tipos.size(), 2);
    EXPECT_EQ(d.tipos[1].autorizacao, "Bloqueada");

    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('ADV', 'Ana')");
    // Expenses 1 and 2 are worth 10 and expense 3 is worth 9. Asking on behalf of number 1 must
    // leave out itself and the 9, so just number 2 is listed.
    for (int n : {1, 2, 3})
        db().exec("INSERT INTO Rirod_Debite (Numero, Pasta, Advogado, Valor_Adv) VALUES (:n, 'P1', 'ADV', :v)",
                  {{"n", n}, {"v", n == 3 ? 9 : 10}});
    EXPECT_EQ(DebitesMesmoValorPasta(db(), 1, "P1", Currency(10)), "Número Debite : 2  -  Adv : Ana\r");
    EXPECT_TRUE(DebitesMesmoValorPasta(db(), 1, "", Currency(10)).isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(Debites);

} // namespace
