// The client record's structure: the views by status and kind, and the
// rebuild of an older table that keeps its rows and mends its types.
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"

#include "registriestest.h"
#include "support/dbtest.h"

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

using test::linhas;

class ClientesViewsTest : public test::DbTest {};

TEST_P(ClientesViewsTest, ViewsByStatusAndKind)
{
    db().execBatch("INSERT INTO Rirod_GrupoCliente (Codigo, Descricao) VALUES ('G1', 'Grupo Um');"
                   "INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('SP', 'São Paulo');"
                   "INSERT INTO Rirod_CliFor (Codigo, TipoCF, Status, GrupoCli, Unidade) VALUES "
                   "('A', 'C', 'Ativo', 'G1', 'SP'), ('B', 'A', 'Inativo', NULL, NULL), ('P', 'C', 'Prospect', NULL, 'SP'),"
                   "('S', 'A', 'Suspect', 'G1', NULL), ('F', 'F', 'Ativo', NULL, NULL), ('E', 'C', 'Especial', NULL, NULL);");
    const QString colunas = "SELECT Codigo, Cod_GrupoEco, GrupoEco_Nome, Cod_Unidade, Unidade_Nome FROM %1 ORDER BY Codigo";
    EXPECT_EQ(linhas(db(), colunas.arg("VW_Rirod_Clientes_GERAL")),
              QStringList({"A|G1|Grupo Um|SP|São Paulo", "B||||", "E||||", "P|||SP|São Paulo", "S|G1|Grupo Um||"}));
    EXPECT_EQ(linhas(db(), colunas.arg("VW_Rirod_Clientes")), QStringList({"A|G1|Grupo Um|SP|São Paulo", "B||||", "E||||"}));
    EXPECT_EQ(linhas(db(), colunas.arg("VW_Rirod_Clientes_Prospect")),
              QStringList({"P|||SP|São Paulo", "S|G1|Grupo Um||"}));
    EXPECT_EQ(linhas(db(), "SELECT Codigo FROM VW_Rirod_Fornec ORDER BY Codigo"), QStringList({"B", "F", "S"}));
}

TEST_P(ClientesViewsTest, NewRowsTakeTheDefaults)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo) VALUES ('N1')");
    EXPECT_EQ(linhas(db(), "SELECT Status, TipoCF, StatusFornecedor, Moeda, idioma, Idioma_FT_Deb, Retem, RetemFor, "
                          "FormatoCapa, Ing, SolicitanteFT, Latitude FROM Rirod_CliFor"),
              QStringList({"Ativo|C|Ativo|R$|2|0|1|0|0|0|0|0"}));
    db().exec("INSERT INTO Rirod_CliFor (Codigo) VALUES ('N2')");
    EXPECT_THROW(db().exec("INSERT INTO Rirod_CliFor (Codigo) VALUES ('N1')"), db::DbError);
    EXPECT_EQ(linhas(db(), "SELECT COUNT(DISTINCT id_cliente) FROM Rirod_CliFor"), QStringList({"2"}));
}

LAVRIX_INSTANTIATE_DB_TEST(ClientesViewsTest);

// An older database: the record as it stood before, with rows, brought up
// to date.
class ClientesUpgradeTest : public test::DbTest {
protected:
    QString structureBelow() const override { return QStringLiteral("1.49.D001"); }
};

TEST_P(ClientesUpgradeTest, RebuildKeepsTheRowsAndMendsTheTypes)
{
    db().execBatch("INSERT INTO rirod_grupofinanceiro (nome_grupofinanceiro) VALUES ('Fin');"
                   "INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status, DiaFat, Idioma, Idioma_FT_Deb, TipoCarencia, "
                   "PConta, SolicitanteFT, SolicitanteDB, Ing, CEP, R_Cofins, Short_code) VALUES "
                   "('Z2', 'Zeca', 'C', NULL, 15, '1', 'x', '1', '', 'S', 'N', NULL, '01000-000', 1.5, '00002'),"
                   "('A1', 'Ana', 'F', 'Inativo', NULL, NULL, NULL, 'abc', '1', NULL, 'true', 1, NULL, NULL, '00001');");
    for (const db::ScriptSection& s : test::sectionsFrom(structureBelow())) db::schema::applySection(db(), s);
    EXPECT_EQ(linhas(db(), "SELECT id_cliente, Codigo, Nome, TipoCF, Status, DiaFat, idioma, Idioma_FT_Deb, TipoCarencia, "
                          "PConta, SolicitanteFT, SolicitanteDB, Ing, Cep, R_COFINS, Short_code, Retem "
                          "FROM Rirod_CliFor ORDER BY id_cliente"),
              QStringList({"1|A1|Ana|F|Inativo|||0||1|0|1|1|||00001|0", "2|Z2|Zeca|C|Ativo|15|1|0|1||1|0|0|01000-000|1.5|00002|0"}));
    db().exec("INSERT INTO Rirod_CliFor (Codigo) VALUES ('N')");
    EXPECT_EQ(db().scalar("SELECT id_cliente FROM Rirod_CliFor WHERE Codigo = 'N'").toInt(), 3);
    EXPECT_EQ(linhas(db(), "SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM rirod_grupofinanceiro"),
              QStringList({"1|Fin"}));
}

LAVRIX_INSTANTIATE_DB_TEST(ClientesUpgradeTest);

} // namespace
