// Deleting a contract with its participants in one transaction, and the
// contract search with its links, prefixes and tree.
#include "contratosfixture.h"
#include "contracts/data/exclusaocontrato.h"
#include "contracts/data/pesquisacontratos.h"
#include "platform/dataset/recordset.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"
#include "ui_common/grids/codetreemodel.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// Runs contract deletion and the contract search against a test database. Each test writes
// contracts directly, without the save rules, then either deletes one and counts what is left in
// its four tables, or runs the statement and parameters that consultaContratos builds. The
// deletion participants live in a registry outside the database, so SetUp fills it and TearDown
// takes the failing participant out again. The last test replays one structure section and the
// program objects to follow a view through an upgrade.
class ContratosDbTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosContratos(db());
        registraParticipantesBasicos();
    }
    void TearDown() override
    {
        // Removed after each test, even one that never registered it; left behind, it would make
        // later deletions fail.
        removeParticipanteExclusao("zz_falha");
        DbTest::TearDown();
    }
    int conta(const QString& sql) { return db().scalar(sql).toInt(); }
    // Writes each row as number<parent, so a contract at the top of the tree appears under itself,
    // as in "A1<A1". The sort makes the result independent of the database's collation and goes by
    // character code, which puts "AB1" before "A_1".
    QStringList numeros(const FiltroContratos& f)
    {
        const ConsultaLista c = consultaContratos(db(), f);
        QStringList l;
        db::Query q = db().select(c.sql, c.params);
        while (q.next()) l << q.text("Numero") + "<" + q.text("ContratoM");
        l.sort();
        return l;
    }
    void filhos(const QString& numero)
    {
        db().exec("INSERT INTO Rirod_Ft_Contrato (Contrato, Advogado) VALUES (:n, 'A')", {{"n", numero}});
        db().exec("INSERT INTO Rirod_ProcLink_Contrato (Principal, Apenso) VALUES (:n, 'OUTRO')", {{"n", numero}});
        db().exec("INSERT INTO rirod_workflow (contrato, movimentacao_disparo) VALUES (:n, 'M1')", {{"n", numero}});
    }
    // Gives 4 for a contract written once and passed once through filhos(), one row per table, and
    // 0 when nothing of it is left.
    int linhasDe(const QString& numero)
    {
        const db::Params p{{"n", numero}};
        return db().scalar("SELECT COUNT(*) FROM Rirod_Contratos WHERE Numero = :n", p).toInt() +
               db().scalar("SELECT COUNT(*) FROM Rirod_Ft_Contrato WHERE Contrato = :n", p).toInt() +
               db().scalar("SELECT COUNT(*) FROM Rirod_ProcLink_Contrato WHERE Principal = :n", p).toInt() +
               db().scalar("SELECT COUNT(*) FROM rirod_workflow WHERE contrato = :n", p).toInt();
    }
};

TEST_P(ContratosDbTest, DeleteRefusedWhileAFolderUsesTheContract)
{
    test::gravaContratoDireto(db(), "0012", "C1");
    filhos("0012");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato) VALUES ('P1', '1', '1', 'C1', '0012')");
    EXPECT_EQ(apagaContrato(db(), "0012", "C1", "ana"), ResultadoExclusao::TemPastas);
    EXPECT_EQ(linhasDe("0012"), 4);
}

TEST_P(ContratosDbTest, AFailingParticipantLeavesEveryRow)
{
    test::gravaContratoDireto(db(), "0012", "C1");
    filhos("0012");
    // The exception does not leave apagaContrato: it becomes the result Falhou, and its text
    // arrives in erro.
    registraParticipanteExclusao("zz_falha", [](db::Database&, const QString&) { throw std::runtime_error("falha"); });
    QString erro;
    EXPECT_EQ(apagaContrato(db(), "0012", "C1", "ana", &erro), ResultadoExclusao::Falhou);
    EXPECT_EQ(erro, "falha");
    EXPECT_EQ(linhasDe("0012"), 4);
    // The audit entry is subject to the same rollback, so a failed deletion leaves no record of
    // having happened.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Apagar'"), 0);
}

TEST_P(ContratosDbTest, DeleteTakesEveryParticipantAndWritesTheAudit)
{
    test::gravaContratoDireto(db(), "0012", "C1");
    test::gravaContratoDireto(db(), "12", "C1");
    filhos("0012");
    filhos("12");
    EXPECT_EQ(apagaContrato(db(), "0012", "C1", "ana"), ResultadoExclusao::Apagado);
    EXPECT_EQ(linhasDe("0012"), 0);
    EXPECT_EQ(linhasDe("12"), 4); // the number is text: "0012" is not 12
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TContrato' AND Operacao = 'Apagar' AND Par1 = '0012'"), 1);
}

