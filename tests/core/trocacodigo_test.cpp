// Renaming a registry code everywhere: the duplicate test, the question,
// the columns listed in Rirod_LinksRel and the all-or-nothing service.
#include "core/access/accesscodes.h"
#include "core/routines/trocacodigo.h"
#include "coretest.h"

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

// The text expected when a rename service throws. It holds accents and is a plain char pointer, so
// the comparison decodes it with fromUtf8.
const char* const kErro =
    "Houve um erro ao atualizar os lançamentos já existentes na base de dados. A operação está sendo cancelada.";

// Builds a small registry, T_Reg, whose code is used by T_Uso and T_Item, and registers a service
// that renames it. A call goes from TrocaCodigo to the service found by name, and from there to
// RenomeiaCodigoRegistro, which follows the rows of Rirod_LinksRel. Tests compare estado() before
// and after.
class TrocaCodigoTest : public test::CoreDbTest {
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        // The base SetUp can skip or fail the test, but its return doesn't stop this method.
        // Without this line the statements below would run with no usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        // expand() puts the engine's own wording in place of {{IDENTITY}}. T_Item holds 'A1'
        // twice, but only "reg" gets listed below, so a rename that touches unlisted columns shows
        // up in "outro".
        db().execBatch(db().dialect().expand(QStringLiteral(
            "CREATE TABLE T_Reg (Codigo VARCHAR(15) NOT NULL PRIMARY KEY);"
            "CREATE TABLE T_Uso (id {{IDENTITY}}, cod VARCHAR(15));"
            "CREATE TABLE T_Item (id {{IDENTITY}}, reg VARCHAR(15), outro VARCHAR(15));"
            "INSERT INTO T_Reg (Codigo) VALUES ('A1'), ('B2');"
            "INSERT INTO T_Uso (cod) VALUES ('A1'), ('B2'), ('A1');"
            "INSERT INTO T_Item (reg, outro) VALUES ('A1', 'A1');")));
        lista("T_Uso", "cod");
        lista("T_Item", "reg");
        // This table is never created. The successful renames on T_Reg pass over this row, so a
        // link to an absent table must not make them fail.
        lista("T_Ainda_Nao_Existe", "cod");
        // The service fixes the table and the key column, so the tests give TrocaCodigo only the
        // service name and the two codes.
        core::RegistraServicoTroca(QStringLiteral("SP_Teste_Troca"),
                                   [](db::Database& d, const QString& a, const QString& n, int f) {
                                       core::RenomeiaCodigoRegistro(d, QStringLiteral("T_Reg"), QStringLiteral("Codigo"),
                                                                    a, n, f);
                                   });
        // ANA starts without "D8", so TrocaCodigo asks her nothing. Tests about the question log
        // in again with that right.
        login(QStringLiteral("ANA"), QStringLiteral("P5"));
    }
    // Adds a link whose master is T_Reg.Codigo and whose owner column stays unset. Only the child
    // table and column vary.
    void lista(const char* tabela, const char* campo)
    {
        db().exec("INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) "
                  "VALUES ('T_Reg', 'Codigo', :t, :c)",
                  {{"t", tabela}, {"c", campo}});
    }
    // Every code of the fixture, table by table.
    QString estado()
    {
        QStringList s;
        // The fixture starts as "A1 B2 | A1 B2 A1 | A1/A1 |". T_Reg is sorted by code, so renaming
        // A1 to C3 gives "B2 C3". The other tables are sorted by id, so their rows keep their
        // places.
        for (const char* sql : {"SELECT Codigo FROM T_Reg ORDER BY Codigo", "SELECT cod FROM T_Uso ORDER BY id",
                                "SELECT reg || '/' || outro FROM T_Item ORDER BY id"}) {
            auto q = db().query(sql);
            q.exec();
            while (q.next()) s << q.value(0).toString();
            // The bar closes each table, so a value that left one table and turned up in the next
            // can't give the same text.
            s << QStringLiteral("|");
        }
        return s.join(QLatin1Char(' '));
    }
};

TEST_P(TrocaCodigoTest, RenamesTheRowAndEveryListedColumn)
{
    // The service was registered in capitals and is found in lower case. The blank after "C3 "
    // must be gone before anything is written, or it would show in estado().
    EXPECT_TRUE(core::TrocaCodigo(QStringLiteral("sp_teste_troca"), QStringLiteral("A1"), QStringLiteral("C3 "), true));
    // Listed columns follow, the unlisted "outro" does not; the missing table is skipped.
    EXPECT_EQ(estado(), QStringLiteral("B2 C3 | C3 B2 C3 | C3/A1 |"));
    // An ASSERT, because the next line reads records()[0] and must not index an empty list. One
    // record also means that no question came before the message.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Information);
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("A alteração foi realizada")));
}

