// The expense table on both engines: the defaults a writer may leave, the
// numbered insert from two connections and the facts the deletion reads.
#include "expenses/data/debites.h"
#include "support/dbtest.h"

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

class Debites : public test::DbTest {};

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
    d.quantidade = Currency(0);
    d.valorUnitarioAdv = Currency(10);
    d.valorUnitarioCliente = Currency(12);
    const int a = InsereDebite(db(), d);
    const int b = InsereDebite(outra, d);
    const int c = InsereDebite(db(), d);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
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
    db().exec("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Cpr_Ident) VALUES (:n, 7)", {{"n", livre}});
    db().exec("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Ident_Rat_Cpr) VALUES (:n, 9)", {{"n", rateado}});

    const auto l = LeDebiteExclusao(db(), livre);
    ASSERT_TRUE(l);
    EXPECT_EQ(VerificaExclusaoDebite(*l, true), RecusaExclusaoDebite::Nenhuma);
    const auto r = LeDebiteExclusao(db(), rateado);
    ASSERT_TRUE(r);
    EXPECT_EQ(VerificaExclusaoDebite(*r, true), RecusaExclusaoDebite::Rateio);
    EXPECT_EQ(VerificaExclusaoDebite(*r, false), RecusaExclusaoDebite::Bloqueado);
    EXPECT_FALSE(LeDebiteExclusao(db(), rateado + 100));
}

LAVRIX_INSTANTIATE_DB_TEST(Debites);

} // namespace
