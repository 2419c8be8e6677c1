// Renaming registry codes over the columns Rirod_LinksRel lists: the client
// rename with its audit rows, the owner-scoped account rename, the registry
// renames with their table flag and the checks of the listed names.
#include "core/routines/trocacodigo.h"
#include "platform/db/query.h"
#include "registries/registerregistries.h"
#include "registries/rename/trocacodigoregistros.h"

#include "registriestest.h"
#include "support/dbtest.h"

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

// Shared setup for the rename tests. It adds small T_ tables beside the registry ones and lists
// them in Rirod_LinksRel, or leaves them out, to steer which columns a rename may reach. A test
// then takes a snapshot through the helpers, runs a rename, and compares rows read back as text,
// so the result is judged by what the database holds and not just by the returned bool.
class TrocaCodigoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or fatal failure in the base only leaves the base's own SetUp, so without this
        // check the code below would run on a database that may not be open.
        if (IsSkipped() || HasFatalFailure()) return;
        registries::registerRegistries();
        // The CHECK on T_Fatura.Cliente is a planted failure: the code C_FALHA is refused by that
        // table, which breaks a rename part of the way through. T_Fatura is listed twice, once for
        // the text code and once for the numeric id, so a client rename has to move both. The
        // account link also fills CampoDono, the column that narrows the rename to one client.
        db().execBatch(QStringLiteral(
            "CREATE TABLE T_Fatura (Num INTEGER, Cliente VARCHAR(20) CHECK (Cliente <> 'C_FALHA'), id_cli INTEGER);"
            "CREATE TABLE T_NaoListada (Cliente VARCHAR(20));"
            "CREATE TABLE T_Conta_Uso (Conta VARCHAR(30), Cliente VARCHAR(20));"
            "INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES "
            "('Rirod_CliFor', 'Codigo', 'T_Fatura', 'Cliente'), ('Rirod_CliFor', 'id_cliente', 'T_Fatura', 'id_cli');"
            "INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho, CampoDono) VALUES "
            "('Rirod_ProjetoConta', 'Codigo', 'T_Conta_Uso', 'Conta', 'Cliente');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Short_code, DATA_NASC) VALUES "
            "('C1', 'Ana', 'Ana Ltda', 'C', '00001', '1105'), ('C2', 'Bia', 'Bia SA', 'A', '00002', NULL);"
            "INSERT INTO Rirod_Contato_Cli (Cliente, Nome) VALUES ('C1', 'Contato'), ('C2', 'Outro');"
            "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, TipoDemanda) VALUES "
            "('C1-1', 'C1', '1', 'C1', 'D1');"
            "INSERT INTO T_NaoListada (Cliente) VALUES ('C1');"));
        // The client insert leaves id_cliente out, so its value is read back and bound here
        // instead of being assumed.
        idC1 = id("C1");
        db().exec(QStringLiteral("INSERT INTO T_Fatura (Num, Cliente, id_cli) VALUES (1, 'C1', :i), (2, 'C2', :j)"),
                  {{"i", idC1}, {"j", id("C2")}});
    }
    qlonglong id(const QString& codigo)
    {
        return db().scalar(QStringLiteral("SELECT id_cliente FROM Rirod_CliFor WHERE Codigo = :c"), {{"c", codigo}})
            .toLongLong();
    }
    // Gives one string per row with the columns joined by "|". A NULL column shows as empty text,
    // as in "C2|Bia|Bia SA|00002|".
    QStringList lista(const QString& sql) { return test::linhas(db(), sql); }
    // Everything a client rename may touch.
    QStringList estado()
    {
        // Contacts are ordered by Nome and invoices by Num, columns a rename leaves alone, so a
        // changed code shows up in place instead of moving the row. T_NaoListada is included to
        // expose a change to a column that is not listed.
        return lista("SELECT Codigo, Nome FROM Rirod_CliFor ORDER BY Codigo") +
               lista("SELECT Cliente, Nome FROM Rirod_Contato_Cli ORDER BY Nome") +
               lista("SELECT Cliente FROM Rirod_Pastas") + lista("SELECT Num, Cliente, id_cli FROM T_Fatura ORDER BY Num") +
               lista("SELECT Cliente FROM T_NaoListada");
    }
    QStringList auditoria()
    {
        // Ordering by id_audit puts the start row before the row that tells the outcome.
        return lista("SELECT Operacao, par5 FROM Rirod_AUDIT WHERE Arquivo = 'SP_TrocaCodCli' ORDER BY id_audit");
    }
    bool renomeiaCliente(const QString& antigo, const QString& novo)
    {
        // The flag passed is 0, yet the client's own row is still expected to take the new code,
        // unlike the demand type rename further down, where 0 leaves the registry row alone.
        return core::ExecutaServicoTroca(db(), "sp_rirod_troca_codigo_cliente", antigo, novo, 0);
    }
    qlonglong idC1 = 0;
};