// With "D8" the user has to confirm. A No makes TrocaCodigo return false and leaves the tables
// untouched, and the last argument selects the wording of the question.
TEST_P(TrocaCodigoTest, TheRightD8IsAskedAndNoChangesNothing)
{
    login(QStringLiteral("ANA"), QStringLiteral("D8"));
    const QString antes = estado();
    prompts.answer(ui::Answer::No);
    EXPECT_FALSE(core::TrocaCodigo(QStringLiteral("SP_Teste_Troca"), QStringLiteral("A1"), QStringLiteral("C3"), false));
    EXPECT_EQ(estado(), antes);
    // Only the question is recorded: a No is followed by no further message.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Trocar o código em toda a Base de dados?")));

    // Empties the records so that records()[0] below is the question of the second call.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(core::TrocaCodigo(QStringLiteral("SP_Teste_Troca"), QStringLiteral("A1"), QStringLiteral("C3"), true));
    EXPECT_TRUE(prompts.records()[0].text.startsWith(QStringLiteral("Deseja realmente trocar o código?")));
}

// The call names a service and no table, so the registry searched for '02' has to follow from the
// service name. A code already there ends the call with a warning.
TEST_P(TrocaCodigoTest, AnExistingNewCodeIsRefusedBeforeAnyQuestion)
{
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Um'), ('02', 'Dois')");
    core::RegistraServicoTroca(QStringLiteral("SP_Rirod_troca_Codigo_Setor"), [](db::Database&, const QString&,
                                                                                  const QString&, int) {
        ADD_FAILURE() << "o serviço não deveria rodar";
    });
    // "D8" is needed here. Without it no question would come anyway, and the single record checked
    // below would prove nothing about the order.
    login(QStringLiteral("ANA"), QStringLiteral("D8"));
    EXPECT_FALSE(core::TrocaCodigo(QStringLiteral("sp_rirod_troca_codigo_setor"), QStringLiteral("01"),
                                   QStringLiteral("02"), true));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Warning);
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Não foi possível alterar o código !\nVerifique se o novo código já existe no cadastro."));
}

// T_Filho is listed after the fixture's tables and refuses 'C3' in two ways. In the second, 'C3'
// is already there, so turning 'A1' into 'C3' breaks the unique index. Either failure must undo
// the rename as a whole.
TEST_P(TrocaCodigoTest, AFailureOnTheLastColumnLeavesEveryTableAsItWas)
{
    // The last listed table refuses the new code: by a check, by a unique index.
    for (const char* filho : {"CREATE TABLE T_Filho (cod VARCHAR(15) CHECK (cod <> 'C3')); INSERT INTO T_Filho VALUES ('A1');",
                              "CREATE TABLE T_Filho (cod VARCHAR(15)); CREATE UNIQUE INDEX UX_T_Filho ON T_Filho (cod);"
                              "INSERT INTO T_Filho VALUES ('A1'), ('C3');"}) {
        db().execBatch(filho);
        lista("T_Filho", "cod");
        prompts.clear();
        const QString antes = estado();
        EXPECT_FALSE(core::TrocaCodigo(QStringLiteral("SP_Teste_Troca"), QStringLiteral("A1"), QStringLiteral("C3"), true));
        EXPECT_EQ(estado(), antes);
        // estado() doesn't read T_Filho, so its own row is checked apart: 'A1' must still be there
        // once.
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM T_Filho WHERE cod = 'A1'").toInt(), 1) << filho;
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(kErro));
        EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Error);
        // Takes away both the table and its link row. The next pass creates T_Filho again and
        // lists it again, which would otherwise fail or leave two rows for it.
        db().execBatch("DROP TABLE T_Filho; DELETE FROM Rirod_LinksRel WHERE TabelaFilha = 'T_Filho';");
    }
}

TEST_P(TrocaCodigoTest, ACodeWithAnApostropheIsPassedAsItIs)
{
    EXPECT_TRUE(core::TrocaCodigo(QStringLiteral("SP_Teste_Troca"), QStringLiteral("A1"), QStringLiteral("D'1"), true));
    EXPECT_EQ(estado(), QStringLiteral("B2 D'1 | D'1 B2 D'1 | D'1/A1 |"));
    // The way back puts the apostrophe in the old code, the value searched for, where the first
    // call had it in the new one. "outro" never changed, so the fixture ends as it began.
    EXPECT_TRUE(core::TrocaCodigo(QStringLiteral("SP_Teste_Troca"), QStringLiteral("D'1"), QStringLiteral("A1"), true));
    EXPECT_EQ(estado(), QStringLiteral("A1 B2 | A1 B2 A1 | A1/A1 |"));
}

