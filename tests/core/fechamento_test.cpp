/*
 * Exercises the checks that refuse an operation dated before a configured block date, together
 * with the message the user then sees. A test stores a block date with setSetting, calls a check,
 * and reads the scripted prompts to learn whether a refusal was reported. The fixture supplies the
 * database and the prompts; the one test without a database creates its own prompts. The checks
 * differ in how they treat a missing date, so they are not interchangeable.
 */
#include "coretest.h"

#include "core/datamodule/fechamento.h"

namespace {

using namespace lavrix;

// Compared with the whole prompt text, so even the blank before the line break has to match.
const QString kMesFechado = "O mês referência que você está realizando esta operação já foi fechado. Impossível "
                            "continuar. \nProcure o Administrador para reabrir o mês para realizar esta operação.";

class ClosedMonthTest : public test::CoreDbTest {};

QDateTime at(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

TEST_P(ClosedMonthTest, FinancialBlockDate)
{
    EXPECT_TRUE(core::VerificaMesFechadoFin(at(1990, 1, 1))); // empty: every date passes
    setSetting("DT_FECHA_FIN", at(2024, 3, 1));
    // The block date itself is open; only earlier moments are refused, down to the last minute of
    // 29 February below.
    EXPECT_TRUE(core::VerificaMesFechadoFin(at(2024, 3, 1, 10, 30)));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_FALSE(core::VerificaMesFechadoFin(at(2024, 2, 29, 23, 59)));
    // Exactly one record shows that the accepted calls before it prompted nothing.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Error);
    EXPECT_EQ(prompts.lastText(), kMesFechado);
    EXPECT_TRUE(core::VerificaMesFechadoFin(QDateTime())); // no date given
}

TEST_P(ClosedMonthTest, ProductionBlockDate)
{
    EXPECT_TRUE(core::VerificaMesFechado(QDateTime())); // zero date, empty block date
    setSetting("Dt_Fecha", at(2024, 3, 1));
    // Once a block date is set, a missing date is refused here, while the financial check above
    // lets it pass.
    EXPECT_FALSE(core::VerificaMesFechado(QDateTime()));
    EXPECT_EQ(prompts.lastText(), kMesFechado);
    EXPECT_TRUE(core::VerificaMesFechado(at(2024, 3, 1)));
    // A block date stored with a time of day refuses that same day.
    setSetting("Dt_Fecha", at(2024, 3, 1, 12));
    // 18:00 is later than 12:00 and is still refused: the entry counts by its day alone, and that
    // midnight lies before noon. The next day passes.
    EXPECT_FALSE(core::VerificaMesFechado(at(2024, 3, 1, 18)));
    EXPECT_TRUE(core::VerificaMesFechado(at(2024, 3, 2)));
}

TEST_P(ClosedMonthTest, RetroactiveEntries)
{
    setSetting("dt_bloq_deb", at(2024, 3, 5));
    EXPECT_TRUE(core::VerificaDataBloqueioDebite(at(2024, 3, 5)));
    EXPECT_FALSE(core::VerificaDataBloqueioDebite(at(2024, 3, 4)));
    EXPECT_EQ(prompts.lastText(), "Impossível cadastrar debite com data retroativa a 05/03/2024.\nProcure o "
                                  "Administrador para alterar a data e, então, realizar esta operação.");
    // dt_bloq_ft is still unset, so even a date in 2000 passes; the block date for debits has no
    // say over time sheets.
    EXPECT_TRUE(core::VerificaDataBloqueioFicha(at(2000, 1, 1)));
    // A block date changed on another workstation counts at once.
    core::datamGer().RefreshSistema();
    secondConnection().exec("UPDATE Rirod_Default_ SET dt_bloq_ft = :d", {{"d", at(2024, 4, 10)}});
    EXPECT_FALSE(core::VerificaDataBloqueioFicha(at(2024, 4, 9)));
    EXPECT_EQ(prompts.lastText(), "Impossível cadastrar ficha com data retroativa a 10/04/2024.\nProcure o "
                                  "Administrador para alterar a data e, então, realizar esta operação.");
}

TEST(ClosedMonth, ContactTheAdministrator)
{
    test::ScriptedPrompts prompts;
    core::ErroContateAdministrador("Tcpr", "13", "Erro ao localizar o codigo do tipolan");
    EXPECT_EQ(prompts.lastText(), "Contate o Administrador do sistema e passe as seguintes informações: Arquivo :Tcpr"
                                  "  Codigo:13 Descrição:Erro ao localizar o codigo do tipolan");
}

LAVRIX_INSTANTIATE_DB_TEST(ClosedMonthTest);

} // namespace
