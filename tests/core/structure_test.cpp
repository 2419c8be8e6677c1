#include "support/dbtest.h"
#include "platform/db/query.h"

namespace {

class CoreStructureTest : public lavrix::test::DbTest {};

TEST_P(CoreStructureTest, SettingsRowExistsWithTypedColumns)
{
    // One settings row; counters, block dates and amounts keep their types.
    db().exec("UPDATE Rirod_Default_ SET Numcpr = 41, DT_FECHA_FIN = :d, ValorMax = :v",
              {{"d", QDateTime(QDate(2024, 3, 1), QTime(10, 30))},
               {"v", lavrix::Currency::parse(u"1234.5678")->toVariant()}});
    auto q = db().query("SELECT Numcpr, DT_FECHA_FIN, ValorMax, Pasta_Mostratab_Processo, Mostra_lista_pend "
                        "FROM Rirod_Default_");
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.toInt("Numcpr"), 41);
    EXPECT_EQ(q.dateTime("DT_FECHA_FIN"), QDateTime(QDate(2024, 3, 1), QTime(10, 30)));
    EXPECT_EQ(q.money("ValorMax"), *lavrix::Currency::parse(u"1234.5678"));
    EXPECT_EQ(q.toInt("Pasta_Mostratab_Processo"), 1);
    EXPECT_EQ(q.toInt("Mostra_lista_pend"), 0);
    EXPECT_FALSE(q.next());
}

TEST_P(CoreStructureTest, ClientAndSupplierViewsSplitByKind)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, TipoCF) VALUES ('C1','Cliente','C'), "
              "('F1','Fornecedor','F'), ('A1','Ambos','A')");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM VW_Rirod_Clientes").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM VW_Rirod_Fornec").toInt(), 2);
    EXPECT_FALSE(db().scalar("SELECT Codigo FROM VW_Rirod_Clientes WHERE Codigo = 'F1'").isValid());
}

LAVRIX_INSTANTIATE_DB_TEST(CoreStructureTest);

} // namespace