// The code 'X' exists under both C1 and C2, so only the owner tells the accounts apart. CampoDono
// names the child column that holds the owner, here T_Lanc.cli.
TEST_P(TrocaCodigoTest, CompositeRenameStaysWithinItsOwner)
{
    // Accounts unique within a client, used by T_Lanc.
    db().execBatch(db().dialect().expand(QStringLiteral(
        "CREATE TABLE T_Conta (Codigo VARCHAR(15), Cliente VARCHAR(15));"
        "CREATE TABLE T_Lanc (id {{IDENTITY}}, conta VARCHAR(15), cli VARCHAR(15));"
        "INSERT INTO T_Conta VALUES ('X', 'C1'), ('X', 'C2');"
        "INSERT INTO T_Lanc (conta, cli) VALUES ('X', 'C1'), ('X', 'C2');"
        "INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho, CampoDono) "
        "VALUES ('T_Conta', 'Codigo', 'T_Lanc', 'conta', 'cli');")));
    core::RegistraServicoTrocaComposto(
        QStringLiteral("SP_Teste_Conta"), [](db::Database& d, const QString& a, const QString& n, const QString& dono) {
            // The transaction covers the master row and the references. If an exception leaves the
            // lambda before commit(), destroying t rolls both back.
            db::Transaction t(d);
            d.exec("UPDATE T_Conta SET Codigo = :n WHERE Codigo = :a AND Cliente = :c", {{"n", n}, {"a", a}, {"c", dono}});
            // Follows the link rows of T_Conta.Codigo, but changes only the child rows whose
            // CampoDono column holds dono.
            core::RenomeiaReferencias(d, "T_Conta", "Codigo", a, n, dono);
            // Thrown after both updates on purpose, so the unchanged state checked later proves a
            // rollback and not merely that nothing had run.
            if (n == "FALHA") throw db::DbError(db::ErrorKind::CheckViolation, {}, "recusado");
            t.commit();
        });
    // Lists the accounts and then their uses, each with its owner in front. Neither order depends
    // on the code, so a rename changes values but not positions.
    const auto contas = [&] {
        QStringList s;
        for (const char* sql : {"SELECT Cliente || ':' || Codigo FROM T_Conta ORDER BY Cliente",
                                "SELECT cli || ':' || conta FROM T_Lanc ORDER BY id"}) {
            auto q = db().query(sql);
            q.exec();
            while (q.next()) s << q.value(0).toString();
        }
        return s.join(' ');
    };
    // Without "D8": no question, no message.
    EXPECT_TRUE(core::TrocaCodigoComposto("sp_teste_conta", "X", "Y", "C1"));
    // Only C1's account and its use went from X to Y. C2 has the same code and keeps it in both
    // tables.
    EXPECT_EQ(contas(), "C1:Y C2:X C1:Y C2:X");
    EXPECT_TRUE(prompts.records().isEmpty());
    // With it, No keeps the other tables as they are and lets the caller go on.
    login("ANA", "D8");
    prompts.answer(ui::Answer::No);
    // A No returns true here, whereas TrocaCodigo returns false for it. The service isn't run, so
    // even T_Conta keeps X for C2.
    EXPECT_TRUE(core::TrocaCodigoComposto("SP_Teste_Conta", "X", "Z", "C2"));
    EXPECT_EQ(contas(), "C1:Y C2:X C1:Y C2:X");
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.lastText(), "Trocar o código  em toda a Base de dados?");
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Warning);
    // A failing service changes nothing and stops the caller.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    EXPECT_FALSE(core::TrocaCodigoComposto("SP_Teste_Conta", "X", "FALHA", "C2"));
    EXPECT_EQ(contas(), "C1:Y C2:X C1:Y C2:X");
    EXPECT_EQ(prompts.lastText(), "Houve um erro ao atualizar os lançamentos ja existentes na base de dados. "
                                  "A operação esta sendo cancelada");
    prompts.clear();
    // A name without a service gives false, so the caller stops, unlike after a No.
    EXPECT_FALSE(core::TrocaCodigoComposto("SP_Nao_Registrado", "X", "Z", "C2"));
    EXPECT_EQ(prompts.lastText(), "Esta função não está disponível nesta versão do Lavrix.");
}

