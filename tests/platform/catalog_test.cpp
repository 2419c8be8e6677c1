// The catalogue call answers the same on both engines: names, common type
// names and lengths, nullability, defaults and identities of a known table,
// in catalogue order and by name, and the user tables and views.
#include "platform/db/catalog.h"
#include "support/dbtest.h"

namespace lavrix::test {
namespace {

// Keeps the default structure of DbTest, because the second test reads Rirod_Setor without
// creating it.
class CatalogTest : public DbTest {};

// What the catalogue should say of one column; an empty padrao stands for a column with no
// default.
struct ColunaEsperada {
    const char* nome;
    const char* tipo;
    int tamanho;
    int escala;
    bool nula;
    const char* padrao;
    bool identidade;
};

TEST_P(CatalogTest, AKnownTableReadsTheSameOnBothEngines)
{
    db().exec(db().dialect().expand("CREATE TABLE Cat_Prova (Id {{IDENTITY}}, Nome VARCHAR(60) NOT NULL, Sigla CHAR(2), Valor NUMERIC(18,4), "
              "Obs TEXT, Qtd SMALLINT DEFAULT 0, Status VARCHAR(10) DEFAULT 'Ativo', Quando TIMESTAMP, Dia DATE)"));
    // The meaning of the length depends on the type: declared characters for varchar and char (60,
    // 2, 10), precision for numeric (18, with scale 4), bytes for integer, smallint, timestamp and
    // date, and 0 for text.
    const ColunaEsperada esperadas[] = {
        {"id", "integer", 4, 0, false, "", true},          {"nome", "varchar", 60, 0, false, "", false},
        {"sigla", "char", 2, 0, true, "", false},           {"valor", "numeric", 18, 4, true, "", false},
        {"obs", "text", 0, 0, true, "", false},             {"qtd", "smallint", 2, 0, true, "0", false},
        {"status", "varchar", 10, 0, true, "'Ativo'", false}, {"quando", "timestamp", 8, 0, true, "", false},
        {"dia", "date", 4, 0, true, "", false},
    };
    // Asked for in lower case here and in mixed case further down; both must find the table
    // created as Cat_Prova.
    const QList<db::CatalogColumn> cols = db::tableColumns(db(), QStringLiteral("cat_prova"));
    // Stops the test on a wrong count, since the loop indexes esperadas by the same i and would
    // run past its nine entries.
    ASSERT_EQ(cols.size(), 9);
    for (int i = 0; i < cols.size(); ++i) {
        const ColunaEsperada& e = esperadas[i];
        SCOPED_TRACE(e.nome);
        EXPECT_EQ(cols[i].position, i + 1);
        EXPECT_EQ(cols[i].name, QString::fromLatin1(e.nome));
        EXPECT_EQ(cols[i].typeName, QString::fromLatin1(e.tipo));
        EXPECT_EQ(cols[i].length, e.tamanho);
        EXPECT_EQ(cols[i].scale, e.escala);
        EXPECT_EQ(cols[i].nullable, e.nula);
        // A text default keeps its SQL quotes, 'Ativo', and a number has none. The identity column
        // reports no default, however the engine produces its values.
        EXPECT_EQ(cols[i].defaultValue, QString::fromLatin1(e.padrao));
        EXPECT_EQ(cols[i].identity, e.identidade);
    }
    QStringList porNome;
    for (const db::CatalogColumn& c : db::tableColumnsByName(db(), QStringLiteral("Cat_Prova"))) porNome << c.name;
    EXPECT_EQ(porNome.join(','), QStringLiteral("dia,id,nome,obs,qtd,quando,sigla,status,valor"));
}

TEST_P(CatalogTest, UnknownOrUnsafeNamesGiveNoColumnsAndTablesAndViewsAreListed)
{
    EXPECT_TRUE(db::tableColumns(db(), QStringLiteral("Nao_Existe")).isEmpty());
    // A name that is not a plain identifier gives an empty list, not an exception.
    EXPECT_TRUE(db::tableColumns(db(), QStringLiteral("Rirod_Setor; DROP TABLE Rirod_Setor")).isEmpty());
    db().exec("CREATE VIEW Vw_Cat_Prova AS SELECT Codigo, Descricao FROM Rirod_Setor");
    const QStringList tabelas = db::userTablesAndViews(db());
    EXPECT_TRUE(tabelas.contains(QStringLiteral("rirod_setor"), Qt::CaseInsensitive));
    EXPECT_TRUE(tabelas.contains(QStringLiteral("vw_cat_prova"), Qt::CaseInsensitive));
    // SQLite reserves this prefix for its internal tables, which must not show up as user tables.
    for (const QString& t : tabelas) EXPECT_FALSE(t.startsWith(QLatin1String("sqlite_"))) << t.toStdString();
    QStringList visao;
    // Views have columns too, told in the order of their SELECT list and in lower case.
    for (const db::CatalogColumn& c : db::tableColumns(db(), QStringLiteral("Vw_Cat_Prova"))) visao << c.name;
    EXPECT_EQ(visao.join(','), QStringLiteral("codigo,descricao"));
}

LAVRIX_INSTANTIATE_DB_TEST(CatalogTest);
} // namespace
} // namespace lavrix::test