TEST_P(ContratosDbTest, SearchFiltersAndLinkUnion)
{
    for (const char* n : {"A1", "A_1", "AB1", "B1", "C9"}) test::gravaContratoDireto(db(), n, "C1");
    db().exec("UPDATE Rirod_Contratos SET Status = 1, Tipo_Cli = 'Fornecedor' WHERE Numero = 'B1'");
    db().exec("INSERT INTO Rirod_ProcLink_Contrato (Principal, Apenso) VALUES ('B1', 'A1'), ('C9', 'B1')");
    FiltroContratos f;
    // Read as a LIKE pattern, "A_" would also bring A1 and AB1.
    f.numeroPrefixo = "A_";
    EXPECT_EQ(numeros(f), QStringList({"A_1<A_1"})); // "_" is not a wildcard
    f.numeroPrefixo = "A";
    EXPECT_EQ(numeros(f), QStringList({"A1<A1", "AB1<AB1", "A_1<A_1"}));
    // With links on, A1 moves from itself to its principal B1. B1 is listed although it does not
    // begin with "A", and shows C9 as its parent, but C9 gets no row: links are followed one step
    // up.
    f.usaRelacionamento = true;
    // The principal of a link whose dependant begins with "A" joins, hanging
    // under its own principal.
    EXPECT_EQ(numeros(f), QStringList({"A1<B1", "AB1<AB1", "A_1<A_1", "B1<C9"}));
    FiltroContratos s;
    s.status = 1;
    s.escopo = EscopoLista::Fornecedores;
    EXPECT_EQ(numeros(s), QStringList({"B1<B1"}));
    s.escopo = EscopoLista::Clientes;
    EXPECT_TRUE(numeros(s).isEmpty());
    FiltroContratos e;
    // Links are off here, so A1 stands under itself although B1 is its principal.
    e.numeroExato = "A1";
    EXPECT_EQ(numeros(e), QStringList({"A1<A1"}));
}

TEST_P(ContratosDbTest, LinksBothWaysShowEachContractOnce)
{
    test::gravaContratoDireto(db(), "A", "C1");
    test::gravaContratoDireto(db(), "B", "C1");
    // Each contract is the other's principal, so neither is a natural root of the tree.
    db().exec("INSERT INTO Rirod_ProcLink_Contrato (Principal, Apenso) VALUES ('A', 'B'), ('B', 'A')");
    FiltroContratos f;
    f.usaRelacionamento = true;
    const ConsultaLista c = consultaContratos(db(), f);
    db::RecordSet rs(db(), c.sql);
    for (auto it = c.params.begin(); it != c.params.end(); ++it) rs.setParam(it.key(), it.value());
    rs.open();
    ui_common::CodeTreeModel modelo(&rs, "Numero", nullptr, "ContratoM");
    int nos = 0;
    // A std::function, since the lambda has to call itself. The invalid index passed first stands
    // for the root; a cycle left in the model would make this recursion endless.
    std::function<void(const QModelIndex&)> percorre = [&](const QModelIndex& pai) {
        for (int r = 0; r < modelo.rowCount(pai); ++r) {
            ++nos;
            percorre(modelo.index(r, 0, pai));
        }
    };
    percorre({});
    EXPECT_EQ(nos, 2);
}

// The agenda's list view is a program object: the section that makes the
// contract number text drops it, and the objects replay makes it again over
// an upgraded database, reading a contract owner's client as before.
TEST_P(ContratosDbTest, AgendaViewComesBackAfterTheNumberChange)
{
    test::gravaContratoDireto(db(), "K-9", "C1");
    db().exec("INSERT INTO Rirod_Agenda_table (Pasta, CodMov, Obs, Status, AG_tipo) VALUES ('K-9', '999', 'x', 0, 0)");
    // As an upgrade does: the objects' views go before the sections run.
    db::schema::dropObjectViews(db());
    for (const db::ScriptSection& s : db::loadSections(db::structureScriptLines()).sections)
        if (s.version == "2.45.D002") db::schema::applySection(db(), s);
    // Proves that the view is really gone; otherwise the reads below could succeed on the old one.
    EXPECT_ANY_THROW(db().scalar("SELECT COUNT(*) FROM VW_Rirod_Agenda"));
    // The second round replays the objects over a view that already exists.
    for (int vez = 0; vez < 2; ++vez) {
        db::schema::applyObjects(db());
        EXPECT_EQ(db().scalar("SELECT Cliente_ext FROM VW_Rirod_Agenda WHERE Pasta = 'K-9'").toString(), "Cliente Um");
    }
    EXPECT_EQ(db().scalar("SELECT Numero FROM Rirod_Contratos WHERE Numero = 'K-9'").toString(), "K-9");
}

LAVRIX_INSTANTIATE_DB_TEST(ContratosDbTest);

} // namespace
