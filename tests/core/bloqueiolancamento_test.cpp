// Entries under contracts out of force, inactive folders and closed
// processes, by the firm's blocking mode; the contract's folder limit.
#include "core/routines/bloqueiolancamento.h"
#include "coretest.h"

#include <gtest/gtest.h>
#include <optional>

using namespace lavrix;

namespace {

// Sets up one contract or folder for each situation the blocking rules tell apart. Tests choose
// the firm's mode through modos() and add folders through pasta().
class BloqueioLancamentoTest : public test::CoreDbTest {
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this line the inserts would run with no usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        // 10 closed, 11 in force, 12 the client's master contract rescinded,
        // 13 another client's master contract in force.
        db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Master) VALUES "
                  "(10, 'C1', 3, 0), (11, 'C1', 1, 0), (12, 'C2', 4, 1), (13, 'C3', 1, 1), (14, 'C3', 2, 0)");
        pasta("P-INAT", "Inativa", "Ativo");
        pasta("P-ENC", "Ativa", "Encerrado");
        pasta("P-OK", "Ativa", "Ativo");
    }
    // The one code fills Codigo_Comp, Codigo and Numero. An empty contract is stored as NULL, so
    // the folder belongs to no contract.
    void pasta(const QString& codigo, const QString& status, const QString& statusPrc, const QString& contrato = {})
    {
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Status, StatusPrc, Contrato) "
                  "VALUES (:c, :c, :c, :s, :p, :k)",
                  {{"c", codigo}, {"s", status}, {"p", statusPrc}, {"k", contrato.isEmpty() ? QVariant() : contrato}});
    }
    // Gives all three kinds of blocking the same mode. The old rows are deleted first, so a case
    // does not inherit the mode of the one before.
    void modos(int modo)
    {
        db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro LIKE 'BloqueiaLanc%'");
        for (const char* s : {"BloqueiaLancContrato", "BloqueiaLancPastaInativa", "BloqueiaLancProcessoEnc"})
            db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroInt) VALUES (:s, :i)", {{"s", s}, {"i", modo}});
    }
};

// Mode 1 asks and follows the answer, mode 2 refuses with an error, and modes 0 and 3 let the
// entry pass in silence. The kind is matched without regard to case, and an unknown kind such as
// "debite" passes. Without a number the client's master contract decides: C3 passes through
// contract 13 although its contract 14 would be refused. A number that does not exist, 99, passes
// too.
TEST_P(BloqueioLancamentoTest, EachKindByMode)
{
    const QString contrato = "Atenção, o contrato do lançamento não está em vigência.";
    const QString inativa = "Atenção, a pasta do lançamento está inativa.";
    const QString encerrado = "Atenção, a pasta do lançamento está com processo encerrado.";
    const QString continuar = "\nDeseja continuar ?";
    const struct {
        const char* tipo;
        const char* numero;
        const char* cliente;
        int modo;
        // Set only in the rows where a question is expected; the others must finish without
        // needing an answer.
        std::optional<ui::Answer> resposta;
        bool passa;
        ui::PromptKind kind; // of the one message, when any
        QString titulo;
        QString texto; // empty: nothing shown
    } casos[] = {
        {"contrato", "10", "", 1, ui::Answer::Yes, true, ui::PromptKind::Warning, "Contrato", contrato + continuar},
        {"Contrato", "10", "", 1, ui::Answer::No, false, ui::PromptKind::Warning, "Contrato", contrato + continuar},
        {"contrato", "10", "", 2, {}, false, ui::PromptKind::Error, {}, contrato},
        {"contrato", "11", "C1", 2, {}, true, {}, {}, {}},
        {"contrato", "14", "", 2, {}, false, ui::PromptKind::Error, {}, contrato},
        {"contrato", "", "C2", 2, {}, false, ui::PromptKind::Error, {}, contrato},
        {"contrato", "", "C3", 2, {}, true, {}, {}, {}},
        {"contrato", "99", "", 2, {}, true, {}, {}, {}},
        {"contrato", "10", "", 0, {}, true, {}, {}, {}},
        {"contrato", "10", "", 3, {}, true, {}, {}, {}},
        {"pastas", "P-INAT", "", 1, ui::Answer::Yes, true, ui::PromptKind::Warning, "Pasta", inativa + continuar},
        {"PASTAS", "P-INAT", "", 1, ui::Answer::No, false, ui::PromptKind::Warning, "Pasta", inativa + continuar},
        {"pastas", "P-INAT", "", 2, {}, false, ui::PromptKind::Error, {}, inativa},
        {"pastas", "P-ENC", "", 2, {}, true, {}, {}, {}},
        {"processo", "P-ENC", "", 1, ui::Answer::Yes, true, ui::PromptKind::Warning, "Pasta", encerrado + continuar},
        {"processo", "P-ENC", "", 1, ui::Answer::No, false, ui::PromptKind::Warning, "Pasta", encerrado + continuar},
        {"processo", "P-ENC", "", 2, {}, false, ui::PromptKind::Error, {}, encerrado},
        {"processo", "P-OK", "", 2, {}, true, {}, {}, {}},
        {"debite", "P-INAT", "", 2, {}, true, {}, {}, {}},
    };
    for (const auto& c : casos) {
        modos(c.modo);
        prompts.clear();
        // The answer has to be queued before the call, which asks its question while it runs.
        if (c.resposta) prompts.answer(*c.resposta);
        const std::string rotulo = std::string(c.tipo) + " " + c.numero + "/" + c.cliente + " modo " + std::to_string(c.modo);
        EXPECT_EQ(core::VerificaBloqueioLancamento(c.tipo, c.numero, c.cliente), c.passa) << rotulo;
        if (c.texto.isEmpty()) {
            EXPECT_TRUE(prompts.records().isEmpty()) << rotulo;
            continue;
        }
        // Stops the whole test, not just this case, since the lines below index the first record.
        ASSERT_EQ(prompts.records().size(), 1) << rotulo;
        EXPECT_EQ(prompts.records()[0].kind, c.kind) << rotulo;
        EXPECT_EQ(prompts.records()[0].text, c.texto) << rotulo;
        // Only the questions of mode 1 carry a title in the table, so the caption and the Yes and
        // No buttons are checked for those alone.
        if (!c.titulo.isEmpty()) {
            EXPECT_EQ(prompts.records()[0].caption, c.titulo) << rotulo;
            EXPECT_EQ(prompts.records()[0].buttons, ui::Buttons::YesNo) << rotulo;
        }
    }
}

