// The rules a service type gives a new order: warning days and the
// correspondent's due date in working days.
#include "agendafixture.h"
#include "agenda/rules/regrasos.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

class RegrasOSTest : public test::AgendaDbTest {};

TEST_P(RegrasOSTest, WarningDaysAndDueDate)
{
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, aviso_dias_antes, Prazo_Cumprir_Corresp) VALUES "
              "('D2', 'Diligência', 'Ativo', 0, 2), ('D0', 'Cópia', 'Ativo', 7, 0)");
    const QDateTime sexta(QDate(2024, 3, 1), QTime(16, 30));
    struct Caso {
        const char* codMov;
        int aviso;
        QDateTime prazo;
    } casos[] = {
        {"D2", 5, QDateTime(QDate(2024, 3, 5), QTime(16, 30))},
        {"D0", 7, sexta},
        {"NENHUM", 5, sexta},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codMov);
        const RegrasOrdem r = RegrasOS(db(), c.codMov, sexta);
        EXPECT_EQ(r.avisoDias, c.aviso);
        EXPECT_EQ(r.prazoCorrespondente, c.prazo);
    }
}

LAVRIX_INSTANTIATE_DB_TEST(RegrasOSTest);

} // namespace
