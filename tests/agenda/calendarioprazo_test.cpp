// Deadlines carried into calendar programs: the appointments' file read
// back by an independent iCalendar reader, "Minha Agenda" twice (the same
// UID on Yes, a second one on No), "Todos" and the invitations mailed
// through the test SMTP server.
#include "agendatelafixture.h"
#include "emailteste.h"
#include "leitorcalendario.h"
#include "agenda/rules/calendarioprazo.h"
#include "agenda/rules/servicosprazo.h"
#include "agenda/screens/tform_agenda.h"
#include "mail/mailhelpers.h"
#include "mail/temail.h"
#include "support/smtpserver.h"
#include "ui_common/shellopen.h"
#include "platform/text/texthelpers.h"

#include <QJsonArray>
#include <QSaveFile>
#include <gtest/gtest.h>

using namespace lavrix;
using lavrix::agenda::TForm_Agenda;

namespace {

using ::lavrix::text::u;

// Lawyer A (Ana) inserts the deadlines and lawyer B (Bruno) is responsible for them, so a test can
// tell from a name or an address which of the two the code picked.
class CalendarioPrazoTest : public test::AgendaTelaTest {
protected:
    void SetUp() override
    {
        AgendaTelaTest::SetUp();
        // The base SetUp can skip or fail, and a plain return from it does not stop this function.
        // Without this check the inserts below would run against a database that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, E_mail) VALUES ('A', 'Ana Conceição', 'Ativo', "
                  "'ana@lavrix.test'), ('B', 'Bruno', 'Ativo', 'bruno@lavrix.test')");
        db().exec(u("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Ação Têxtil', 'Ação Têxtil SA')"));
        // OutraParte ends in a space. The appointment test expects exactly one space before the
        // dash that follows it, so the value has to be trimmed on its way to the summary.
        db().exec(u("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, NumPrc1, OutraParte, Comarca, UF) "
                    "VALUES ('P1', '1', '1', 'C1', 'Revisão contratual', '0001-11', 'União ', 'São Paulo', 'SP')"));
        // Records each path instead of starting a calendar program. Tests read the file behind the
        // last path, so abertos also counts how many files a click produced.
        ui_common::setAbreArquivoHook([this](const QString& c) {
            abertos << c;
            return true;
        });
    }
    void TearDown() override
    {
        // The hook's lambda holds this, so it must be gone before the fixture object is destroyed.
        ui_common::setAbreArquivoHook(nullptr);
        AgendaTelaTest::TearDown();
    }
    int prazo(const QVariantMap& v) { return agenda::ServicoPrazos(db()).insere(v); }
    // The aviso value goes into Aviso_dias as it is, so a null QVariant (no reminder chosen) and 0
    // stay two distinct inputs.
    int prazoDaPasta(const QVariant& aviso, const QDateTime& quando = QDateTime(QDate(2030, 5, 20), QTime(14, 0)))
    {
        return prazo({{"Pasta", "P1"}, {"Advogado", "B"}, {"Advogado_or", "A"}, {"Data_Prazo", quando}, {"Aviso_dias", aviso},
                      {"Status", 0}, {"Obs", u("Réplica à contestação")}});
    }
    TForm_Agenda* agendaEm(int ident)
    {
        auto* w = show(new TForm_Agenda);
        // EXPECT rather than ASSERT, because ASSERT macros return void and cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(w->IniciaExt({}, {}, {}, {}, ident, 0, -1, 0));
        return w;
    }
    QStringList abertos;
};

