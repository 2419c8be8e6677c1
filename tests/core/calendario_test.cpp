// The business calendar: working days, mixed days, months, years and
// business hours over fixed 2025-2026 holidays.
#include "core/clock.h"
#include "core/routines/calendario.h"
#include "coretest.h"

#include <gtest/gtest.h>

using namespace lavrix;
using core::Calendario;
using core::TipoDias;

namespace {

// Brazil's fixed national holidays (day, month).
core::Feriados feriadosNacionais()
{
    // The list holds fixed dates only, so movable holidays count as working days: Good Friday,
    // 18/04/2025, is the expected answer of one backward count below.
    core::Feriados f;
    // Only the first element names std::pair; the bare braces after it take that type. The pairs
    // carry no year, so one list serves both 2025 and 2026.
    for (auto [d, m] : {std::pair{1, 1}, {21, 4}, {1, 5}, {7, 9}, {12, 10}, {2, 11}, {15, 11}, {20, 11}, {25, 12}})
        f.adiciona(d, m);
    return f;
}

// The order is year, month, day, the reverse of the day and month given to adiciona. Cases that
// leave out the hour start and end at 10:00, so they also check that counting days keeps the time.
QDateTime em(int a, int m, int d, int h = 10, int min = 0) { return QDateTime(QDate(a, m, d), QTime(h, min)); }

// Picks the method the test's switch calls. Working and mixed days have a separate method for
// counting back, while months and years go back through a negative n.
enum class Conta { Uteis, UteisAnteriores, Mistos, MistosAnteriores, Meses, Anos };

struct CasoDias {
    const char* nome;
    Conta conta;
    QDateTime de;
    int n;
    QDateTime esperado;
};

// Counting n days leaves out the starting day, and n = 0 returns it unchanged even on a Saturday.
// Backwards from Wednesday 23/04 by 2: the 22nd is one, the 21st is a holiday, the weekend is
// skipped, and Friday the 18th is two. Mixed days count weekends on the way but may not end on
// one: 11/03 less 3 reaches Saturday the 8th and falls back to Friday the 7th.
TEST(Calendario, DayCountsBothWays)
{
    const Calendario c(feriadosNacionais());
    const CasoDias casos[] = {
        // Thursday + 2 working days: Friday, then Monday 21/04 is Tiradentes.
        {"uteis sobre feriado", Conta::Uteis, em(2025, 4, 17), 2, em(2025, 4, 22)},
        {"uteis de um sabado", Conta::Uteis, em(2025, 3, 8, 15), 1, em(2025, 3, 10, 15)},
        {"uteis sobre o natal", Conta::Uteis, em(2025, 12, 24), 1, em(2025, 12, 26)},
        {"uteis zero", Conta::Uteis, em(2025, 3, 8), 0, em(2025, 3, 8)},
        {"uteis para tras", Conta::UteisAnteriores, em(2025, 4, 23), 2, em(2025, 4, 18)},
        {"uteis para tras no ano novo", Conta::UteisAnteriores, em(2026, 1, 2), 1, em(2025, 12, 31)},
        // From a Friday, 5 mixed days: the count starts on Monday and ends on Friday.
        {"mistos de uma sexta", Conta::Mistos, em(2025, 3, 7), 5, em(2025, 3, 14)},
        // From a Thursday: Friday, the weekend counts, Monday, Tuesday.
        {"mistos de uma quinta", Conta::Mistos, em(2025, 3, 6), 5, em(2025, 3, 11)},
        {"mistos terminando no domingo", Conta::Mistos, em(2025, 3, 6), 3, em(2025, 3, 10)},
        {"mistos terminando num feriado", Conta::Mistos, em(2025, 11, 17), 3, em(2025, 11, 21)},
        {"mistos zero", Conta::Mistos, em(2025, 3, 8), 0, em(2025, 3, 8)},
        {"mistos para tras um", Conta::MistosAnteriores, em(2025, 3, 10), 1, em(2025, 3, 7)},
        {"mistos para tras terminando no sabado", Conta::MistosAnteriores, em(2025, 3, 11), 3, em(2025, 3, 7)},
        {"meses de 31 de janeiro", Conta::Meses, em(2025, 1, 31), 1, em(2025, 2, 28)},
        {"meses em ano bissexto", Conta::Meses, em(2024, 1, 31), 1, em(2024, 2, 29)},
        {"meses para tras", Conta::Meses, em(2025, 3, 31), -1, em(2025, 2, 28)},
        {"anos de 29 de fevereiro", Conta::Anos, em(2024, 2, 29), 1, em(2025, 2, 28)},
        {"anos para outro bissexto", Conta::Anos, em(2024, 2, 29), 4, em(2028, 2, 29)},
    };
    for (const CasoDias& caso : casos) {
        // Starts as an invalid date, so a Conta value without a case in the switch fails its
        // comparison instead of passing with the previous row's result.
        QDateTime r;
        switch (caso.conta) {
        case Conta::Uteis: r = c.SomaDiasUteis(caso.de, caso.n); break;
        case Conta::UteisAnteriores: r = c.SomaDiasUteisAnteriores(caso.de, caso.n); break;
        case Conta::Mistos: r = c.SomaDiasMistos(caso.de, caso.n); break;
        case Conta::MistosAnteriores: r = c.SomaDiasMistosAnteriores(caso.de, caso.n); break;
        case Conta::Meses: r = c.SomaMeses(caso.de, caso.n); break;
        case Conta::Anos: r = c.SomaAnos(caso.de, caso.n); break;
        }
        EXPECT_EQ(r, caso.esperado) << caso.nome;
    }
}

// When dias is not zero, tipo says how those days are counted, and they are added before horas.
struct CasoHoras {
    const char* nome;
    QDateTime de;
    int horas;
    TipoDias tipo;
    int dias;
    QDateTime esperado;
};

// The window here is the default, 9:00 to 17:00, eight hours a day. From Monday 13:00, 12 hours
// use 4 that day and 8 on Tuesday, ending at 17:00 itself and not at the next opening. From Friday
// 16:00, one mixed day gives Monday 16:00, and two hours then end on Tuesday at 10:00.
TEST(Calendario, BusinessHoursAfterTheDayAllowance)
{
    const Calendario c(feriadosNacionais());
    const CasoHoras casos[] = {
        {"dentro do expediente", em(2025, 3, 10, 9), 8, TipoDias::Nenhum, 0, em(2025, 3, 10, 17)},
        {"antes da abertura", em(2025, 3, 10, 7, 30), 3, TipoDias::Nenhum, 0, em(2025, 3, 10, 12)},
        {"passando do fechamento e do fim de semana", em(2025, 3, 7, 16), 2, TipoDias::Nenhum, 0, em(2025, 3, 10, 10)},
        {"depois do fechamento", em(2025, 3, 10, 18), 1, TipoDias::Nenhum, 0, em(2025, 3, 11, 10)},
        {"num sabado", em(2025, 3, 8, 11), 1, TipoDias::Nenhum, 0, em(2025, 3, 10, 10)},
        {"sobre um feriado", em(2025, 4, 18, 16, 30), 1, TipoDias::Nenhum, 0, em(2025, 4, 22, 9, 30)},
        {"mais de um dia de horas", em(2025, 3, 10, 13), 12, TipoDias::Nenhum, 0, em(2025, 3, 11, 17)},
        // The days first, keeping the time of day, then the hours.
        {"um dia util e uma hora de um sabado", em(2025, 3, 8, 11), 1, TipoDias::Uteis, 1, em(2025, 3, 10, 12)},
        {"um dia misto e duas horas", em(2025, 3, 7, 16), 2, TipoDias::Mistos, 1, em(2025, 3, 11, 10)},
        {"dias sem horas", em(2025, 3, 7, 16), 0, TipoDias::Uteis, 2, em(2025, 3, 11, 16)},
    };
    for (const CasoHoras& caso : casos)
        EXPECT_EQ(c.SomaHorasUteis(caso.de, caso.horas, caso.tipo, caso.dias), caso.esperado) << caso.nome;

    Calendario manha(feriadosNacionais());
    manha.defineExpediente(QTime(8, 0), QTime(12, 0));
    // One hour is left until noon on the 10th; the second runs from 8:00 to 9:00 on the 11th.
    EXPECT_EQ(manha.SomaHorasUteis(em(2025, 3, 10, 11), 2), em(2025, 3, 11, 9));
    manha.defineExpediente(QTime(12, 0), QTime(8, 0)); // refused: the window stays
    EXPECT_EQ(manha.fimExpediente(), QTime(12, 0));
}

// A separate suite name is needed because GoogleTest does not let plain TEST cases and fixture
// cases share one.
class CalendarioDb : public test::CoreDbTest {};

TEST_P(CalendarioDb, ReadsHolidaysWindowAndClock)
{
    // 10 March 2025 is a Monday, so the holiday stands right after the weekend that the hour count
    // below must cross.
    db().exec("INSERT INTO Rirod_Feriados (Dia, Mes, Descricao) VALUES (10, 3, 'Teste')");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr) VALUES ('HoraInicioExpediente', '08:00'), "
              "('HoraFimExpediente', '18:00')");
    const core::ManualClock relogio(em(2025, 3, 7, 17, 30));
    const Calendario c = Calendario::doBanco(db(), relogio);
    EXPECT_EQ(c.inicioExpediente(), QTime(8, 0));
    EXPECT_EQ(c.fimExpediente(), QTime(18, 0));
    // Friday 17:30 + 1 hour: half an hour on Friday, Monday 10/03 is a holiday.
    EXPECT_EQ(c.SomaHorasUteis(c.agora(), 1), em(2025, 3, 11, 8, 30));
}

TEST_P(CalendarioDb, DefaultWindowWithoutParameters)
{
    // With neither parameter row inserted, the window must equal that of a calendar built directly
    // from holidays.
    const Calendario c = Calendario::doBanco(db());
    EXPECT_EQ(c.inicioExpediente(), QTime(9, 0));
    EXPECT_EQ(c.fimExpediente(), QTime(17, 0));
}

// The TEST_P bodies above run only through this instantiation.
LAVRIX_INSTANTIATE_DB_TEST(CalendarioDb);

} // namespace
