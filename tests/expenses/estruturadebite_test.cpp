// The expense table brought up to date over the stand-in holding rows:
// rows, numbers and references kept, the defaults and the two references
// held by the table itself on both engines.
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"
#include "support/dbtest.h"

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

class EstruturaDebite : public test::DbTest {
protected:
    // The folders' stand-in of the expense table.
    QString structureBelow() const override { return QStringLiteral("3.02."); }
    void aplicaAte(const char* versao)
    {
        const db::LoadedScript script = db::loadSections(db::structureScriptLines());
        const QString atual = db::schema::currentVersion(db());
        for (const db::ScriptSection& secao : script.sections)
            if (!db::schema::isApplied(secao.version, atual) && secao.version < QLatin1String(versao))
                db::schema::applySection(db(), secao);
    }
};

TEST_P(EstruturaDebite, TheStandInKeepsItsRowsNumbersAndReferences)
{
    // The folders' stand-in: three expenses, the newest one deleted.
    db().exec("INSERT INTO Rirod_Debite (Pasta, Status, Cliente, Advogado, Mov) VALUES "
              "('P1', 1, 'C1', 'A1', 5), ('P2', 0, 'C2', 'A2', NULL), ('P3', 0, 'C3', 'A3', NULL)");
    const int maior = db().scalar("SELECT MAX(Numero) FROM Rirod_Debite").toInt();
    db().exec("DELETE FROM Rirod_Debite WHERE Numero = :n", {{"n", maior}});
    // After the columns were added: an expense of a service order in a city.
    aplicaAte("3.14.");
    const int os = db().scalar("INSERT INTO Rirod_Agenda_table (Pasta) VALUES ('P2') RETURNING Ident").toInt();
    const int cidade = db().scalar("INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('Recife', 'PE') RETURNING Id").toInt();
    db().exec("UPDATE Rirod_Debite SET AGT_Id = :o, DBT_CPT_ID = :c WHERE Pasta = 'P2'",
              {{"o", os}, {"c", cidade}});
    db::schema::bringUpToDate(db());
    EXPECT_EQ(db::schema::currentVersion(db()), db::schema::requiredVersion());

    db::Query q = db().select("SELECT Numero, Pasta, Status, Cliente, Advogado, Mov, AGT_Id, DBT_CPT_ID, moeda "
                              "FROM Rirod_Debite ORDER BY Numero");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.toInt("Numero"), maior - 2);
    EXPECT_EQ(q.text("Pasta"), "P1");
    EXPECT_EQ(q.toInt("Status"), 1);
    EXPECT_EQ(q.text("Cliente"), "C1");
    EXPECT_EQ(q.text("Advogado"), "A1");
    EXPECT_EQ(q.toInt("Mov"), 5);
    EXPECT_EQ(q.text("moeda"), "R$");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.toInt("Numero"), maior - 1);
    EXPECT_EQ(q.toInt("AGT_Id"), os);
    EXPECT_EQ(q.toInt("DBT_CPT_ID"), cidade);
    EXPECT_FALSE(q.next());

    // A new expense: a number after every one handed out, the defaults.
    const int novo = db().scalar("INSERT INTO Rirod_Debite (Cliente, Advogado) VALUES ('C4', 'A4') RETURNING Numero").toInt();
    EXPECT_GT(novo, maior);
    db::Query n = db().select("SELECT Quantidade, moeda, Revisado_DB, Deb_Externo, mobile, dt_inserido, Tipo, DebPago "
                              "FROM Rirod_Debite WHERE Numero = :n",
                              {{"n", novo}});
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.money("Quantidade"), Currency(1));
    EXPECT_EQ(n.text("moeda"), "R$");
    EXPECT_EQ(n.toInt("Revisado_DB"), 0);
    EXPECT_EQ(n.toInt("Deb_Externo"), 0);
    EXPECT_EQ(n.toInt("mobile"), 0);
    EXPECT_FALSE(n.isNull("dt_inserido"));
    EXPECT_EQ(n.text("Tipo"), "D");
    EXPECT_EQ(n.text("DebPago"), "N");

    // A new row naming a service order or a city that does not exist.
    for (const char* coluna : {"AGT_Id", "DBT_CPT_ID"}) {
        try {
            db().exec(QStringLiteral("INSERT INTO Rirod_Debite (Cliente, %1) VALUES ('C5', 999999)").arg(coluna));
            ADD_FAILURE() << coluna << ": a missing reference was stored";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::ForeignKeyViolation) << coluna;
        }
    }
}

LAVRIX_INSTANTIATE_DB_TEST(EstruturaDebite);

} // namespace