TEST_P(CalendarioPrazoTest, AppointmentCarriesTheDeadlineAndItsReminder)
{
    struct Caso {
        QVariant aviso;
        int minutos;
    };
    // A reminder in days becomes minutes: 3 * 1440 = 4320. Zero and null both fall back to 20
    // minutes, so a deadline never goes out without an alarm in these cases.
    const Caso casos[] = {{3, 4320}, {0, 20}, {QVariant(), 20}};
    for (const Caso& c : casos) {
        const int ident = prazoDaPasta(c.aviso);
        const auto p = agenda::LePrazoCalendario(db(), ident);
        ASSERT_TRUE(p);
        QTemporaryDir dir;
        const QString arquivo = dir.filePath("p.ics");
        QSaveFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(agenda::CalendarioCompromissos({{*p, agenda::UidCalendario(ident, "base")}}, {}));
        // QSaveFile writes to a temporary file and puts it under the final name only on commit;
        // before this line the reader would find no p.ics.
        ASSERT_TRUE(f.commit());
        const QJsonObject cal = test::leCalendario(arquivo);
        ASSERT_EQ(cal["items"].toArray().size(), 1) << QJsonDocument(cal).toJson().toStdString();
        const QJsonObject e = cal["items"].toArray().first().toObject();
        EXPECT_EQ(e["kind"].toString(), "VEVENT");
        EXPECT_EQ(e["alarms"].toArray().first().toInt(), c.minutos) << c.aviso.toString().toStdString();
        // The marker with the deadline's number comes before the @ and the second argument of
        // UidCalendario after it.
        EXPECT_EQ(e["uid"].toString(), "Tessar#" + QString::number(ident) + "@base");
        EXPECT_EQ(e["dtstart"].toString(), "2030-05-20T14:00:00");
        // 0.01 * 86400 s = 864 s, which is 14 min 24 s.
        EXPECT_EQ(e["dtend"].toString(), "2030-05-20T14:14:24"); // 0.01 day later
        EXPECT_EQ(e["priority"].toInt(), 1);
        EXPECT_EQ(e["summary"].toString(), u("Bruno - Ação Têxtil X União - 0001-11"));
        // The two slashes stay even though nothing stands before them here; Comarca and UF come
        // from the folder.
        EXPECT_EQ(e["location"].toString(), u("//São Paulo-SP"));
        EXPECT_TRUE(e["description"].toString().contains(u("Observação Prazo: Réplica à contestação"))) << e["description"].toString().toStdString();
        EXPECT_TRUE(e["description"].toString().contains(u("Em: P1 - Revisão contratual - 0001-11")));
    }
}

TEST_P(CalendarioPrazoTest, MyCalendarTwiceKeepsOrSplitsTheEvent)
{
    const int ident = prazoDaPasta(1);
    TForm_Agenda* w = agendaEm(ident);
    // Reads the most recently opened file on every call, so the result changes after each click.
    // It returns an empty string unless the file holds exactly one item, which makes a file with
    // two events fail the checks below.
    const auto uid = [&] {
        const QJsonArray itens = test::leCalendario(abertos.last())["items"].toArray();
        return itens.size() == 1 ? itens.first().toObject()["uid"].toString() : QString();
    };
    click(w, "btnMinhaAgenda");
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(prompts.records().isEmpty()); // first time: nothing to replace
    const QString primeiro = uid();
    ASSERT_FALSE(primeiro.isEmpty());

    // The answer is queued before the click because the question is asked and answered while the
    // click is being handled.
    prompts.answer(ui::Answer::Yes);
    click(w, "btnMinhaAgenda");
    EXPECT_EQ(prompts.lastText(), u("Existem item(s) no calendário já associados a este prazo(Local: Tessar#") +
                                      QString::number(ident) + u("), deseja substituí-lo(s)?"));
    EXPECT_EQ(uid(), primeiro); // imported again: the same event

    prompts.answer(ui::Answer::No);
    click(w, "btnMinhaAgenda");
    EXPECT_EQ(abertos.size(), 3);
    EXPECT_NE(uid(), primeiro); // a second event
    // Rules out the empty string that would satisfy the inequality above. After the number comes a
    // dot, where a first event has the @, so the second event still shows which deadline it
    // belongs to.
    EXPECT_TRUE(uid().startsWith("Tessar#" + QString::number(ident) + "."));
}

