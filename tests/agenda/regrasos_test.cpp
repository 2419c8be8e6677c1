// The rules a service type gives a new order: warning days and the
// correspondent's due date in working days.
#include "agendafixture.h"
#include "agenda/rules/regrasos.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

// Service types and folders are set up inside each test, because the rows differ from one to the
// next. The tests go from the rules on their own, through whole orders generated with them, to the
// address an order's task e-mail is sent to.
class RegrasOSTest : public test::AgendaDbTest {};

TEST_P(RegrasOSTest, WarningDaysAndDueDate)
{
    // The two types mirror each other: D2 has no warning days but 2 days to comply, D0 has 7
    // warning days and none to comply, so each default is seen apart from the other.
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, aviso_dias_antes, Prazo_Cumprir_Corresp) VALUES "
              "('D2', 'Diligência', 'Ativo', 0, 2), ('D0', 'Cópia', 'Ativo', 7, 0)");
    // A Friday, so that counting working days must step over a weekend.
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

TEST(PrioridadeOS, ZeroToTenOnly)
{
    const struct {
        const char* texto;
        bool aceita;
    } casos[] = {{"0", true}, {"10", true}, {"5", true}, {"11", false}, {"", false}, {"-1", false}, {"1,5", false}};
    // The function returns a message when it refuses and nothing when it accepts, hence the
    // negation. Both ends of 0 to 10 are accepted.
    for (const auto& c : casos) EXPECT_EQ(!VerificaPrioridadeOS(c.texto).has_value(), c.aceita) << c.texto;
    // A text of spaces counts as not filled in and gets that message, not the one for a bad
    // number.
    EXPECT_EQ(VerificaPrioridadeOS(" "), std::optional<QString>(QString::fromUtf8("Prioridade não foi preenchida, favor preenche-la.")));
}

// Generates two back-office orders and one direct order from nearly the same request, then
// compares the rows written, their history, the price and the audit lines.
TEST_P(RegrasOSTest, GenerationToTheBackOfficeOrToACorrespondent)
{
    criaCadastros();
    // The order is given just the folder code. State and town serve to find the price, and the
    // unit is copied to the order.
    db().exec("UPDATE Rirod_Pastas SET UF = 'SP', Comarca = 'Santos', Unidade = 'U1' WHERE Codigo_Comp = 'P1'");
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, aviso_dias_antes, Prazo_Cumprir_Corresp) VALUES "
              "('D2', 'Diligência', 'Ativo', 3, 2)");
    // No town in this row, so it is the price for the whole state and must also apply to Santos.
    db().exec("INSERT INTO Rirod_Corresp_Servico (CS_Advogado, CS_TipoServico, CS_UF, CS_Comarca, CS_Valor) VALUES "
              "('B', 'D2', 'SP', NULL, 120)");
    const QDateTime sexta(QDate(2024, 3, 1), QTime(16, 30));
    PedidoOS bo;
    bo.pasta = "P1";
    bo.backOffice = true;
    bo.solicitante = "O'NEIL";
    bo.nomeSolicitante = "Ana O'Neil";
    bo.dono = "B";
    bo.codMov = "D2";
    bo.obs = "audiência";
    // Two users generating for the same back-office owner each get their own number.
    db::Database outra = secondConnection();
    const int a = GeraOS(db(), bo, "ana", sexta);
    const int b = GeraOS(outra, bo, "bia", sexta);
    EXPECT_NE(a, b);
    // Flattens the row to texts so that one comparison covers it and a failure prints it whole.
    // The positions follow the SELECT list. A NULL Mov is written out to differ from 0, and
    // id_pasta is reduced to a mark because its number is not known in advance.
    const auto linha = [&](int ident) {
        db::Query q = db().select("SELECT Advogado, Advogado_sol, SubStatus, BackOffice, Mov, Aviso_dias, Data_Prazo, id_pasta, "
                                  "Unidade FROM Rirod_Agenda_table WHERE Ident = :i",
                                  {{"i", ident}});
        EXPECT_TRUE(q.next());
        return QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           q.value(4).isNull() ? "NULL" : q.value(4).toString(), q.value(5).toString(),
                           q.value(6).toDateTime().toString("dd/MM hh:mm"), q.value(7).isNull() ? "" : "pasta",
                           q.value(8).toString()};
    };
    // The lawyer stays empty although the request names an owner, the requester is recorded, and
    // SubStatus is 10. The 3 warning days and the date of 05/03, two working days after Friday,
    // come from the service type.
    EXPECT_EQ(linha(a), (QStringList{"", "O'NEIL", "10", "1", "NULL", "3", "05/03 16:30", "pasta", "U1"}));
    const auto historicos = [&](int ident) {
        return db().scalar("SELECT COUNT(*) FROM Rirod_Correspondente_Hist WHERE ident_agenda = :i", {{"i", ident}}).toInt();
    };
    EXPECT_EQ(historicos(a), 1);
    EXPECT_EQ(historicos(b), 1);
    // The history carries the user passed to GeraOS, even for the order made over the second
    // connection.
    EXPECT_EQ(db().scalar("SELECT usuario FROM Rirod_Correspondente_Hist WHERE ident_agenda = :i", {{"i", b}}).toString(), "bia");
    EXPECT_EQ(db().scalar("SELECT descricao FROM Rirod_Correspondente_Hist WHERE ident_agenda = :i", {{"i", a}}).toString(),
              QString::fromUtf8("Diligência criada, enviada para BackOffice, solicitante: Ana O'Neil"));

    // Starts as a copy, so the folder, service type, requester and owner are still those of the
    // back-office order.
    PedidoOS direto = bo;
    direto.backOffice = false;
    direto.correspondente = "B";
    direto.somenteCorrespondentes = true;
    // A start of its own replaces the date counted from the service type, and the 2 warning days
    // below likewise win over the type's 3.
    direto.temInicio = true;
    direto.inicio = QDateTime(QDate(2024, 3, 20), QTime(9, 0));
    direto.avisoDias = 2;
    direto.mov = 77;
    const int c = GeraOS(db(), direto, "ana", sexta);
    // The correspondent becomes the lawyer and SubStatus is 30. The requester is left empty even
    // though the copied request still holds O'NEIL.
    EXPECT_EQ(linha(c), (QStringList{"B", "", "30", "0", "77", "2", "20/03 09:00", "pasta", "U1"}));
    EXPECT_EQ(Currency::fromVariant(db().scalar("SELECT valor_agenda FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", c}})),
              Currency(120));
    // One audit line per order: two for the back office and one direct.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'OS' AND Operacao = 'Gravar'").toInt(), 3);
}

