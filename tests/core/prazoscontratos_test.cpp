// The data module's deadline insert, default contract lookup and query and
// caption services, on both engines.
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/prazoscontratos.h"
#include "coretest.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::core;

namespace {
using ::lavrix::text::s;
} // namespace

// Tests the deadline insert, the default contract lookup and several small query services through
// a logged-in session on each engine. The helpers put rows straight into the tables, so a test
// controls the state before the routine runs. InserePrazo reports failure through prompts rather
// than a return value, so the tests read both the recorded prompts and the rows left in the
// tables.
class PrazosContratos : public test::CoreDbTest {
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        // A skip or fatal failure in the base set-up returns from that function alone, so it has
        // to be checked here. Without this the login would run with no usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        login(s("ana"), s("D8"));
    }
    // Inserts a deadline directly and returns its generated id, which lets a test ask later
    // whether that very row survived. Status 0 is open and 1 is complied with.
    int prazo(const QString& pasta, const QString& codMov, const QString& obs, int status)
    {
        return db().scalar(s("INSERT INTO Rirod_Agenda_table (Pasta, CodMov, Obs, Status, Aviso_dias, Data_Prazo) "
                             "VALUES (:p, :c, :o, :s, 3, :d) RETURNING Ident"),
                           {{"p", pasta}, {"c", codMov}, {"o", obs}, {"s", status}, {"d", QDateTime(QDate(2030, 1, 1), QTime(9, 0))}})
            .toInt();
    }
    // A request for the same folder and code that the tests give to prazo, so replacing has rows
    // to act on. The "%" in the text is there on purpose for the copy test. No copy is requested
    // unless a test fills in a recipient.
    PedidoPrazo pedido(bool substitui = false)
    {
        PedidoPrazo p;
        p.pasta = s("CLI01-0001");
        p.codMov = s("AUD");
        p.advogado = s("ADV1");
        p.obs = s("Audiência 100% confirmada");
        p.mov = s("7");
        p.dataPrazo = QDateTime::currentDateTime().addDays(10);
        p.substitui = substitui;
        return p;
    }
    int conta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }
    // The account is a QVariant so that a contract can be stored with a NULL account, as the
    // master contracts are.
    void contrato(int numero, const QString& cliente, const QString& tipo, const QVariant& conta, int status, int master)
    {
        db().exec(s("INSERT INTO Rirod_Contratos (Numero, Cliente, Tipo_cli, PRConta, Status, Master) VALUES (:n, :c, :t, :a, :s, :m)"),
                  {{"n", numero}, {"c", cliente}, {"t", tipo}, {"a", conta}, {"s", status}, {"m", master}});
    }
};

TEST_P(PrazosContratos, ReplaceKeepsCompliedDeadlinesAndWritesTheRow)
{
    // Three rows, of which replacing may remove one: the open deadline of the same folder and
    // code. The complied one and the one with another code must stay.
    const int aberto = prazo(s("CLI01-0001"), s("AUD"), s("antigo"), 0);
    const int cumprido = prazo(s("CLI01-0001"), s("AUD"), s("cumprido"), 1);
    const int outroMov = prazo(s("CLI01-0001"), s("REC"), s("outro"), 0);
    InserePrazo(pedido(true));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Ident = :i"), {{"i", aberto}}), 0);
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Ident IN (:a, :b)"), {{"a", cumprido}, {"b", outroMov}}), 2);
    // The filter on Status = 0 leaves out the complied deadline, so exactly one row, the new one,
    // may come back.
    db::Query q = db().select(s("SELECT Advogado, Advogado_or, Mov, Status, Aviso_dias, Obs, Data FROM Rirod_Agenda_table "
                                "WHERE Pasta = 'CLI01-0001' AND CodMov = 'AUD' AND Status = 0"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Advogado"), "ADV1");
    EXPECT_TRUE(q.value("Advogado_or").isNull());
    EXPECT_EQ(q.toInt("Mov"), 7);
    EXPECT_EQ(q.toInt("Aviso_dias"), 3);
    EXPECT_FALSE(q.value("Data").isNull());
    EXPECT_FALSE(q.next());
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TAgenda' AND Operacao = 'Inserir' AND par1 = 'ADV1' "
                      "AND Cliente = 'CLI01-0001'")),
              1);
}