TEST_P(TrocaCodigoTest, ClientRenameMovesEveryListedColumn)
{
    EXPECT_TRUE(renomeiaCliente("C1", "C9"));
    const qlonglong idC9 = id("C9");
    // The renamed client must have a new numeric id. Columns that hold the id therefore have to be
    // repointed as well as those that hold the code.
    EXPECT_NE(idC9, idC1);
    EXPECT_EQ(lista("SELECT Codigo, Nome, Razao, Short_code, DATA_NASC FROM Rirod_CliFor ORDER BY Codigo"),
              QStringList({"C2|Bia|Bia SA|00002|", "C9|Ana|Ana Ltda|00001|1105"}));
    EXPECT_EQ(lista("SELECT Cliente FROM Rirod_Contato_Cli ORDER BY Nome"), QStringList({"C9", "C2"}));
    EXPECT_EQ(lista("SELECT Cliente FROM Rirod_Pastas"), QStringList({"C9"}));
    // The expected ids are read from the database. Invoice 2 belongs to C2 and must keep both of
    // its values.
    EXPECT_EQ(lista("SELECT Cliente, id_cli FROM T_Fatura ORDER BY Num"),
              QStringList({"C9|" + QString::number(idC9), "C2|" + QString::number(id("C2"))}));
    EXPECT_EQ(lista("SELECT Cliente FROM T_NaoListada"), QStringList({"C1"})); // not listed: stays
    EXPECT_EQ(auditoria(), QStringList({"Disparo SP|Troca CodCli de C1 para C9", "Fim SP|Sucesso na troca CodCli de C1 para C9"}));
}

TEST_P(TrocaCodigoTest, AnExistingNewCodeIsRefusedWithItsAuditRow)
{
    const QStringList antes = estado();
    EXPECT_THROW(renomeiaCliente("C1", "C2"), db::DbError);
    EXPECT_EQ(estado(), antes);
    // The refusal throws, yet both audit rows remain. A refused rename closes with "Saída SP",
    // while one that started and broke closes with "Fim SP".
    EXPECT_EQ(auditoria(), QStringList({"Disparo SP|Troca CodCli de C1 para C2",
                                        QString::fromUtf8("Saída SP|Não foi possível realizar a troca: CodCli C2 já existe na tabela.")}));
}

TEST_P(TrocaCodigoTest, AFailureInTheMiddleLeavesEveryTableAsBefore)
{
    const QStringList antes = estado();
    // Contacts are repointed before T_Fatura, whose check refuses the code.
    EXPECT_THROW(renomeiaCliente("C1", "C_FALHA"), db::DbError);
    EXPECT_EQ(estado(), antes);
    // The same id shows that the original row is back, not a copy that merely carries the code C1.
    EXPECT_EQ(id("C1"), idC1);
    // The data changes are undone but the audit rows are not, so the audit must not be lost
    // together with the failed rename.
    EXPECT_EQ(auditoria(), QStringList({"Disparo SP|Troca CodCli de C1 para C_FALHA",
                                        "Fim SP|ERRO na troca CodCli de C1 para C_FALHA"}));
}

TEST_P(TrocaCodigoTest, ListedNamesAreCheckedBeforeAnyChange)
{
    // A table that does not exist yet is skipped.
    db().exec("INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) "
              "VALUES ('Rirod_CliFor', 'Codigo', 'T_AindaNao', 'Cliente')");
    EXPECT_TRUE(renomeiaCliente("C1", "C8"));
    EXPECT_EQ(lista("SELECT Cliente FROM T_Fatura WHERE Num = 1"), QStringList({"C8"}));

    // The snapshot is taken after the successful rename, so from here on the client is C8 and C1
    // no longer exists.
    const QStringList antes = estado();
    for (const char* filha : {"T_Fatura; DELETE FROM Rirod_CliFor", "T_Fatura", "T Fatura"}) {
        SCOPED_TRACE(filha);
        // Gives each bad link a single fault: the real table gets a column it does not have, while
        // the two malformed table names get an ordinary column. QByteArray is used so that the
        // text is compared and not the pointers.
        const char* campo = QByteArray(filha) == "T_Fatura" ? "NaoHa" : "Cliente";
        db().exec("INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) "
                  "VALUES ('Rirod_CliFor', 'Codigo', :t, :c)",
                  {{"t", filha}, {"c", campo}});
        EXPECT_THROW(renomeiaCliente("C8", "C7"), db::DbError);
        EXPECT_EQ(estado(), antes);
        // The bad link has to go before the next round, or that round could fail because of the
        // old one. Matching the column too spares the valid T_Fatura/Cliente link from the
        // fixture.
        db().exec("DELETE FROM Rirod_LinksRel WHERE TabelaFilha = :t AND CampoFilho = :c", {{"t", filha}, {"c", campo}});
    }
    EXPECT_EQ(lista("SELECT COUNT(*) FROM Rirod_CliFor"), QStringList({"2"}));
}

