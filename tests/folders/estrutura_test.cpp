// The folder tables on a database made by an earlier build: the folder and
// lawsuit tables are made again with their rows, keys and numbering kept.
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"
#include "support/dbtest.h"

using namespace lavrix;

namespace {

// The structure as it was before the folder tables grew: the first
// sections only.
class EstruturaPastas : public test::DbTest {
protected:
    QString structureBelow() const override { return QStringLiteral("1.01."); }
};

TEST_P(EstruturaPastas, AnEarlierDatabaseKeepsItsFoldersAndLawsuits)
{
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, NumPrc1) VALUES "
              "('A-1', 'A', '1', 'CLI', '123'), ('A-2', 'A', '2', 'CLI', NULL)");
    db().exec("DELETE FROM Rirod_Pastas WHERE Codigo_Comp = 'A-2'");
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc) VALUES ('A-1', 1, '123'), ('A-1', 0, 'x')");
    db().exec("DELETE FROM Rirod_Distribuicao WHERE D_NumPrc = 'x'");
    const int idAntigo = db().scalar("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = 'A-1'").toInt();

    db::schema::bringUpToDate(db());

    EXPECT_EQ(db::schema::currentVersion(db()), db::schema::requiredVersion());
    db::Query q = db().select("SELECT id_pasta, NumPrc1, Status, DtHoraAtualizacaoReg FROM Rirod_Pastas");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.toInt("id_pasta"), idAntigo);
    EXPECT_EQ(q.text("NumPrc1"), "123");
    EXPECT_TRUE(q.isNull("Status"));
    EXPECT_TRUE(q.dateTime("DtHoraAtualizacaoReg").isValid());
    EXPECT_FALSE(q.next());
    EXPECT_EQ(db().scalar("SELECT D_NumPrc FROM Rirod_Distribuicao WHERE Codigo_Comp = 'A-1' AND D_Atual = 1").toString(),
              "123");
    // New keys continue after every key handed out before, and the database
    // stamps the insertion.
    const int novo = db().scalar("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero) VALUES ('A-3', 'A', '3') "
                                 "RETURNING id_pasta")
                         .toInt();
    EXPECT_GT(novo, idAntigo + 1);
    EXPECT_TRUE(db().scalar("SELECT PA_DT_INSERIDO FROM Rirod_Pastas WHERE id_pasta = :id", {{"id", novo}})
                    .toDateTime()
                    .isValid());
    const int distribuicao =
        db().scalar("INSERT INTO Rirod_Distribuicao (Codigo_Comp) VALUES ('A-3') RETURNING D_Codigo").toInt();
    EXPECT_GT(distribuicao, 2);
    // The keys stay unique.
    EXPECT_THROW(db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero) VALUES ('A-1', 'B', '1')"),
                 db::DbError);
}

LAVRIX_INSTANTIATE_DB_TEST(EstruturaPastas);

} // namespace