// Calls RenomeiaCodigoRegistro directly, so the DbError reaches the test instead of becoming a
// message. The second name begins with a real table and must be refused, not skipped like a table
// that doesn't exist.
TEST_P(TrocaCodigoTest, ListedNamesAreCheckedBeforeAnyChange)
{
    const QString antes = estado();
    for (const auto& [tabela, campo] : {std::pair{"T_Item", "nao_existe"}, {"T_Item; DROP TABLE T_Reg", "reg"}}) {
        // Keeps only the two good links of the fixture. That clears the bad row of the previous
        // pass, so each pass has exactly one bad name to refuse.
        db().exec("DELETE FROM Rirod_LinksRel WHERE TabelaMestre = 'T_Reg' AND NOT ((TabelaFilha = 'T_Uso' AND "
                  "CampoFilho = 'cod') OR (TabelaFilha = 'T_Item' AND CampoFilho = 'reg'))");
        lista(tabela, campo);
        EXPECT_THROW(core::RenomeiaCodigoRegistro(db(), "T_Reg", "Codigo", "A1", "C3", 1), db::DbError) << tabela;
        EXPECT_EQ(estado(), antes) << tabela;
    }
    EXPECT_TRUE(db().tableExists("T_Reg"));
}

TEST_P(TrocaCodigoTest, AnUnknownRenameIsNotAvailable)
{
    EXPECT_FALSE(core::TrocaCodigo(QStringLiteral("SP_Nao_Registrado"), QStringLiteral("A1"), QStringLiteral("C3"), true));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Esta função não está disponível nesta versão do Lavrix."));
}

// Covers the path behind a registry screen's button: read the code, check it, ask, then rename. A
// refused code ends before the question and gives nullopt.
TEST_P(TrocaCodigoTest, ScreenButtonTrimsTheTypedCodeAndRefusesBeforeAsking)
{
    const core::TrocaCodigoTela tela{.tabela = QStringLiteral("T_Reg"), .procedimento = QStringLiteral("SP_Teste_Troca"),
                                     .tamanho = 4, .duplicadoSemCaixa = true, .confirmaNao = true};
    const QString antes = estado();
    struct Recusa {
        // Empty when the input was cancelled. Cancelling and typing only blanks both end without a
        // message.
        std::optional<QString> digitado;
        const char* aviso; // the last message, or null for none
    };
    const Recusa recusas[] = {
        {std::nullopt, nullptr},
        {QStringLiteral("   "), nullptr},
        {QStringLiteral("C3   "), "O tamanho máximo do código é de 4 caracteres!"},
        {QStringLiteral(" b2"), "Código já cadastrado!"},
    };
    // The length is counted with the blanks typed: "C3   " has 5 characters and is refused at a
    // limit of 4, while " C3 " below has 4 and passes. " b2" is trimmed first and then matches B2
    // without regard to case.
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.digitado.value_or(QStringLiteral("<cancelado>")).toStdString());
        prompts.clear();
        prompts.answerInput(r.digitado);
        EXPECT_EQ(core::TrocaCodigoCadastro(db(), tela, QStringLiteral("A1")), std::nullopt);
        // The input box is a record too, so a silent refusal leaves one and a refusal with a
        // message leaves two.
        EXPECT_EQ(prompts.records().size(), r.aviso ? 2 : 1);
        if (r.aviso) EXPECT_EQ(prompts.lastText(), QString::fromUtf8(r.aviso));
    }
    EXPECT_EQ(estado(), antes);

    prompts.clear();
    prompts.answerInput(QStringLiteral(" C3 ")).answer(ui::Answer::Yes);
    EXPECT_EQ(core::TrocaCodigoCadastro(db(), tela, QStringLiteral("A1")), QStringLiteral("C3"));
    ASSERT_GE(prompts.records().size(), 2);
    // Record 0 is the input box and record 1 the question. ANA has no "D8" here, so this path asks
    // even where TrocaCodigo would not. The two blanks before A1 belong to the expected text.
    EXPECT_EQ(prompts.records()[1].text, QStringLiteral("Deseja realmente trocar o código de  A1 para C3"));
    EXPECT_EQ(estado(), QStringLiteral("B2 C3 | C3 B2 C3 | C3/A1 |"));
}

TEST_P(TrocaCodigoTest, ScreenButtonReportsAFailedRenameAndKeepsEverything)
{
    // The service always throws, which stands for any database error during the rename. The button
    // must turn it into a message and nullopt, not let it reach the screen.
    core::RegistraServicoTroca(QStringLiteral("SP_Teste_Falha"), [](db::Database&, const QString&, const QString&, int) {
        throw db::DbError(db::ErrorKind::Other, {}, QStringLiteral("falhou"));
    });
    const QString antes = estado();
    prompts.answerInput(QStringLiteral("C3")).answer(ui::Answer::Yes);
    EXPECT_EQ(core::TrocaCodigoCadastro(db(), {QStringLiteral("T_Reg"), QStringLiteral("SP_Teste_Falha"), 15},
                                        QStringLiteral("A1")),
              std::nullopt);
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Erro ao trocar código.")));
    EXPECT_EQ(estado(), antes);
}

LAVRIX_INSTANTIATE_DB_TEST(TrocaCodigoTest);

} // namespace