TEST_P(TrocaCodigoTest, AccountRenameStaysWithinItsClient)
{
    // Account A1 exists under both clients, so its code alone does not identify it. A2 shows that
    // other accounts of the same client stay as they are.
    db().execBatch("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente) VALUES ('A1', 'C1'), ('A1', 'C2');"
                   "INSERT INTO T_Conta_Uso (Conta, Cliente) VALUES ('A1', 'C1'), ('A1', 'C2'), ('A2', 'C1');");
    // The last argument is the owner. It is matched against the column named in CampoDono, so only
    // the A1 rows of C1 become A7.
    EXPECT_TRUE(core::ExecutaServicoTrocaComposto(db(), "SP_Rirod_Troca_Codigo_PRConta_Geral", "A1", "A7", "C1"));
    EXPECT_EQ(lista("SELECT Codigo, Cliente FROM Rirod_ProjetoConta ORDER BY Cliente"), QStringList({"A7|C1", "A1|C2"}));
    EXPECT_EQ(lista("SELECT Conta, Cliente FROM T_Conta_Uso ORDER BY Cliente, Conta"),
              QStringList({"A2|C1", "A7|C1", "A1|C2"}));
}

TEST_P(TrocaCodigoTest, RegistryRenamesFollowTheTableFlag)
{
    db().execBatch("INSERT INTO Rirod_TipoDema (Codigo) VALUES ('D1');"
                   "INSERT INTO Rirod_GrupoCliente (Codigo, Descricao) VALUES ('G1', 'Grupo');"
                   "UPDATE Rirod_CliFor SET GrupoCli = 'G1' WHERE Codigo = 'C2';");
    // Demand types: the screen saves its own row (flag 0).
    const QString tipoD = "SP_Rirod_troca_Codigo_TipoD";
    EXPECT_TRUE(core::ExecutaServicoTroca(db(), tipoD, "D1", "D2", core::RegraTrocaCodigo(tipoD).flagTabela));
    // With flag 0 the registry row stays D1 while the folders already say D2; the caller must save
    // the row itself.
    EXPECT_EQ(lista("SELECT Codigo FROM Rirod_TipoDema"), QStringList({"D1"}));
    EXPECT_EQ(lista("SELECT TipoDemanda FROM Rirod_Pastas"), QStringList({"D2"}));
    // With flag 1 the service renames the registry row too.
    EXPECT_TRUE(core::ExecutaServicoTroca(db(), "SP_Rirod_Troca_Codigo_GrupoCLiente", "G1", "G2", 1));
    EXPECT_EQ(lista("SELECT Codigo FROM Rirod_GrupoCliente"), QStringList({"G2"}));
    EXPECT_EQ(lista("SELECT GrupoCli FROM Rirod_CliFor WHERE Codigo = 'C2'"), QStringList({"G2"}));
    // An unknown procedure name is reported by false, not by an exception.
    EXPECT_FALSE(core::ExecutaServicoTroca(db(), "SP_Rirod_troca_Codigo_Inexistente", "X", "Y", 1));
}