// The copy must be tied to the id of the inserted row. Looking the deadline up again by its text
// would go wrong here: as a LIKE pattern, "100% confirmada" also matches the older "100
// confirmada".
TEST_P(PrazosContratos, CopyRowPointsAtTheNewDeadline)
{
    // An older open deadline whose text the new one's "%" would match.
    const int antigo = prazo(s("CLI01-0001"), s("AUD"), s("Audiência 100 confirmada"), 0);
    PedidoPrazo p = pedido();
    p.advogadoCopia = s("ADV2");
    InserePrazo(p);
    const int novo = conta(s("SELECT MAX(Ident) FROM Rirod_Agenda_table"));
    ASSERT_NE(novo, antigo);
    db::Query c = db().select(s("SELECT Ident_Agenda, Advogado FROM Rirod_Copia_Prazo"));
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.toInt("Ident_Agenda"), novo);
    EXPECT_EQ(c.text("Advogado"), "ADV2");
    EXPECT_FALSE(c.next());
}

TEST_P(PrazosContratos, FailedCopyKeepsTheDeadlineAndTellsIt)
{
    // Without its table the copy is bound to fail, while the deadline itself can still be written.
    // The deadline must remain, and a single message tells the user what is missing.
    db().exec(s("DROP TABLE Rirod_Copia_Prazo"));
    PedidoPrazo p = pedido();
    p.advogadoCopia = s("ADV2");
    InserePrazo(p);
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Pasta = 'CLI01-0001'")), 1);
    EXPECT_EQ(prompts.texts(), QStringList{s("O Prazo foi inserido, porém o \"com cópia\" não. Contate o Administrador.")});
}

TEST_P(PrazosContratos, GorskWarnsFromTheDaysToTheDeadlineAndCopiesThePartner)
{
    datamGer().setInstalacao(s("Gorsk"));
    PedidoPrazo p = pedido();
    // The hour taken off keeps the distance well inside the tenth day, so the moments that pass
    // before the insert cannot change the count. Nine whole days plus one give the 10 expected
    // below.
    p.dataPrazo = QDateTime::currentDateTime().addDays(10).addSecs(-3600); // 9 whole days ahead
    p.socioCopia = s("SOC1");
    InserePrazo(p);
    EXPECT_EQ(conta(s("SELECT Aviso_dias FROM Rirod_Agenda_table WHERE Pasta = 'CLI01-0001'")), 10);
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_Copia_Prazo WHERE Advogado = 'SOC1'")), 1);
    const QDateTime agora(QDate(2026, 3, 1), QTime(10, 0));
    // Whole days plus one: 5 days and an hour give 6, and a single hour gives 1. Other
    // installations get 3 however far the deadline is.
    EXPECT_EQ(diasAvisoPrazo(s("Gorsk"), agora, agora.addDays(5).addSecs(3600)), 6);
    EXPECT_EQ(diasAvisoPrazo(s("Gorsk"), agora, agora.addSecs(3600)), 1);
    EXPECT_EQ(diasAvisoPrazo(s("Outra"), agora, agora.addDays(30)), 3);
}

TEST_P(PrazosContratos, FailedInsertKeepsNothing)
{
    const int aberto = prazo(s("CLI01-0001"), s("AUD"), s("antigo"), 0);
    prazo(s("CLI01-0001"), s("AUD"), s("cumprido"), 1);
    // The complied deadline stays, so a second row of the owner and code fails.
    db().exec(s("UPDATE Rirod_Agenda_table SET Mov = 7 WHERE Status = 1"));
    // The complied deadline now holds the same folder, code and Mov 7 as the request, so the new
    // row breaks this index. By then the open deadline has already been replaced, and it must come
    // back: removal, insert and audit entry stand or fall together.
    db().exec(s("CREATE UNIQUE INDEX UX_Teste_Prazo ON Rirod_Agenda_table (Pasta, CodMov, Mov)"));
    InserePrazo(pedido(true));
    EXPECT_EQ(prompts.texts(), QStringList{s("O Prazo nao pode ser inserido.Contate o Administrador.")});
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Ident = :i"), {{"i", aberto}}), 1);
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TAgenda'")), 0);
}

