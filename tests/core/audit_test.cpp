/*
 * Checks the audit writers against real tables: operation rows, rows kept together for a run,
 * password events, and field changes with their old and new values. GravaSeg goes through the
 * TAudit module when it is open and falls back with a log line when it is not, while
 * GravaSegNaConexao takes the connection and the user from its caller. Inside an
 * AuditoriaDaExecucao both keep their rows until grava() or a row with a message writes them. Most
 * checks read the tables back in the order of their identity column. The workstation and text
 * conversion tests need no database.
 */
#include "coretest.h"

#include "core/audit/audit.h"
#include "core/audit/fieldaudit.h"
#include "platform/db/query.h"

#include <QRegularExpression>
#include <tuple>
#include <vector>

namespace {

using namespace lavrix;

class AuditTest : public test::CoreDbTest {
protected:
    // Returns the query already standing on the newest row, found by the highest id_audit. EXPECT
    // is used because ASSERT cannot leave a function that returns a value.
    db::Query lastAudit()
    {
        auto q = db().query("SELECT usuario, hora, Arquivo, Operacao, par1, par2, par5, Cliente, valor FROM Rirod_AUDIT "
                            "ORDER BY id_audit DESC");
        q.exec();
        EXPECT_TRUE(q.next());
        return q;
    }
    int audits() { return db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT").toInt(); }
    // Creates the table only where the schema lacks it. The identity column comes from the
    // dialect, and SA_Id later gives the order in which the events were written.
    void ensurePasswordEvents()
    {
        if (!db().tableExists("Rirod_SenhaAuditoria"))
            db().exec("CREATE TABLE Rirod_SenhaAuditoria (SA_Id " + db().dialect().identityColumn() + ", IdUsuario INTEGER, "
                      "DescEvento VARCHAR(255), STE_Id INTEGER, IPOrigem VARCHAR(50))");
    }
};

TEST_P(AuditTest, RowThroughTheOpenModuleWithServerTime)
{
    login("ana", "D8");
    core::datamGer().Abre();
    // The window is taken from the server's clock, so a client clock that is off does not matter.
    // The two seconds subtracted absorb rounding of the stored time.
    const QDateTime antes = db().scalar("SELECT " + db().dialect().now()).toDateTime().addSecs(-2);
    core::GravaSeg("TCpr", "Inserir", "CPR", "123", "CLI01", *Currency::parse(u"1500.2575"));
    auto q = lastAudit();
    EXPECT_EQ(q.text("usuario"), "ana");
    EXPECT_EQ(q.text("Arquivo"), "TCpr");
    EXPECT_EQ(q.text("Operacao"), "Inserir");
    EXPECT_EQ(q.text("par1"), "CPR");
    EXPECT_EQ(q.text("par2"), "123");
    EXPECT_EQ(q.text("Cliente"), "CLI01");
    // All four decimals must survive: 1500.2575 may not come back as 1500.26.
    EXPECT_EQ(q.money("valor"), *Currency::parse(u"1500.2575"));
    EXPECT_GE(q.dateTime("hora"), antes);
    EXPECT_LE(q.dateTime("hora"), antes.addSecs(60));
    // An empty log shows that the row went through the open module and not through the fallback.
    EXPECT_TRUE(logLines.isEmpty());
    // The module's audit rows of today hold it.
    auto* cached = core::datamGer().lookup("TAudit");
    ASSERT_EQ(cached->recordCount(), 1);
    EXPECT_EQ(cached->valueAt(0, "Operacao").toString(), "Inserir");
}

// Abre() is not called here, so TAudit starts closed. The row must still arrive whole, with its 30
// character par1 and its amount, at the cost of one log line, and TAudit ends up open holding that
// row.
TEST_P(AuditTest, ClosedModuleFallsBackKeepingTheAmount)
{
    login("ana", "D8");
    const QString longo = QString(30, u'x');
    core::GravaSeg("TContas", "Alterar", longo, "", "", *Currency::parse(u"99.5"));
    auto q = lastAudit();
    EXPECT_EQ(q.money("valor"), *Currency::parse(u"99.5"));
    EXPECT_EQ(q.text("par1"), longo);
    ASSERT_EQ(logLines.size(), 1);
    EXPECT_TRUE(logLines[0].startsWith("[Geral.GravaSeg] Erro ao gravar segurança : "));
    EXPECT_TRUE(core::datamGer().lookup("TAudit")->isActive());
    EXPECT_EQ(core::datamGer().lookup("TAudit")->recordCount(), 1);
}

// With the table gone GravaSeg has no way left to write and throws, while GravaSegPar5 swallows
// the same failure. The two calls together leave two log lines.
TEST_P(AuditTest, DirectInsertErrorReachesTheCaller)
{
    login("ana", "D8");
    db().exec("DROP TABLE Rirod_AUDIT");
    EXPECT_THROW(core::GravaSeg("TCpr", "Inserir", "", "", "", 0), db::DbError);
    // The message writer never raises.
    EXPECT_NO_THROW(core::GravaSegPar5("TCpr", "Inserir", "", "", "mensagem", "", {}));
    EXPECT_EQ(logLines.size(), 2);
}

// The message goes to par5, which must take 600 characters without cutting them.
TEST_P(AuditTest, MessageRow)
{
    login("ana", "D8");
    core::GravaSegPar5("TEmail", "Enviar", "a", "b", QString(600, u'm'), "C1", Currency(3));
    auto q = lastAudit();
    EXPECT_EQ(q.text("par5"), QString(600, u'm'));
    EXPECT_EQ(q.money("valor"), Currency(3));
}

TEST_P(AuditTest, RowOnTheConnectionForTheUserNamedWithOrWithoutMessage)
{
    login("ana", "D8");
    {
        // The transaction is destroyed without a commit, which rolls back both rows; the count of
        // 0 below proves that the writer used this connection and did not commit by itself.
        db::Transaction t(db());
        core::GravaSegNaConexao(db(), "importador", "ImportPub", "Ignorar", "Clones", "Pai:1", "", Currency(2), QString());
        core::GravaSegNaConexao(db(), "importador", "TTipoP", "Apagar", "X", "", "");
        // Not committed: the rows go with the caller's work.
    }
    EXPECT_EQ(audits(), 0);
    core::GravaSegNaConexao(db(), "importador", "ImportPub", "Ignorar", "Clones", "Pai:1", "C1", Currency(2), "texto");
    auto q = lastAudit();
    // The name passed in wins over the logged in user, who is ana.
    EXPECT_EQ(q.text("usuario"), "importador");
    EXPECT_EQ(q.text("par5"), "texto");
    EXPECT_EQ(q.text("Cliente"), "C1");
    EXPECT_EQ(q.money("valor"), Currency(2));
    core::GravaSegNaConexao(db(), "importador", "TTipoP", "Apagar", "X", "", "");
    // Without a message par5 is NULL, not an empty string, so readers can tell the two kinds of
    // row apart.
    EXPECT_TRUE(lastAudit().value("par5").isNull());
}

// Follows rows 1 to 7, named by par2, through a run. Row 2 falls with its Trecho, rows 1 and 3
// wait for row 4, row 5 is written by grava(), row 6 is lost with an unwritten run, and row 7 is
// written alone.
TEST_P(AuditTest, ARunsRowsAreWrittenTogetherInOrderAndARolledBackRecordTakesItsOwn)
{
    login("ana", "D8");
    {
        core::AuditoriaDaExecucao execucao(db());
        core::GravaSeg("TCpr", "Alterar", "COM", "1", "C1", Currency(1));
        {
            // A Trecho that ends without confirma() drops the rows kept since it began, whichever
            // of the two writers made them.
            core::AuditoriaDaExecucao::Trecho registro(db()); // rolled back: never confirmed
            core::GravaSegNaConexao(db(), "importador", "TBaixa", "Inserir", "CPR", "2", "C2", Currency(2));
            core::GravaSeg("TCpr", "Gravar", "COM", "2", "C2", Currency(2));
        }
        {
            core::AuditoriaDaExecucao::Trecho registro(db());
            core::GravaSegNaConexao(db(), "importador", "TBaixa", "Inserir", "CPR", "3", "C3", Currency(3));
            registro.confirma();
        }
        // Rows 1 and 3 are pending at this point, and the table must still be empty: confirma()
        // keeps a row for the run but does not write it.
        EXPECT_EQ(audits(), 0);
        // A row with a message writes the kept ones before it.
        core::GravaSegNaConexao(db(), "importador", "TBaixa", "ErroBx_Fx", "CPR", "4", "", {}, QString("motivo"));
        // Three rows: the kept 1 and 3, then the message row 4. Flushing first keeps id_audit in
        // the order of the calls.
        EXPECT_EQ(audits(), 3);
        // Has five decimals on purpose: the amount is held with four, so 5.12345 is expected back
        // as 5.1235.
        core::GravaSeg("TCpr", "Gravar", "COM", "5", "C5", *Currency::parse(u"5.12345"));
        // Writes what is still kept, here row 5. Destroying the object without this call discards
        // it.
        execucao.grava();
    }
    auto q = db().query("SELECT usuario, Operacao, par2, par5, Cliente, valor FROM Rirod_AUDIT ORDER BY id_audit");
    q.exec();
    const std::vector<std::tuple<QString, QString, QString, QString, Currency>> esperadas = {
        {"ana", "Alterar", "1", "C1", Currency(1)},
        {"importador", "Inserir", "3", "C3", Currency(3)},
        {"importador", "ErroBx_Fx", "4", "", Currency()},
        {"ana", "Gravar", "5", "C5", *Currency::parse(u"5.1235")}};
    for (const auto& [usuario, operacao, par2, cliente, valor] : esperadas) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text("usuario"), usuario);
        EXPECT_EQ(q.text("Operacao"), operacao);
        EXPECT_EQ(q.text("par2"), par2);
        EXPECT_EQ(q.text("Cliente"), cliente);
        EXPECT_EQ(q.money("valor"), valor);
        EXPECT_EQ(q.value("par5").isNull(), operacao != "ErroBx_Fx");
    }
    EXPECT_FALSE(q.next());
    // Written together or alone, each row holds the server's time as the
    // single insert gives it (on SQLite, the text its trigger writes).
    const QDateTime agora = db().scalar("SELECT " + db().dialect().now()).toDateTime();
    // Both time columns are read twice, as date values for the comparison with the server's clock
    // and as text for the exact form stored on SQLite.
    auto horas = db().query("SELECT HoraServidor, CAST(HoraServidor AS VARCHAR(40)) AS texto, hora, "
                            "CAST(hora AS VARCHAR(40)) AS textoHora FROM Rirod_AUDIT ORDER BY id_audit");
    horas.exec();
    int linhas = 0;
    while (horas.next()) {
        ++linhas;
        for (const char* coluna : {"HoraServidor", "hora"}) {
            EXPECT_FALSE(horas.isNull(coluna)) << linhas << coluna;
            EXPECT_LE(std::abs(horas.dateTime(coluna).secsTo(agora)), 60) << linhas << coluna;
        }
        // On SQLite the stored form is plain text, so rows written together must have the same
        // layout as single ones, milliseconds included, such as "2024-03-05 08:07:06.123".
        if (db().engine() == db::Engine::SQLite)
            for (const char* texto : {"texto", "textoHora"})
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"))
                                .match(horas.text(texto))
                                .hasMatch())
                    << horas.text(texto).toStdString();
    }
    EXPECT_EQ(linhas, 4);
    {
        core::AuditoriaDaExecucao execucao(db());
        core::GravaSeg("TCpr", "Alterar", "COM", "6", "C6", Currency(6));
    } // never written: a cancelled run
    core::GravaSeg("TCpr", "Alterar", "COM", "7", "C7", Currency(7));
    // Four rows from the run plus row 7. Row 6 is absent, and row 7 is there at once because no
    // run is open any more.
    EXPECT_EQ(audits(), 5);
}

