// "&Revisar selecionados" on both engines: only the expenses not yet
// revised get the mark and one history line, kept whole.
#include "expenses/rules/revisaodebites.h"
#include "expensesfixture.h"

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

class RevisaoDebitesTest : public test::ExpensesTest {};

TEST_P(RevisaoDebitesTest, MarcaSoOsAindaNaoRevisados)
{
    // A history this long shows whether adding the new line cuts the old text: all 8000 characters
    // must come back, then "\r", then the line.
    const QString longo(8000, QChar(u'h'));
    debite({.numero = 1, .hist = longo});
    debite({.numero = 2, .hist = "revisto"});
    debite({.numero = 3});
    // Expense 2 is already revised, so its history must stay exactly "revisto".
    db().exec("UPDATE Rirod_Debite SET Revisado_DB = 1 WHERE Numero = 2");
    const QDateTime agora(QDate(2026, 4, 2), QTime(10, 0));

    // The answer must be queued before the call, which asks the question itself.
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(RevisaDebitesSelecionados(db(), {1, 2, 3}, "U1", agora), ResultadoRevisaoDebites::Revisados);
    EXPECT_EQ(prompts.lastText(), "Debites revisados com sucesso ! ");
    const QString linha = "Debite Revisado em 02/04/2026 10:00:00 por U1";
    db::Query q = db().select("SELECT Revisado_DB, Hist FROM Rirod_Debite ORDER BY Numero");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.toInt("Revisado_DB"), 1);
    EXPECT_EQ(q.text("Hist"), longo + "\r" + linha);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Hist"), "revisto");
    ASSERT_TRUE(q.next());
    // With no earlier history the line stands alone, without a leading "\r".
    EXPECT_EQ(q.text("Hist"), linha);

    prompts.answer(ui::Answer::Yes);
    // The first pass marked 1 and 3, so now none of the three is left to revise.
    EXPECT_EQ(RevisaDebitesSelecionados(db(), {1, 2, 3}, "U1", agora), ResultadoRevisaoDebites::NenhumRevisado);
    EXPECT_EQ(prompts.lastText(), "Nenhum debite revisado. ");

    prompts.answer(ui::Answer::No);
    // Expense 1 is already revised, yet the result is the refusal, so the answer is weighed before
    // the marks.
    EXPECT_EQ(RevisaDebitesSelecionados(db(), {1}, "U1", agora), ResultadoRevisaoDebites::Desistiu);
    EXPECT_EQ(prompts.records().last().caption, "Revisar");
}

LAVRIX_INSTANTIATE_DB_TEST(RevisaoDebitesTest);

} // namespace
