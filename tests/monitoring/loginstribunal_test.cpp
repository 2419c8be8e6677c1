// The court logins of the monitoring window and the intimations capture
// schedule: the kinds kept apart, one robot login per court, the stored
// password form, the schedule's duplicates and edits, and failures shown.
#include "vigilotest.h"

#include "core/routines/crypt.h"
#include "monitoring/data/loginstribunal.h"
#include "monitoring/rules/gravacaologins.h"

namespace lavrix::test {
namespace {

using namespace monitoring;

// The fixture's login() and pedido() only build values in memory, so each test decides what gets
// stored and through which save. falhaNaInsercao() is the helper that changes the database, and a
// test calls it once the inserts it still needs are done.
class LoginsTribunalTest : public VigiloTest {
protected:
    // The defaults make a login that both saves accept. A change that leaves one default empty
    // would break most of the tests here, since each one spoils a single field of an otherwise
    // complete login.
    LoginTribunal login(const char* tribunal, int tipo, const char* usuario = "ana", const char* senha = "s3nh@!")
    {
        LoginTribunal l;
        l.tribunal = QString::fromLatin1(tribunal);
        l.usuario = QString::fromLatin1(usuario);
        l.senha = QString::fromLatin1(senha);
        l.tipo = tipo;
        // Kind 2 needs a nonzero modalidade, because GravaLoginIntimacao refuses 0. Kind 1 keeps 0
        // and is saved with it.
        l.modalidade = tipo == 2 ? 1 : 0;
        return l;
    }
    // An idHora of 0 asks for a new entry, and any other value edits the hour row with that id.
    // The court and user are fixed because the duplicate message prints them.
    PedidoAgenda pedido(qlonglong idLogin, int dia, const char* hora, qlonglong idHora = 0)
    {
        PedidoAgenda p;
        p.idLogin = idLogin;
        p.tribunal = QStringLiteral("TJSP");
        p.usuario = QStringLiteral("ana");
        p.diaSemana = dia;
        p.hora = QString::fromLatin1(hora);
        p.idHora = idHora;
        return p;
    }
    // From this call on, an INSERT into the login table fails with a known text, while reads and
    // updates still work. The text must stay the same for both engines, as the test looks for it
    // in the error shown.
    void falhaNaInsercao()
    {
        // SQLite holds the failing statement inside the trigger itself. The other engine needs a
        // function first and then the trigger that calls it, hence the batch.
        if (engine() == db::Engine::SQLite)
            db().exec(QStringLiteral("CREATE TRIGGER TR_FalhaLogin BEFORE INSERT ON Rirod_Tribunal_Senha BEGIN SELECT RAISE(ABORT, 'falha forcada'); END"));
        else
            db().execBatch(QStringLiteral("CREATE FUNCTION fn_falha_login() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha forcada'; END $$ "
                                          "LANGUAGE plpgsql; CREATE TRIGGER tr_falha_login BEFORE INSERT ON Rirod_Tribunal_Senha "
                                          "FOR EACH ROW EXECUTE FUNCTION fn_falha_login();"));
    }
};

TEST_P(LoginsTribunalTest, KindsOfOneCourtCoexistAndTheRobotHasOneLoginPerCourt)
{
    // The id returned here is used below to read the stored row and to edit it.
    const SaidaGravacao robo = GravarTribunalSenha(db(), login("TJSP", 1));
    ASSERT_TRUE(robo.gravado) << robo.erro.toStdString();
    ASSERT_TRUE(GravaLoginIntimacao(db(), login("TJSP", 2)).gravado);
    // A lawyer's own login of the court is another screen's row.
    db().exec(QStringLiteral("INSERT INTO Rirod_Tribunal_Senha (tribunal, advogado, usuario, senha) VALUES ('TJSP', 'ADV1', 'x', 'y')"));

    // Another user of the same court is still refused, so a robot login is held unique by court
    // and not by court and user.
    EXPECT_EQ(GravarTribunalSenha(db(), login("TJSP", 1, "bia")).aviso, QStringLiteral("Tribunal já configurado na lista !"));
    // The robot row defaults to kind 1, keeps the scrambled password and comes back in clear.
    EXPECT_EQ(conta(QStringLiteral("SELECT TipoConfiguracao FROM Rirod_Tribunal_Senha WHERE id = :id"), {{QStringLiteral("id"), robo.id}}), 1);
    // The column is read directly because the list functions return the password already decoded.
    // Decoding it with "D" must give back the typed text.
    const QString guardada = scalar(QStringLiteral("SELECT senha FROM Rirod_Tribunal_Senha WHERE id = :id"), {{QStringLiteral("id"), robo.id}}).toString();
    EXPECT_EQ(core::CryptAvancada(QStringLiteral("D"), guardada), QStringLiteral("s3nh@!"));
    // The table holds three rows of TJSP by now. The size is asserted first because the next line
    // indexes the list.
    ASSERT_EQ(ListaLoginsRobo(db()).size(), 1);
    EXPECT_EQ(ListaLoginsRobo(db())[0].senha, QStringLiteral("s3nh@!"));
    EXPECT_EQ(ListaLoginsIntimacao(db()).size(), 1);

    // Editing keeps its court; the index refuses a second robot row however it comes.
    LoginTribunal editado = login("TJSP", 1, "bia", "nova");
    // With an id set, the save updates that row, and the duplicate check does not count the row
    // against itself.
    editado.id = robo.id;
    EXPECT_TRUE(GravarTribunalSenha(db(), editado).gravado);
    EXPECT_EQ(ListaLoginsRobo(db())[0].usuario, QStringLiteral("bia"));
    // This insert goes around GravarTribunalSenha and gives no kind and no lawyer, so the column
    // defaults make it a second robot row of TJSP and the database itself has to throw.
    EXPECT_ANY_THROW(db().exec(QStringLiteral("INSERT INTO Rirod_Tribunal_Senha (tribunal, usuario, senha) VALUES ('TJSP', 'c', 'd')")));
}

TEST_P(LoginsTribunalTest, ChecksAndFailuresOfTheSaves)
{
    // Each case leaves one field empty and the rest filled, so the message can come from that
    // field alone. The flag picks the save, as the two word the same gap differently.
    const struct {
        LoginTribunal login;
        bool robo;
        const char* aviso;
    } casos[] = {
        {login("", 1), true, "Favor selecionar o tribunal !"},
        {login("TJSP", 1, ""), true, "Favor digitar o usuário !"},
        {login("TJSP", 1, "ana", ""), true, "Favor digitar a senha !"},
        {login("", 2), false, "O campo Tribunal não está preenchido."},
        {login("TJSP", 2, ""), false, "O campo Usuário não está preenchido."},
        {login("TJSP", 2, "ana", ""), false, "O campo Senha não está preenchido."},
    };
    for (const auto& c : casos) {
        const SaidaGravacao r = c.robo ? GravarTribunalSenha(db(), c.login) : GravaLoginIntimacao(db(), c.login);
        EXPECT_EQ(r.aviso, QString::fromUtf8(c.aviso));
    }
    // login() would fill the modalidade for kind 2, so it is cleared afterwards.
    LoginTribunal semModalidade = login("TJSP", 2);
    semModalidade.modalidade = 0;
    EXPECT_EQ(GravaLoginIntimacao(db(), semModalidade).aviso, QStringLiteral("O campo Modalidade não está preenchido."));
    LoginTribunal irrecuperavel = login("TJSP", 1);
    // The euro sign does not exist in Latin-1, so the field is set from UTF-8 instead of through
    // login(). The save has to refuse the password with its own message rather than store it.
    irrecuperavel.senha = QString::fromUtf8("senha€");
    EXPECT_EQ(GravarTribunalSenha(db(), irrecuperavel).aviso, MensagemSenhaIrrecuperavel());
    // None of the refused saves above may have left a row. The count comes before the trigger,
    // which would hide a wrong insert.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_Tribunal_Senha")), 0);

    // The logins below pass the field checks, so what stops them is the database.
    falhaNaInsercao();
    // Both kinds go to the same table, so one trigger fails both saves. The exception must not
    // escape: it comes back in erro, with gravado false and the database's text after the fixed
    // opening.
    for (int tipo : {1, 2}) {
        const SaidaGravacao r = tipo == 1 ? GravarTribunalSenha(db(), login("TJRJ", 1)) : GravaLoginIntimacao(db(), login("TJRJ", 2));
        EXPECT_FALSE(r.gravado);
        EXPECT_TRUE(r.erro.startsWith(QStringLiteral("Não foi possível salvar o registro. \nErro encontrado: "))) << r.erro.toStdString();
        EXPECT_TRUE(r.erro.contains(QStringLiteral("falha forcada"))) << r.erro.toStdString();
    }
}

TEST_P(LoginsTribunalTest, TheWeeklySchedule)
{
    // The schedule hangs on this login's id, and the deletion at the end starts from it.
    const qlonglong id = GravaLoginIntimacao(db(), login("TJSP", 2)).id;
    const SaidaGravacao segunda = GravaEntradaAgenda(db(), pedido(id, 2, "08"));
    ASSERT_TRUE(segunda.gravado) << segunda.erro.toStdString();

    // Login, day and hour together make the duplicate. The same hour on day 3 and the hour "09" on
    // day 2 are both accepted below.
    const SaidaGravacao repetida = GravaEntradaAgenda(db(), pedido(id, 2, "08"));
    EXPECT_EQ(repetida.titulo, QStringLiteral("Atenção!!!"));
    // The message shows the values as the user knows them: day 2 as Segunda-Feira and the hour
    // "08" as 08:00.
    EXPECT_EQ(repetida.aviso, QStringLiteral("Tribunal/Usuário/Dia/Hora Execução já cadastrada.\n\n"
                                             "Tribunal     : TJSP\nUsuário      : ana\nDia          : Segunda-Feira\n"
                                             "Hora execução: 08:00"));
    EXPECT_TRUE(GravaEntradaAgenda(db(), pedido(id, 3, "08")).gravado);
    const SaidaGravacao nove = GravaEntradaAgenda(db(), pedido(id, 2, "09"));
    ASSERT_TRUE(nove.gravado);
    EXPECT_EQ(GravaEntradaAgenda(db(), pedido(id, 2, "")).aviso, QStringLiteral("Favor selecionar a hora de execução da agenda."));
    // A login id of 0 is told as a missing user, even though the request carries a user name.
    EXPECT_EQ(GravaEntradaAgenda(db(), pedido(0, 2, "10")).aviso, QStringLiteral("O campo Usuário não está preenchido."));

    // An edit changes the hour only, and never into an hour the day already holds.
    EXPECT_FALSE(GravaEntradaAgenda(db(), pedido(id, 2, "08", nove.id)).gravado);
    // The request says day 3, but the entry being edited belongs to day 2 and stays there: 09:00
    // becomes "2 10:00" in the list below.
    EXPECT_TRUE(GravaEntradaAgenda(db(), pedido(id, 3, "10", nove.id)).gravado);
    QStringList vistas;
    // The list is compared in the order it is returned, so it must come sorted by day and then by
    // hour.
    for (const EntradaAgenda& e : EntradasAgenda(db(), id)) vistas << QString::number(e.diaSemana) + QLatin1Char(' ') + e.hora;
    EXPECT_EQ(vistas, QStringList({QStringLiteral("2 08:00"), QStringLiteral("2 10:00"), QStringLiteral("3 08:00")}));
    // The audit names the day the row really has, so an edit asked with day 3 is logged as "2 -
    // 10:00".
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TribunalSenhaAgenda' AND par2 = '2 - 10:00'")), 1);

    // Deleting the only hour of a day hides the day; its weekday row stays.
    for (const EntradaAgenda& e : EntradasAgenda(db(), id))
        if (e.diaSemana == 3) ExcluiEntradaAgenda(db(), e, QStringLiteral("TJSP"));
    for (const EntradaAgenda& e : EntradasAgenda(db(), id)) EXPECT_NE(e.diaSemana, 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_Tribunal_Senha_Agenda_DiaSemana WHERE Diasemana = 3")), 1);
    // Day 2 still has 08:00 and 10:00.
    EXPECT_EQ(ContaHorasAgenda(db(), id), 2);

    // Deleting the login has to take its weekday and hour rows along, including the weekday row
    // left without hours. The counts need no filter because this test stored a single login.
    ApagaLoginIntimacao(db(), id);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_Tribunal_Senha_Agenda_DiaSemana")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_Tribunal_Senha_Agenda_DiaSemana_HoraExecucao")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_Tribunal_Senha")), 0);
}

LAVRIX_INSTANTIATE_DB_TEST(LoginsTribunalTest);

} // namespace
} // namespace lavrix::test