TEST_P(PrazosContratos, DefaultContractSteps)
{
    // Contracts 10 and 11 belong to accounts A1 and A2, 12 is the master without an account, and
    // 13 is inactive. Folder P1 names contract 11 and P2 names none.
    contrato(10, s("C1"), s("C"), s("A1"), 1, 0);
    contrato(11, s("C1"), s("C"), s("A2"), 1, 0);
    contrato(12, s("C1"), s("C"), QVariant(), 1, 1);
    contrato(13, s("C1"), s("C"), s("A3"), 0, 0); // inactive
    db().exec(s("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Contrato) VALUES ('P1', 'C1', '1', '11'), "
                "('P2', 'C1', '2', NULL)"));
    // A given folder settles the lookup: P1 with account A1 gives nothing because contract 11 is
    // of A2, and P2 does not fall back to the master. Without a folder the account is tried first
    // and then the master, so A3, whose contract is inactive, ends at 12.
    struct Caso {
        const char* conta;
        const char* pasta;
        const char* esperado;
    } casos[] = {
        {"", "P1", "11"},   // the folder's contract
        {"A1", "P1", ""},   // the folder's contract is of another account
        {"", "P2", ""},     // a folder without contract stops the lookup
        {"A1", "", "10"},   // the account's contract
        {"A3", "", "12"},   // inactive: the master contract
        {"", "", "12"},     // the master contract
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Get_Contrato_Default(s("C1"), s(c.conta), s("C"), s(c.pasta)), s(c.esperado)) << c.conta << "/" << c.pasta;
    EXPECT_EQ(Get_Contrato_Default(s("C1"), {}, s("F"), {}), QString());
    // A second active master makes the answer ambiguous, and the lookup throws instead of picking
    // one.
    contrato(14, s("C1"), s("C"), QVariant(), 1, 1);
    EXPECT_THROW(Get_Contrato_Default(s("C1"), {}, s("C"), {}), db::DbError);
}

TEST_P(PrazosContratos, MultiWhere)
{
    // Without any usable value there is no condition at all, so a caller that adds it to its query
    // gets every row.
    EXPECT_TRUE(MultiWhere({}, s("P."), s("Cliente"), false).isEmpty());
    EXPECT_TRUE(MultiWhere({s(""), s("")}, s("P."), s("Cliente"), false).isEmpty());
    db().exec(s("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES ('A-1', 'A', '1', 'A'), "
                "('B-1', 'B', '1', 'B'), ('C-1', 'C', '1', 'C'), ('D-1', 'D', '1', 'O''Neil')"));
    // Runs the condition in a real query, with the values bound as parameters. The clause starts
    // with AND, so the query needs a WHERE before it, and 1 = 1 provides one.
    const auto pastas = [&](const db::SqlCondition& c) {
        QStringList r;
        db::Query q = db().select(s("SELECT P.Codigo_Comp FROM Rirod_Pastas P WHERE 1 = 1") + c.andClause() +
                                      s(" ORDER BY P.Codigo_Comp"),
                                  c.params());
        while (q.next()) r << q.value(0).toString();
        return r;
    };
    EXPECT_EQ(pastas(MultiWhere({s("A"), s(""), s("B")}, s("P."), s("Cliente"), false)), (QStringList{s("A-1"), s("B-1")}));
    // The quote in the name must reach the database as part of the value.
    EXPECT_EQ(pastas(MultiWhere({s("O'Neil")}, s("P."), s("Cliente"), false)), QStringList{s("D-1")});
    const int id = db().scalar(s("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = 'C-1'")).toInt();
    EXPECT_EQ(pastas(MultiWhere({QString::number(id)}, s("P."), s("id_pasta"), true)), QStringList{s("C-1")});
    // With the numeric flag a value that is not a number is refused. The column name is checked as
    // well, since a name cannot be bound as a parameter.
    EXPECT_THROW(MultiWhere({s("1 OR 1=1")}, s("P."), s("id_pasta"), true), std::invalid_argument);
    EXPECT_THROW(MultiWhere({s("A")}, s("P."), s("Cliente) OR (1=1"), false), std::invalid_argument);
}