// Covers how the user of an event is chosen: the logged in user by default, an id given as third
// argument, or a user code. With nobody logged in and no user given, nothing is written.
TEST_P(AuditTest, PasswordEvents)
{
    ensurePasswordEvents();
    db().exec("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('adm', 'Administrador'), ('bia', 'Beatriz')");
    // The ids are generated by the database, so they are read back instead of assumed.
    const int adm = db().scalar("SELECT id_usuario FROM Rirod_Sistema WHERE Codigo = 'adm'").toInt();
    const int bia = db().scalar("SELECT id_usuario FROM Rirod_Sistema WHERE Codigo = 'bia'").toInt();
    auto events = [this] {
        QStringList out;
        auto q = db().query("SELECT IdUsuario, DescEvento, STE_Id FROM Rirod_SenhaAuditoria ORDER BY SA_Id");
        q.exec();
        while (q.next())
            out << QString("%1|%2|%3").arg(q.toInt("IdUsuario")).arg(q.text("DescEvento")).arg(q.toInt("STE_Id"));
        return out;
    };
    core::GravaSenhaAuditoria("Usuário realizou logout no Sistema", 10); // nobody logged in
    EXPECT_TRUE(events().isEmpty());
    login("adm", "D8");
    core::GravaSenhaAuditoria("Usuário realizou logout no Sistema", 10);
    core::GravaSenhaAuditoria("OBRIGAR_USUARIO_TROCAR_SENHA", 7, bia);
    core::GravaSenhaAuditoriaUsuario("Desbloqueio de Usuário Manual. Usuário Desbloqueado pelo:adm", 5, "bia");
    // A code made of blanks counts as no code, and the event goes to the logged in user adm, as
    // the last expected line shows.
    core::GravaSenhaAuditoriaUsuario("Usuário realizou logout no Sistema", 10, "  ");
    EXPECT_EQ(events(), QStringList({QString("%1|Usuário realizou logout no Sistema|10").arg(adm),
                                     QString("%1|OBRIGAR_USUARIO_TROCAR_SENHA|7").arg(bia),
                                     QString("%1|Desbloqueio de Usuário Manual. Usuário Desbloqueado pelo:adm|5").arg(bia),
                                     QString("%1|Usuário realizou logout no Sistema|10").arg(adm)}));
    EXPECT_TRUE(core::UsuarioCadastrado("bia"));
    EXPECT_FALSE(core::UsuarioCadastrado("zé"));
    EXPECT_TRUE(logLines.isEmpty());
}

