// An older contract table brought up to date: the service codes per project
// become text and keep the rows.
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"
#include "support/dbtest.h"

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

// Builds the contract table as it stood below one structure section, fills it with numeric service
// codes, applies the sections from that one on and reads the rows back as text.
class ContratosUpgradeTest : public test::DbTest {
protected:
    QString structureBelow() const override { return QStringLiteral("2.56.D001"); }
};

TEST_P(ContratosUpgradeTest, ServiceCodesBecomeTextAndKeepTheRows)
{
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Tipo_Proj_Ativo, Tipo_Proj_Novos, Tipo_Proj_Encer) "
              "VALUES ('A', 'C1', 7, 0, NULL), ('B', 'C2', NULL, 12, 3)");
    for (const db::ScriptSection& s : test::sectionsFrom(structureBelow())) db::schema::applySection(db(), s);
    QStringList l;
    db::Query q = db().select("SELECT Numero, Cliente, Tipo_Proj_Ativo, Tipo_Proj_Novos, Tipo_Proj_Encer "
                              "FROM Rirod_Contratos ORDER BY Numero");
    while (q.next())
        l << QStringList{q.text("Numero"), q.text("Cliente"), q.text("Tipo_Proj_Ativo"), q.text("Tipo_Proj_Novos"),
                         q.text("Tipo_Proj_Encer")}
                 .join('|');
    // Both 0 and NULL come back as empty, while the other codes keep their digits: 7, 0, NULL of
    // contract A reads as "7||".
    EXPECT_EQ(l, QStringList({"A|C1|7||", "B|C2||12|3"}));
    // Leading zeros survive only in a text column; a numeric one would give back 1 for '001'.
    db().exec("UPDATE Rirod_Contratos SET Tipo_Proj_Novos = '001' WHERE Numero = 'A'");
    EXPECT_EQ(db().scalar("SELECT Tipo_Proj_Novos FROM Rirod_Contratos WHERE Numero = 'A'").toString(), "001");
}

LAVRIX_INSTANTIATE_DB_TEST(ContratosUpgradeTest);

} // namespace