TEST_P(PrazosContratos, DescricaoTipoLan)
{
    db().exec(s("INSERT INTO Rirod_Tipolan (Codigo, Descricao) VALUES ('1.', 'Receitas'), ('1.01.', 'Honorários'), "
                "('1.01.001', 'Mensais')"));
    // A code of the third level is shown with its parent: 1.01.001 gives "Honorários - Mensais".
    // The second level, 1.01., stands alone without "Receitas", and an unknown code gives empty
    // text.
    struct Caso {
        const char* codigo;
        const char* esperado;
    } casos[] = {{"1.", "Receitas"}, {"1.01.001", "Honorários - Mensais"}, {"1.01.", "Honorários"}, {"9.99.001", ""}};
    for (const Caso& c : casos) EXPECT_EQ(DescricaoTipoLan(s(c.codigo)), s(c.esperado)) << c.codigo;
}

// The stored caption is lowered but the argument is not, so callers must pass lower case: "filial"
// finds the field and "Filial" finds none.
TEST_P(PrazosContratos, CampoConfigComparesTheLoweredCaptionWithTheArgument)
{
    setSetting(s("CampoConfig1Nome"), s("Região"));
    setSetting(s("CampoConfig2Nome"), s("Filial"));
    setSetting(s("CampoConfig3Nome"), s("filial"));
    EXPECT_EQ(DescobreCampoConfig(s("região")), s("Config1"));
    // Fields 2 and 3 both match once lowered, and the lower number wins.
    EXPECT_EQ(DescobreCampoConfig(s("filial")), s("Config2"));
    EXPECT_EQ(DescobreCampoConfig(s("Filial")), QString());
    // A changed caption must be found at the next call, so an old value may not be kept.
    setSetting(s("CampoConfig1Nome"), s("Comarca"));
    EXPECT_EQ(DescobreCampoConfig(s("comarca")), s("Config1"));
}

TEST_P(PrazosContratos, NumeraAndSetor)
{
    // An empty table starts at 1, and after contract 41 the next is 42. DescobreMaximo also
    // returns the greatest value plus one, not the greatest itself.
    EXPECT_EQ(Numera(s("Rirod_Contratos")), 1);
    contrato(41, s("C1"), s("C"), QVariant(), 1, 0);
    EXPECT_EQ(Numera(s("Rirod_Contratos")), 42);
    EXPECT_EQ(DescobreMaximo(s("Rirod_Contratos"), s("Numero")), 42);
    // Table and column names become part of the SQL text, so anything that is not a plain name is
    // refused before a query runs.
    EXPECT_THROW(Numera(s("Rirod_Contratos; DELETE FROM Rirod_Contratos")), std::invalid_argument);
    EXPECT_THROW(DescobreMaximo(s("Rirod_Contratos"), s("Numero)--")), std::invalid_argument);
    EXPECT_EQ(DescobreSetor(s("NINGUEM")), QString());
}

TEST(LegendasValorTest, InstallationsRenameTheirCaptions)
{
    // An empty installation name gives the default captions. The others replace some of them and
    // keep the rest, which is why the unchanged ones are compared with the defaults and not with
    // fixed text.
    const LegendasValor padrao = legendasValor({});
    EXPECT_EQ(padrao.valorProvavel, s("Valor Provável"));
    EXPECT_EQ(padrao.chancesPerda, s("Chances de Perda"));
    const LegendasValor o = legendasValor(s("Orvane"));
    EXPECT_EQ(o.valorFinal, s("V. Condenação"));
    EXPECT_EQ(o.possibPerdaLonga, padrao.possibPerdaLonga);
    const LegendasValor n = legendasValor(s("Nestol"));
    EXPECT_EQ(n.valorProvavel, padrao.valorProvavel);
    EXPECT_EQ(n.valorFinal, s("Valor pago"));
    EXPECT_EQ(n.probPerdaCurta, s("Prognóstico"));
}

// The TEST_P cases above run through this line, once for each engine; the plain TEST needs no
// database and runs once.
LAVRIX_INSTANTIATE_DB_TEST(PrazosContratos);