TEST_P(BloqueioLancamentoTest, AQueryErrorIsReportedAndRefuses)
{
    modos(1);
    // Renaming the column makes the folder query fail on an otherwise working database.
    // VerificaBloqueioLancamento turns that into an error prompt and a refusal, while
    // bloqueiaLancamento lets the DbError through to its caller.
    db().exec("ALTER TABLE Rirod_Pastas RENAME COLUMN StatusPrc TO StatusPrc_Antigo");
    EXPECT_FALSE(core::VerificaBloqueioLancamento("processo", "P-ENC"));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Error);
    EXPECT_THROW(core::bloqueiaLancamento(db(), "processo", "P-ENC"), db::DbError);
}

// The limit is reached when the active folders equal it, before one more is added. Contract 20
// allows 3: A1 and A2 count and the inactive A3 does not, so there is room until A4 makes it 3 of
// 3.
TEST_P(BloqueioLancamentoTest, FolderLimitOfAContract)
{
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, NumLimitePastas, EmailAlerta1, EmailAlerta2) VALUES "
              "(20, 'C1', 3, 'ana@firma.com.br', ''), (21, 'C1', 0, 'x@firma.com.br', NULL), "
              "(22, 'C1', 1, 'a@firma.com.br', 'b@firma.com.br')");
    pasta("A1", "Ativa", "", "20");
    pasta("A2", "Ativa", "", "20");
    pasta("A3", "Inativa", "", "20");
    pasta("B1", "Ativa", "", "21");
    pasta("D1", "Ativa", "", "22");
    const auto limite = [&](const char* contrato, const char* pergunta, const QString& atual = {}) {
        return core::VerificaLimitePastasContrato(db(), contrato, pergunta, atual);
    };
    EXPECT_EQ(limite("20", "LimitePastas"), ""); // 2 active of 3
    pasta("A4", "Ativa", "", "20");
    EXPECT_EQ(limite("20", "LimitePastas"), "LimiteAtingido");
    // The second address is empty and leaves no trailing separator; with both filled, as in
    // contract 22, they are joined by a semicolon.
    EXPECT_EQ(limite("20", "EmailAlerta"), "ana@firma.com.br");
    EXPECT_EQ(limite("20", "Outra"), "");
    // Leaving A4 out brings the count back to 2 of 3. Otherwise saving a folder that is already
    // under a full contract would be refused.
    EXPECT_EQ(limite("20", "LimitePastas", "A4"), ""); // the folder being saved is not counted
    // A limit of 0 means unlimited, so the active folder B1 does not reach it.
    EXPECT_EQ(limite("21", "LimitePastas"), "");       // no limit
    EXPECT_EQ(limite("22", "EmailAlerta"), "a@firma.com.br;b@firma.com.br");
    EXPECT_EQ(limite("99", "LimitePastas"), "");
    EXPECT_EQ(limite("", "LimitePastas"), "");
}

LAVRIX_INSTANTIATE_DB_TEST(BloqueioLancamentoTest);

} // namespace
