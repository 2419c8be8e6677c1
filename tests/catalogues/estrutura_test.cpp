// The catalogue sections complete tables that an earlier section made
// smaller, keeping their rows.
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "support/dbtest.h"

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

// Runs chosen sections of the structure script again over tables that the test has cut down by
// hand, then checks both the rows and the rules the tables enforce.
class EstruturaCatalogos : public test::DbTest {
protected:
    void reaplica(const QStringList& versoes)
    {
        // Sections run in the order of the script, whatever the order of versoes. A version the
        // script does not hold is passed over without an error.
        const db::LoadedScript script = db::loadSections(db::structureScriptLines());
        for (const db::ScriptSection& s : script.sections)
            if (versoes.contains(s.version)) db::schema::applySection(db(), s);
    }
};

TEST_P(EstruturaCatalogos, SmallerTablesAreCompletedWithTheirRows)
{
    // A database of that age has none of the objects' views over these tables
    // yet (the agenda listing among them).
    db::schema::dropObjectViews(db());
    // The tables that hang on Rirod_CodMov are dropped before it, so that a foreign key cannot
    // stop the drop. The block and text tables are not created again here; the sections have to do
    // that.
    db().execBatch("DROP TABLE Rirod_CodMov_GrupoSeg_BloqueiaCumprir; DROP TABLE Rirod_CodMov_GrupoSeg_BloqueiaAlterar;"
                   "DROP TABLE Rirod_CodMov_Textos; DROP TABLE Rirod_CodMov; DROP TABLE Rirod_Tribunais;"
                   "DROP TABLE Rirod_Tribunais_UF;"
                   "CREATE TABLE Rirod_CodMov (Codigo CHAR(15) NOT NULL, Descricao VARCHAR(70));"
                   "INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('1.1', 'Antigo'), ('1.2', NULL);"
                   "CREATE TABLE Rirod_Tribunais (Codigo VARCHAR(30) NOT NULL, Descricao VARCHAR(150));"
                   "INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('5.1', 'Foro');"
                   "CREATE TABLE Rirod_Tribunais_UF (Cod_Tribunal VARCHAR(30) NOT NULL);"
                   "INSERT INTO Rirod_Tribunais_UF (Cod_Tribunal) VALUES ('5.1');");
    reaplica({QStringLiteral("1.48.D001"), QStringLiteral("1.48.D002")});

    auto q = db().query("SELECT CM_Id, Codigo, Descricao, Status, aviso_dias_antes, AlertaFT FROM Rirod_CodMov ORDER BY Codigo");
    q.exec();
    QStringList linhas;
    QSet<int> ids;
    while (q.next()) {
        ids.insert(q.toInt("CM_Id"));
        linhas << QStringList{q.text("Codigo"), q.text("Descricao"), q.text("Status"), q.text("aviso_dias_antes"),
                              q.text("AlertaFT")}
                      .join(QLatin1Char('|'));
    }
    // The second row was stored with a NULL description and comes back with its code there, so
    // '1.2' reads "1.2|1.2". Status, warning days and alert flag were not in the old table and
    // show the values given to old rows.
    EXPECT_EQ(linhas, QStringList({"1.1|Antigo|Ativo|3|0", "1.2|1.2|Ativo|3|0"}));
    EXPECT_EQ(ids.size(), 2);
    EXPECT_FALSE(ids.contains(0));
    // New rows number on, the keys and the case-insensitive code hold.
    const int novo = db().scalar("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('1.3', 'Novo') RETURNING CM_Id").toInt();
    EXPECT_FALSE(ids.contains(novo));
    // The trailing blank does not make a new code: '1.3 ' counts as the '1.3' stored above.
    EXPECT_THROW(db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('1.3 ', 'X')"), db::DbError);
    db().exec("INSERT INTO Rirod_CodMov_Textos (CM_Id, texto) VALUES (:c, 'Texto')", {{"c", novo}});
    EXPECT_THROW(db().exec("INSERT INTO Rirod_Tribunais (Codigo) VALUES ('5.1')"), db::DbError);
    EXPECT_EQ(db().scalar("SELECT Descricao FROM Rirod_Tribunais WHERE Codigo = '5.1'").toString(), QStringLiteral("Foro"));
    EXPECT_GT(db().scalar("SELECT Id FROM Rirod_Tribunais_UF WHERE Cod_Tribunal = '5.1'").toInt(), 0);
    // Court '5.1' already has a row without a state, so this insert shows that the court alone may
    // repeat. Only the pair of court and state may not, as the next line checks.
    db().exec("INSERT INTO Rirod_Tribunais_UF (Cod_Tribunal, UF) VALUES ('5.1', 'SP')");
    EXPECT_THROW(db().exec("INSERT INTO Rirod_Tribunais_UF (Cod_Tribunal, UF) VALUES ('5.1', 'SP')"), db::DbError);
}

LAVRIX_INSTANTIATE_DB_TEST(EstruturaCatalogos);

} // namespace
