// The contract workflow deadline's due date by kind of term, forward and
// backward (the rules themselves: workflowmovimentacao_test.cpp).
#include "contracts/rules/workflowcontrato.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

TEST(WorkflowContratoPrazo, DueDateByKindOfTerm)
{
    const core::Calendario calendario;
    const QDateTime sexta(QDate(2025, 1, 10), QTime(10, 0));
    struct Caso {
        int tipo, prazo;
        QDateTime de;
        std::optional<QDate> esperado;
    };
    const Caso casos[] = {
        {1, 2, sexta, QDate(2025, 1, 14)},
        {2, 2, sexta, QDate(2025, 1, 12)},
        {3, 1, QDateTime(QDate(2025, 1, 31), QTime(8, 0)), QDate(2025, 3, 2)},
        {4, 1, QDateTime(QDate(2024, 2, 29), QTime(8, 0)), QDate(2025, 2, 28)},
        {5, 1, sexta, calendario.SomaDiasMistos(sexta, 1).date()},
        {9, 1, sexta, std::nullopt},
        {0, 1, sexta, std::nullopt},
    };
    for (const Caso& c : casos) {
        const std::optional<QDateTime> v = vencimentoWorkflow(c.tipo, c.prazo, c.de, calendario);
        EXPECT_EQ(v ? std::optional<QDate>(v->date()) : std::nullopt, c.esperado) << c.tipo;
    }
    // Backward from a Tuesday: two working days give the Friday before.
    const QDateTime terca(QDate(2025, 1, 14), QTime(0, 0));
    EXPECT_EQ(vencimentoWorkflow(1, 2, terca, calendario)->date(), QDate(2025, 1, 16));
    EXPECT_EQ(vencimentoWorkflow(1, 2, terca, calendario, true)->date(), QDate(2025, 1, 10));
    EXPECT_EQ(vencimentoWorkflow(3, 1, terca, calendario, true)->date(), QDate(2024, 12, 15));
    EXPECT_FALSE(vencimentoWorkflow(7, 1, terca, calendario, true));
    // A mixed term lands on a working day.
    EXPECT_TRUE(calendario.diaUtil(vencimentoWorkflow(5, 1, sexta, calendario)->date()));
}

} // namespace