TEST_P(RegrasOSTest, TaskEmailOfOrdersAndDeadlines)
{
    criaCadastros();
    db().exec("UPDATE Rirod_Pastas SET UF = 'SP', Comarca = 'Santos' WHERE Codigo_Comp = 'P1'");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, Correspondente, E_mail) VALUES "
              "('C', 'Corresp', 'Ativo', 1, 'c@escritorio.br'), ('SEM', 'Sem E-mail', 'Ativo', 0, NULL)");
    db().exec("UPDATE Rirod_Advogado SET E_mail = 'bruno@firma.br' WHERE Codigo = 'B'");
    // This address belongs to service D2 alone. The same lawyer under another code has to fall
    // back to the address in his own record.
    db().exec("INSERT INTO Rirod_Corresp_Servico (CS_Advogado, CS_TipoServico, CS_UF, CS_Comarca, CS_Valor, CS_Email) VALUES "
              "('C', 'D2', 'SP', 'Santos', 100, 'santos@corresp.br')");
    // Compared in full, including the bare carriage return between the sentences.
    const QString semEmail = QString::fromUtf8("O campo de e-mail do Advogado não está preenchido.\rPortanto, não será possível gerar o e-mail.");
    // In each case exactly one of email and aviso is filled: either there is an address, or a
    // message says why there is none.
    const struct {
        const char* advogado;
        int eos;
        const char* codMov;
        QString email, aviso;
    } casos[] = {
        {"C", 1, "D2", "santos@corresp.br", {}},      // the service's own address
        {"C", 1, "OUTRO", "c@escritorio.br", {}},     // no service row: the lawyer's
        {"B", 0, "D2", "bruno@firma.br", {}},          // a deadline: its lawyer's
        {"SEM", 0, "D2", {}, semEmail},
        {"NINGUEM", 0, "D2", {}, QString::fromUtf8("Advogado não localizado. Não será possível gerar e-mail.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.advogado);
        const int ident = prazo({{"Pasta", "P1"}, {"Advogado", c.advogado}, {"Ag_EOS", c.eos}, {"CodMov", c.codMov},
                                 {"Data_Prazo", quando(5)}});
        const EmailTarefa e = EmailTarefaPrazo(db(), ident);
        EXPECT_EQ(e.email, c.email);
        EXPECT_EQ(e.aviso, c.aviso);
    }
}

LAVRIX_INSTANTIATE_DB_TEST(RegrasOSTest);

} // namespace
