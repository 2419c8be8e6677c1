// Two users on one deadline: the agenda, opened from its menu, refuses to
// save an entry another user changed after it was read, naming the field
// that changed, and saves the user's change once the entry is read again.
#include "jornada.h"

#include "agenda/screens/tform_agenda.h"
#include "platform/db/query.h"

#include <QCoreApplication>
#include <QDateEdit>

namespace lavrix::test {
namespace {

class ConcurrentDeadline : public Journey {
protected:
    // The agenda from its menu, listing the deadlines up to the end of January.
    agenda::TForm_Agenda* abreAgenda(int prazo)
    {
        runCommand(QStringLiteral("N7PrazoseAgenda1"));
        auto* agenda = screen<agenda::TForm_Agenda>();
        if (!agenda) return nullptr;
        find<QDateEdit>(agenda, QStringLiteral("mkeDtPrazoF"))->setDate(QDate(2027, 1, 31));
        EXPECT_TRUE(click(agenda, QStringLiteral("btnProcurar")));
        EXPECT_TRUE(agenda->listagem()->locate(QStringLiteral("Ident"), prazo));
        return agenda;
    }
    QDateTime prazoGravado(int prazo)
    {
        return scalar(QStringLiteral("SELECT Data_Prazo FROM Rirod_agenda_table WHERE Ident = :i"), {{QStringLiteral("i"), prazo}})
            .toDateTime();
    }
};

TEST_P(ConcurrentDeadline, AnEntryChangedMeanwhileIsRefusedUntilReadAgain)
{
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ADV', 'Ana', 'Ativo')");
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('PRZ', 'Prazo para réplica', 'Ativo')");
    db().exec("INSERT INTO Rirod_Agenda_table (Pasta, Advogado, Advogado_or, Data, Data_Prazo, CodMov, Status, Obs) "
              "VALUES ('P1', 'ADV', 'ADV', :d, :p, 'PRZ', 0, 'Contestar')",
              {{"d", QDateTime(QDate(2027, 1, 4), QTime(9, 0))}, {"p", QDateTime(QDate(2027, 1, 20), QTime(10, 0))}});
    const int prazo = scalar("SELECT MAX(Ident) FROM Rirod_agenda_table").toInt();
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    // The start sequence's deadline check closes the agenda it opened for a
    // login without a lawyer; its menu item comes back once it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    prompts.clear();
    agenda::TForm_Agenda* agenda = abreAgenda(prazo);
    ASSERT_NE(agenda, nullptr);
    expectNoMessages();

    // The user moves the deadline while another user sets its notice days.
    type(agenda, QStringLiteral("DBEdit4"), QStringLiteral("21/01/2027 10:00:00"));
    ASSERT_EQ(agenda->estado(), agenda::TForm_Agenda::Estado::Editando);
    secondConnection().exec("UPDATE Rirod_agenda_table SET Aviso_dias = 3 WHERE Ident = :i", {{"i", prazo}});
    ASSERT_TRUE(click(agenda, QStringLiteral("BTgrava")));
    EXPECT_EQ(agenda->estado(), agenda::TForm_Agenda::Estado::Editando);
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Este Prazo já foi alterado por outro usuário")))
        << prompts.lastText().toStdString();
    EXPECT_TRUE(prompts.lastText().endsWith(QStringLiteral("Campo alterado: Avisar Antes (dias):")))
        << prompts.lastText().toStdString();
    EXPECT_EQ(prazoGravado(prazo), QDateTime(QDate(2027, 1, 20), QTime(10, 0)));

    // Cancelled and read again, the same change is saved.
    ASSERT_TRUE(click(agenda, QStringLiteral("BTcancel")));
    closeScreens();
    prompts.clear();
    agenda = abreAgenda(prazo);
    ASSERT_NE(agenda, nullptr);
    type(agenda, QStringLiteral("DBEdit4"), QStringLiteral("21/01/2027 10:00:00"));
    ASSERT_TRUE(click(agenda, QStringLiteral("BTgrava")));
    expectNoMessages();
    EXPECT_EQ(prazoGravado(prazo), QDateTime(QDate(2027, 1, 21), QTime(10, 0)));
    EXPECT_EQ(scalar("SELECT Aviso_dias FROM Rirod_agenda_table WHERE Ident = :i", {{"i", prazo}}).toInt(), 3);
    closeScreens();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(ConcurrentDeadline);

} // namespace lavrix::test