// CLIENTNAME counts only in a remote session; a console session, a missing client name or a
// missing session name all give "embo". The variables belong to the whole process, so the test
// removes them as it goes.
TEST(WorkstationIdentity, ConsoleAndRemoteSessions)
{
    qputenv("SESSIONNAME", "Console");
    EXPECT_EQ(core::UserSession(), "embo");
    qputenv("SESSIONNAME", "RDP-Tcp#3");
    qputenv("CLIENTNAME", "ESTACAO7");
    EXPECT_EQ(core::UserSession(), "ESTACAO7");
    qunsetenv("CLIENTNAME");
    EXPECT_EQ(core::UserSession(), "embo");
    qunsetenv("SESSIONNAME");
    EXPECT_EQ(core::UserSession(), "embo");
    const QString serial = core::SerialNum("C");
    // The serial depends on the machine running the test, so only its shape is checked: empty, or
    // eight uppercase hexadecimal digits.
    EXPECT_TRUE(serial.isEmpty() || QRegularExpression("^[0-9A-F]{8}$").match(serial).hasMatch()) << serial.toStdString();
    EXPECT_EQ(core::SerialNum("Q"), "");
}

TEST(FieldAuditText, ValueToText)
{
    EXPECT_EQ(core::VariantTextoAuditoria(QVariant(42)), "42");
    // Numbers use a decimal comma whatever the locale of the machine, and 0.1 must not show its
    // binary rounding. Large values turn to exponent form without a plus sign, 1.5e20 giving
    // "1,5E20".
    EXPECT_EQ(core::VariantTextoAuditoria(QVariant(1234.5)), "1234,5");
    EXPECT_EQ(core::VariantTextoAuditoria(QVariant(0.1)), "0,1");
    EXPECT_EQ(core::VariantTextoAuditoria(QVariant(1.5e20)), "1,5E20");
    EXPECT_EQ(core::VariantTextoAuditoria(QVariant(QDateTime(QDate(2024, 3, 5), QTime(8, 7, 6)))),
              "05/03/2024 08:07:06");
    EXPECT_EQ(core::VariantTextoAuditoria(QVariant(true)), "T");
    EXPECT_EQ(core::VariantTextoAuditoria(QVariant(false)), "F");
    EXPECT_EQ(core::VariantTextoAuditoria(QVariant(QString("Ativo"))), "Ativo");
    EXPECT_EQ(core::VariantTextoAuditoria(QVariant()), "");
    // A null that still carries the string type gives the same empty text as an invalid QVariant.
    EXPECT_EQ(core::VariantTextoAuditoria(QVariant(QMetaType::fromType<QString>())), "");
}

