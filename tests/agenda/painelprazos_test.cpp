// The task list's lists on both engines (the lawyer's choices, copies, the
// warning days, the awaiting list) and its flag and minutes rules.
#include "agendafixture.h"
#include "agenda/rules/painelprazos.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

using namespace lavrix;
using agenda::EscolhaPainel;

namespace {

// The fixture turns a panel query into a sorted list of entry numbers, so tests compare which
// entries are listed and not their order.
class PainelPrazosTest : public test::AgendaDbTest {
protected:
    void SetUp() override
    {
        AgendaDbTest::SetUp();
        // A skip or failure in the base SetUp returns from that function alone, so this one must
        // stop by itself before it touches the database.
        if (IsSkipped() || HasFatalFailure()) return;
        criaCadastros();
        // Noon keeps small offsets on the same day: two hours later is 14:00 today whatever the
        // time of the run.
        agora = QDateTime(QDate::currentDate(), QTime(12, 0));
    }
    QList<int> lista(const agenda::ConsultaPainel& c)
    {
        QList<int> out;
        db::Query q = db().select(c.sql, c.params);
        while (q.next()) out << q.value("Ident").toInt();
        // Sorting lets the expected lists follow creation order, which relies on entry numbers
        // growing with each insert.
        std::sort(out.begin(), out.end());
        return out;
    }
    // The default lawyer has an apostrophe in the code, so these queries also test quoting. The
    // empty last argument adds no further condition.
    QList<int> prazos(EscolhaPainel e, const QString& adv = "O'NEIL")
    {
        return lista(agenda::ConsultaPrazosPainel(db().dialect(), adv, e, agora, {}));
    }
    QDateTime agora;
};

TEST_P(PainelPrazosTest, ChoicesOwnInsertedAndCopied)
{
    // A past deadline admits the entries by date, leaving ownership, copies and status to decide
    // the result.
    const QDateTime ontem = agora.addDays(-1);
    const int meu = prazo({{"Advogado", "O'NEIL"}, {"Advogado_or", "B"}, {"Data_Prazo", ontem}, {"Status", 0}});
    const int inseri = prazo({{"Advogado", "B"}, {"Advogado_or", "O'NEIL"}, {"Data_Prazo", ontem}, {"Status", 0}});
    const int copiado = prazo({{"Advogado", "B"}, {"Advogado_or", "B"}, {"Data_Prazo", ontem}, {"Status", 0}});
    // The entry belongs to B and was inserted by B, so this copy row is its one tie to O'NEIL.
    db().exec("INSERT INTO Rirod_Copia_Prazo (Ident_Agenda, Advogado) VALUES (:i, 'O''NEIL')", {{"i", copiado}});
    prazo({{"Advogado", "O'NEIL"}, {"Data_Prazo", ontem}, {"Status", 1}});          // complied with
    prazo({{"Advogado", "B"}, {"Advogado_or", "B"}, {"Data_Prazo", ontem}, {"Status", 0}}); // someone else's
    const int confirmar = prazo({{"Advogado", "O'NEIL"}, {"Advogado_or", "B"}, {"Data_Prazo", ontem}, {"Status", 2}});

    EXPECT_EQ(prazos(EscolhaPainel::Todos), (QList<int>{meu, inseri, copiado, confirmar}));
    EXPECT_EQ(prazos(EscolhaPainel::Meus), (QList<int>{meu, copiado, confirmar}));
    // Dono takes what the lawyer inserted for someone else, plus copies; meu and confirmar were
    // inserted by B and stay out.
    EXPECT_EQ(prazos(EscolhaPainel::Dono), (QList<int>{inseri, copiado}));
}

TEST_P(PainelPrazosTest, WarningDaysBringALaterDeadlineIn)
{
    const QDateTime maisTarde = agora.addSecs(2 * 3600);
    // Due at 14:00 today with no warning, it is still absent at noon, so the list compares the
    // time and not just the day.
    const int semAviso = prazo({{"Advogado", "O'NEIL"}, {"Data_Prazo", maisTarde}, {"Aviso_dias", 0}, {"Status", 0}});
    // One warning day moves 14:00 today back to 14:00 yesterday, which is before noon today, so
    // the entry is listed.
    const int umDia = prazo({{"Advogado", "O'NEIL"}, {"Data_Prazo", maisTarde}, {"Aviso_dias", 1}, {"Status", 0}});
    // Nine days ahead less seven warning days is still two days away, so it stays out.
    const int semana = prazo({{"Advogado", "O'NEIL"}, {"Data_Prazo", agora.addDays(9)}, {"Aviso_dias", 7}, {"Status", 0}});
    const int vencido = prazo({{"Advogado", "O'NEIL"}, {"Data_Prazo", agora.addSecs(-60)}, {"Status", 0}});
    Q_UNUSED(semAviso);
    Q_UNUSED(semana);
    EXPECT_EQ(prazos(EscolhaPainel::Todos), (QList<int>{umDia, vencido}));
}

TEST_P(PainelPrazosTest, AwaitingListHoldsWhatTheLawyerInsertedAndMayLeaveFoldersOut)
{
    // Listed although due in five days: the awaiting list goes by inserter and status 2, not by
    // the deadline.
    const int aguarda = prazo({{"Pasta", "P1"}, {"Advogado", "B"}, {"Advogado_or", "O'NEIL"}, {"Data_Prazo", agora.addDays(5)}, {"Status", 2}});
    const int outraPasta = prazo({{"Pasta", "P2"}, {"Advogado", "B"}, {"Advogado_or", "O'NEIL"}, {"Data_Prazo", agora}, {"Status", 2}});
    prazo({{"Pasta", "P1"}, {"Advogado", "B"}, {"Advogado_or", "O'NEIL"}, {"Data_Prazo", agora}, {"Status", 0}});
    // Assigned to O'NEIL but inserted by B, so it is missing from the awaiting list and appears in
    // Meus below.
    const int paraConfirmar = prazo({{"Pasta", "P1"}, {"Advogado", "O'NEIL"}, {"Advogado_or", "B"}, {"Data_Prazo", agora}, {"Status", 2}});
    EXPECT_EQ(lista(agenda::ConsultaRetornosPainel("O'NEIL", {})), (QList<int>{aguarda, outraPasta}));
    // The extra condition uses the alias AG, which the panel queries must keep for their agenda
    // table.
    const db::SqlCondition semP2 = db::SqlCondition("AG.Pasta <> ?", {"P2"});
    EXPECT_EQ(lista(agenda::ConsultaRetornosPainel("O'NEIL", semP2)), QList<int>{aguarda});
    // The client rule keeps deadlines without a client.
    const int livre = prazo({{"Advogado", "O'NEIL"}, {"Data_Prazo", agora.addDays(-1)}, {"Status", 0}});
    prazo({{"Pasta", "P2"}, {"Advogado", "O'NEIL"}, {"Data_Prazo", agora.addDays(-1)}, {"Status", 0}});
    const int doC1 = prazo({{"Pasta", "P1"}, {"Advogado", "O'NEIL"}, {"Data_Prazo", agora.addDays(-1)}, {"Status", 0}});
    const db::SqlCondition soC1 = db::SqlCondition::in("AG.Cliente", {"C1"});
    // The entry of P2 falls to the client condition, while livre passes without a client. aguarda
    // is of P1 too, but it is assigned to B.
    EXPECT_EQ(lista(agenda::ConsultaPrazosPainel(db().dialect(), "O'NEIL", EscolhaPainel::Meus, agora, soC1)),
              (QList<int>{paraConfirmar, livre, doC1}));
}

TEST(PainelPrazosRegras, FlagByStatusAndDay)
{
    const QDate hoje(2024, 3, 10);
    struct Caso {
        int status;
        QDateTime prazo;
        int aviso;
        const char* flag;
    };
    // Status is tested before the date, so a deadline five days past still gives INAT with status
    // 1. For open entries, 12 March less 3 warning days is the 9th, before the 10th, giving ATRA;
    // 13 March less 3 is the 10th itself and gives no flag.
    const Caso casos[] = {
        {1, QDateTime(hoje.addDays(-5), QTime(9, 0)), 0, "INAT"},
        {2, QDateTime(hoje.addDays(5), QTime(9, 0)), 0, "CONF"},
        {0, QDateTime(hoje.addDays(-1), QTime(23, 0)), 0, "**"},
        {0, QDateTime(hoje, QTime(23, 0)), 0, "->"},
        {0, QDateTime(hoje.addDays(2), QTime(9, 0)), 3, "ATRA"},
        {0, QDateTime(hoje.addDays(3), QTime(9, 0)), 3, ""}, // the warning's last day counts strictly
        {0, QDateTime(hoje.addDays(1), QTime(9, 0)), 0, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(agenda::FlagPainel(c.status, c.prazo, c.aviso, hoje), QString::fromUtf8(c.flag))
            << c.status << " " << c.prazo.toString().toStdString();
}

TEST(PainelPrazosRegras, RefreshMinutesAcceptZeroToNinetyNine)
{
    // An optional separates a valid 0 from rejected text. Surrounding spaces are ignored, so " 5 "
    // gives 5, while -1 and 100 fall just outside the range.
    const std::pair<const char*, std::optional<int>> casos[] = {
        {"", std::nullopt}, {"abc", std::nullopt}, {"-1", std::nullopt}, {"100", std::nullopt},
        {"0", 0},          {" 5 ", 5},            {"60", 60},           {"99", 99}};
    for (const auto& [texto, minutos] : casos) EXPECT_EQ(agenda::MinutosRefresh(QString::fromUtf8(texto)), minutos) << texto;
}

// This covers the TEST_P cases; the two rule tests above use plain TEST and need no database.
LAVRIX_INSTANTIATE_DB_TEST(PainelPrazosTest);

} // namespace