TEST_P(CalendarioPrazoTest, AllHoldsEveryListedDeadline)
{
    const int a = prazoDaPasta(0);
    // This deadline has no folder, so the export also has to cope with a row that lacks client,
    // process number and place.
    const int b = prazo({{"Advogado", "B"}, {"Advogado_or", "A"}, {"Data_Prazo", QDateTime(QDate(2030, 6, 1), QTime(9, 0))},
                         {"Status", 0}, {"Obs", u("Audiência")}});
    TForm_Agenda* w = agendaEm(a);
    // The screen was opened on the first deadline alone. The comma-separated numbers set the list
    // to both, and Abre has to run afterwards to load it.
    w->setNumerosCriados(QString::number(a) + "," + QString::number(b));
    w->Abre(false);
    ASSERT_EQ(w->listagem()->recordCount(), 2);
    prompts.answer(ui::Answer::Yes);
    click(w, "btnTodosCalendario");
    ASSERT_EQ(abertos.size(), 1);
    QStringList uids;
    for (const QJsonValue& v : test::leCalendario(abertos.last())["items"].toArray()) uids << v.toObject()["uid"].toString();
    uids.sort();
    QStringList esperados{agenda::MarcadorCalendario(a), agenda::MarcadorCalendario(b)};
    // Cuts each UID at the @, leaving the part that MarcadorCalendario builds from the deadline's
    // number.
    for (QString& x : uids) x = x.section('@', 0, 0);
    esperados.sort();
    EXPECT_EQ(uids, esperados);
    EXPECT_EQ(prompts.lastText(), u("Operação finalizada. Cheque sua agenda para os resultados"));
}

TEST_P(CalendarioPrazoTest, InvitationsReachTheResponsibleLawyer)
{
    test::SmtpTestServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    // The server's port is known only once it runs, so the mail settings are stored after the
    // start and before the screen sends anything.
    mail::gravaConfigEmail(db(), test::configEmailTeste(server.port()));

    const int ident = prazoDaPasta(2);
    TForm_Agenda* w = agendaEm(ident);
    click(w, "btnCompromisso");
    click(w, "btnTarefa");
    mail::resetMailSettings();
    // Both messages must have arrived before raw(0) and raw(1) are read, hence an ASSERT that ends
    // the test otherwise.
    ASSERT_TRUE(server.waitForMessages(2));
    struct Esperado {
        const char* tipo;
        int minutos;
    };
    // Listed in the order of the clicks, since message i is compared with row i. The same two-day
    // reminder gives 2 * 1440 = 2880 minutes on the appointment but 20 on the task.
    const Esperado esperados[] = {{"VEVENT", 2880}, {"VTODO", 20}};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject convite = test::leConviteEmail(server.raw(i));
        // The method appears both on the mail part and inside the calendar text, and the two have
        // to agree for a mail program to treat the message as an invitation.
        EXPECT_EQ(convite["part_method"].toString(), "REQUEST") << QJsonDocument(convite).toJson().toStdString();
        EXPECT_EQ(convite["method"].toString(), "REQUEST");
        const QJsonObject item = convite["items"].toArray().first().toObject();
        EXPECT_EQ(item["kind"].toString(), esperados[i].tipo);
        // Bruno is the deadline's Advogado; Ana, who inserted it, must not be invited.
        EXPECT_EQ(item["attendees"].toArray(), QJsonArray{"mailto:bruno@lavrix.test"});
        EXPECT_EQ(item["organizer"].toString(), "mailto:agenda@lavrix.test");
        EXPECT_EQ(item["alarms"].toArray().first().toInt(), esperados[i].minutos);
        EXPECT_EQ(server.messages().at(i)["to"].toArray(), QJsonArray{"bruno@lavrix.test"});
    }
}

// TEST_P bodies run only through an instantiation, which supplies the database parameter.
LAVRIX_INSTANTIATE_DB_TEST(CalendarioPrazoTest);

} // namespace