// AuditaCampo returns true when it wrote a row and false when old and new values are equal, two
// nulls included. Six calls therefore leave four rows.
TEST_P(AuditTest, FieldAuditRows)
{
    auto rows = [this] {
        QStringList out;
        auto q = db().query("SELECT Tabela, Ident_Registro, Campo, Registro_Antigo, Registro_Atual, Usuario, Operacao "
                            "FROM Rirod_Auditoria ORDER BY id_auditoria");
        q.exec();
        while (q.next()) {
            QStringList r;
            // A NULL column turns into an empty string, so a missing old or new value shows as two
            // bars in a row.
            for (int i = 0; i < 7; ++i) r << q.value(i).toString();
            out << r.join('|');
        }
        return out;
    };
    EXPECT_TRUE(core::AuditaCampo("Ativo", "Inativo", "Rirod_CliFor", "A", "ana", "Status Cliente", "C1"));
    EXPECT_FALSE(core::AuditaCampo("Ativo", "Ativo", "Rirod_CliFor", "A", "ana", "Status Cliente", "C1"));
    EXPECT_FALSE(core::AuditaCampo(QVariant(), QVariant(), "Rirod_CliFor", "A", "ana", "Status Cliente", "C1"));
    EXPECT_TRUE(core::AuditaCampo(QVariant(), "ADV1", "Rirod_CliFor", "I", "ana", "Advogado Responsável", "C2"));
    EXPECT_TRUE(core::AuditaCampo("ADV1", QVariant(), "Rirod_CliFor", "A", "ana", "Advogado Responsável", "C2"));
    EXPECT_TRUE(core::AuditaCampo(false, true, "Rirod_CliFor", "A", "ana", "Orgão Público", "C2"));
    EXPECT_EQ(rows(), QStringList({"Rirod_CliFor|C1|Status Cliente|Ativo|Inativo|ana|A",
                                   "Rirod_CliFor|C2|Advogado Responsável||ADV1|ana|I",
                                   "Rirod_CliFor|C2|Advogado Responsável|ADV1||ana|A",
                                   "Rirod_CliFor|C2|Orgão Público|F|T|ana|A"}));
    // A failed insertion is told and the caller goes on.
    db().exec("DROP TABLE Rirod_Auditoria");
    // Unlike GravaSeg, a failure here reaches the user as a prompt and not the caller as an
    // exception.
    EXPECT_NO_THROW(core::GravaAuditoria("T", "1", "Campo", "a", "b", "ana", "A"));
    EXPECT_TRUE(prompts.lastText().startsWith("Erro ao inserir Auditoria!\nErro: "));
}

LAVRIX_INSTANTIATE_DB_TEST(AuditTest);

} // namespace
