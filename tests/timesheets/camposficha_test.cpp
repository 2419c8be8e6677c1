// The field rules of an entry: the billable time that follows the worked
// time, the date field under the general retroactive-date block, the
// status captions and the "hh:mm" sums.
#include "timesheets/data/pesquisafichas.h"
#include "timesheets/rules/camposficha.h"

#include <gtest/gtest.h>

using namespace lavrix::timesheets;

namespace {

// Checks the field rules of a time-sheet entry as plain function calls, with no window and no
// database. Tables of cases feed the billable-time and date rules, while the captions and sums are
// compared directly. Worked time is fixed at 01:30 in the first test, so each row shows whether
// the billable time was kept or replaced. An edit with the parameter replaces it when the earlier
// worked time differs: 00:45 before and 01:30 now gives 01:30.
TEST(CamposFichaTest, BillableTimeFollowsTheWorkedTime)
{
    struct Caso {
        const char* nome;
        int tipoF;
        bool inserindo, acesso, editaCobravel;
        const char* cobravel;
        const char* antes;
        const char* esperado;
    } casos[] = {
        {"new, empty billable", 0, true, true, false, "00:00", "", "01:30"},
        {"new, billable typed, user may set it", 0, true, true, false, "00:45", "", "00:45"},
        {"new, billable typed, user may not set it", 0, true, false, false, "00:45", "", "01:30"},
        {"task", 1, true, false, false, "00:00", "", "00:00"},
        {"edit without the parameter", 0, false, false, false, "00:45", "00:45", "00:45"},
        {"edit with the parameter, worked time changed", 0, false, true, true, "00:45", "00:45", "01:30"},
        {"edit with the parameter, worked time as stored", 0, false, true, true, "00:45", "01:30", "00:45"},
    };
    for (const Caso& c : casos) {
        FichaTempo f;
        f.tipoF = c.tipoF;
        f.tempoSimplificado = QStringLiteral("01:30");
        f.tempo = QString::fromLatin1(c.cobravel);
        AjustaHorasCobraveis(f, {c.inserindo, c.acesso, c.editaCobravel, QString::fromLatin1(c.antes)});
        EXPECT_EQ(f.tempo, QString::fromLatin1(c.esperado)) << c.nome;
    }
}

TEST(CamposFichaTest, DateFieldUnderTheRetroactiveBlock)
{
    // The block needs the general flag on, the second argument true and the third false; each
    // later call turns one of these round and loses it.
    ComportamentoFicha ulmo;
    ulmo.bloqueioGeralDataRetroativa = true;
    EXPECT_TRUE(AplicaBloqueioDataFicha(ulmo, true, false));
    EXPECT_FALSE(AplicaBloqueioDataFicha(ulmo, false, false));
    EXPECT_FALSE(AplicaBloqueioDataFicha(ulmo, true, true));
    EXPECT_FALSE(AplicaBloqueioDataFicha(ComportamentoFicha{}, true, false));

    // With two limits the later one decides and is itself closed: 10 March is refused and 11 March
    // accepted, although both lie after 28 February. An invalid date is refused too.
    const BloqueioDataFicha b{true, QDate(2026, 2, 28), QDate(2026, 3, 10)};
    struct Caso {
        QDate data;
        bool editavel;
    } casos[] = {{QDate(2026, 2, 1), false}, {QDate(2026, 3, 10), false}, {QDate(2026, 3, 11), true}, {QDate(), false}};
    for (const Caso& c : casos) EXPECT_EQ(DataFichaEditavel(b, c.data), c.editavel) << c.data.toString().toStdString();
    // An active block without limits closes nothing, and an inactive one ignores the limit it
    // carries.
    EXPECT_TRUE(DataFichaEditavel({true, {}, {}}, QDate(2020, 1, 1)));
    EXPECT_TRUE(DataFichaEditavel({false, QDate(2026, 2, 28), {}}, QDate(2020, 1, 1)));
}

TEST(CamposFichaTest, StatusCaptionsTakeTheFirmsNameForBlocked)
{
    EXPECT_EQ(LegendaStatusFicha(Bloqueado), "Bloqueado");
    EXPECT_EQ(LegendaStatusFicha(Bloqueado, QStringLiteral("Não Faturável")), "Não Faturável");
    // The firm's name replaces the blocked caption alone; another status keeps its own.
    EXPECT_EQ(LegendaStatusFicha(EmCobranca, QStringLiteral("Não Faturável")), "Em Cobrança");
    const auto escolhas = EscolhasStatusPesquisa(QStringLiteral("Não Faturável"));
    ASSERT_EQ(escolhas.size(), 7);
    EXPECT_EQ(escolhas[2], qMakePair(int(Bloqueado), QStringLiteral("Não Faturável")));
    EXPECT_EQ(escolhas[4], qMakePair(int(StatusOkBloqueado), QStringLiteral("Ok para Cobrança + Não Faturável")));
    EXPECT_EQ(escolhas.last(), qMakePair(int(StatusTodos), QStringLiteral("Todos")));
}

TEST(CamposFichaTest, HourSumsPassNinetyNineHours)
{
    EXPECT_EQ(SomaHoras({QStringLiteral("60:30"), QStringLiteral("40:45"), QString()}), "101:15");
    // A zero sum gives an empty text, not "00:00".
    EXPECT_EQ(SomaHoras({QStringLiteral("00:00")}), "");
    // Start and end times count their time of day.
    EXPECT_EQ(SomaHoras({QDateTime(QDate(1899, 12, 30), QTime(9, 15)), QDateTime(QDate(1899, 12, 30), QTime(14, 50))}), "24:05");
}

} // namespace