TEST_P(TrocaCodigoTest, LawyerSectorAndUnitRenamesRunInTheScreensTransaction)
{
    db().execBatch("INSERT INTO Rirod_Advogado (Codigo, Setor, Unidade) VALUES ('ADV1', 'S1', 'U1');"
                   "INSERT INTO Rirod_Horas (Advogado, Cliente) VALUES ('ADV1', 'C1');"
                   "UPDATE Rirod_CliFor SET AdvRespCli = 'ADV1', setor = 'S1', Unidade = 'U1' WHERE Codigo = 'C1';");
    {
        db::Transaction t(db());
        // The screen's part comes first: it changes the lawyer's own row, and the call below then
        // carries the new code to the hours and the client.
        db().exec("UPDATE Rirod_Advogado SET Codigo = 'ADV2' WHERE Codigo = 'ADV1'");
        registries::Tr_Troca_Codigo_Advogado(db(), "ADV1", "ADV2");
        registries::TG_TROCA_CODIGO_SETOR(db(), "S1", "S2");
        registries::TG_TROCA_CODIGO_UNIDADE(db(), "U1", "U2");
        t.commit();
    }
    EXPECT_EQ(lista("SELECT Codigo, Setor, Unidade FROM Rirod_Advogado"), QStringList({"ADV2|S2|U2"}));
    EXPECT_EQ(lista("SELECT Advogado FROM Rirod_Horas"), QStringList({"ADV2"}));
    EXPECT_EQ(lista("SELECT AdvRespCli, setor, Unidade FROM Rirod_CliFor WHERE Codigo = 'C1'"), QStringList({"ADV2|S2|U2"}));
}

TEST_P(TrocaCodigoTest, RenamesCarryTheRecordSecurityRulesThatNameTheCode)
{
    struct Caso {
        const char* procedimento;
        int tipo; // the kind of subject the renamed registry stands for
    };
    for (const Caso& c : {Caso{"SP_Rirod_troca_Codigo_Setor", 3}, Caso{"SP_Rirod_Troca_GrupoAdvogados", 4},
                          Caso{"SP_Rirod_troca_Codigo_Unidade", 5}}) {
        SCOPED_TRACE(c.procedimento);
        // Drops the rules left by the previous round, one of which already holds X2.
        db().exec("DELETE FROM Rirod_Seguranca");
        // One rule of each kind that may hold the code; only the renamed kind moves.
        for (int tipo : {1, 2, 3, 4, 5})
            db().exec("INSERT INTO Rirod_Seguranca (nome_tabela, campo_tabela, valor_campo, tipo_acesso, reg_tipo_acesso) "
                      "VALUES ('Rirod_Pastas', 'Codigo_Comp', 'C1-1', :t, 'X1')",
                      {{"t", tipo}});
        {
            // The first run is rolled back by the caller. All five rules must then hold X1 again,
            // which proves that the service works inside the open transaction and does not commit
            // on its own.
            db::Transaction t(db());
            ASSERT_TRUE(core::ExecutaServicoTroca(db(), c.procedimento, "X1", "X2", 0));
            t.rollback();
        }
        EXPECT_EQ(lista("SELECT COUNT(*) FROM Rirod_Seguranca WHERE reg_tipo_acesso = 'X1'"), QStringList({"5"}));
        ASSERT_TRUE(core::ExecutaServicoTroca(db(), c.procedimento, "X1", "X2", 0));
        QStringList esperado;
        // For kind 3 this gives 1|X1, 2|X1, 3|X2, 4|X1, 5|X1. The other kinds hold the same text
        // X1 but refer to another sort of subject, so they must not move.
        for (int tipo : {1, 2, 3, 4, 5})
            esperado << QStringLiteral("%1|%2").arg(tipo).arg(tipo == c.tipo ? "X2" : "X1");
        EXPECT_EQ(lista("SELECT tipo_acesso, reg_tipo_acesso FROM Rirod_Seguranca ORDER BY tipo_acesso"), esperado);
    }
}

LAVRIX_INSTANTIATE_DB_TEST(TrocaCodigoTest);

TEST(TrocaCodigo, TableFlagByProcedure)
{
    // For these procedures the rule says the caller saves its own registry row. A caller may still
    // pass 1, as the client group rename above does.
    for (const char* p : {"SP_Rirod_troca_Codigo_Banco", "sp_rirod_troca_codigo_tfichat", "SP_Rirod_troca_Codigo_Decisao",
                          "SP_Rirod_troca_Codigo_FaseP", "SP_Rirod_Troca_GrupoAdvogados",
                          "SP_Rirod_Troca_Codigo_GrupoCLiente", "SP_Rirod_troca_Codigo_psucesso",
                          "SP_Rirod_troca_Codigo_TipoD", "SP_Rirod_troca_Codigo_lanc", "SP_Rirod_troca_Codigo_TipoP"})
        EXPECT_EQ(core::RegraTrocaCodigo(p).flagTabela, 0) << p;
    for (const char* p : {"SP_Rirod_troca_Codigo_Cliente", "SP_Rirod_TrocaCodigoTipoDocumento", "SP_Rirod_Troca_TipoContato",
                          "SP_Rirod_troca_Codigo_TipoDebite"})
        EXPECT_EQ(core::RegraTrocaCodigo(p).flagTabela, 1) << p;
}

} // namespace
