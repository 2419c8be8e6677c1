// The deletion of a payable/receivable is all or nothing: a record the
// database will not let go keeps its payments, its time-sheet history and
// writes no audit row.
#include "payables/data/exclusaocpr.h"
#include "payablesfixture.h"

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

class ExclusaoCPRTest : public test::PayablesTest {};

TEST_P(ExclusaoCPRTest, AFailingDeletionLeavesEverything)
{
    const int c = cpr("S1", "100");
    baixa(c, "S1", "40", 0);
    db().exec("INSERT INTO Rirod_RateioCPRFT_Hist (cpr_ident, numero_ft, cancelado) VALUES (:c, 5, 0)", {{"c", c}});
    // Something else of the database still points at the record.
    db().exec("CREATE TABLE Teste_RefCpr (cpr INTEGER REFERENCES Rirod_ContaPR (Cpr_ident))");
    db().exec("INSERT INTO Teste_RefCpr (cpr) VALUES (:c)", {{"c", c}});
    payables::ExclusaoCPR e;
    e.ident = c;
    e.tipodoc = "FAT";
    e.numdoc = "1";
    e.cliente = "C1";
    e.tipo = "R";
    e.tipolan = "HON";
    e.usuario = "U1";
    e.agora = dia(20);
    EXPECT_ANY_THROW(payables::ApagaCPR(db(), e));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = :c", {{"c", c}}).toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist WHERE cancelado = 0").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Apagar'").toInt(), 0);
    // Once let go, it goes whole.
    db().exec("DELETE FROM Teste_RefCpr");
    payables::ApagaCPR(db(), e);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", c}}).toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = :c", {{"c", c}}).toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Apagar'").toInt(), 2);
}

LAVRIX_INSTANTIATE_DB_TEST(ExclusaoCPRTest);

} // namespace
