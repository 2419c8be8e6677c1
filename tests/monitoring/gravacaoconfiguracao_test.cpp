// The monitoring robot's settings: the stored forms the outside robot reads,
// the one-transaction save, the audit rows and the checks of the window's
// values.
#include "vigilotest.h"

#include "core/routines/crypt.h"
#include "core/routines/texto.h"
#include "monitoring/data/configuracaopluvostore.h"
#include "monitoring/rules/gravacaoconfiguracao.h"

namespace lavrix::test {
namespace {

using namespace monitoring;

// Fixture of the database tests of the save. entrada() supplies a complete valid form,
// linhasAuditoria() counts what the save logged, and each test changes a copy of the form, saves
// it with SalvarConfig and reads the tables or LeConfiguracaoPluvo back.
class GravacaoConfiguracaoTest : public VigiloTest {
protected:
    // Builds a new value on each call, so a test may alter its copy and still compare with
    // entrada() later. Dates and hours are left at their defaults on purpose: the first test
    // checks how unset ones are stored. The time-out sits outside valores as text, because the
    // save itself has to turn it into a number.
    static EntradaConfiguracao entrada()
    {
        EntradaConfiguracao e;
        ConfiguracaoPluvo& c = e.valores;
        c.diretorioPluvo = QStringLiteral("/opt/robo/robot.exe");
        c.usuarioPluvo = QStringLiteral("robo");
        c.senhaPluvo = QStringLiteral("Senha#Robo1");
        c.emailAdm = QStringLiteral("adm@firma.com.br");
        c.usuBot = QStringLiteral("bot");
        c.senBot = QStringLiteral("s3nh@Bot");
        c.senPecaBot = QStringLiteral("peca!1");
        c.senDistBot = QStringLiteral("dist/2");
        c.senKurierAndamento = QStringLiteral("and?3");
        c.usuarioWsIntimacoes = QStringLiteral("intim");
        // The accented letters and the section sign have codes below 256 (ç is 231, ã 227, § 167),
        // so this password passes the check that refuses the euro sign further down.
        c.senhaWsIntimacoes = QString::fromUtf8("Intimação§9");
        c.hostWsIntimacoes = QStringLiteral("https://intimacoes.test/");
        e.timeOut = QStringLiteral("10");
        return e;
    }
    // With no argument it counts all the audit rows of this screen; with par1 only those whose
    // par1 is exactly that text, so a trailing blank in a label counts.
    int linhasAuditoria(const QString& par1 = {})
    {
        return conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Config. Vigilo'")
                         + (par1.isEmpty() ? QString() : QStringLiteral(" AND par1 = :p")),
                     {{QStringLiteral("p"), par1}});
    }
};

TEST_P(GravacaoConfiguracaoTest, StoresTheFormsTheRobotReads)
{
    // An older row is planted first, so that the count of 1 and the empty token below show the
    // save replaces the row instead of adding one or keeping its token.
    db().exec(QStringLiteral("INSERT INTO Rirod_PluvoConfig (token_ws_intimacoes) VALUES ('token-antigo')"));
    const EntradaConfiguracao e = entrada();
    ASSERT_EQ(SalvarConfig(db(), e, std::nullopt), ResultadoGravacao::Gravada);

    db::Query q = db().select(QStringLiteral("SELECT * FROM Rirod_PluvoConfig"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(QStringLiteral("senha_pluvo")), core::EmbaralhaTexto(e.valores.senhaPluvo));
    const QString intimacoes = q.text(QStringLiteral("senha_ws_intimacoes"));
    // Two checks are needed here: the stored text must differ from the typed one, and decoding it
    // with "D" must give the typed one back. The first alone would accept a value nobody can
    // restore.
    EXPECT_NE(intimacoes, e.valores.senhaWsIntimacoes);
    EXPECT_EQ(core::CryptAvancada(QStringLiteral("D"), intimacoes), e.valores.senhaWsIntimacoes);
    // These four are expected exactly as typed, unlike the two passwords above. The column name is
    // printed on a failure, as the loop's line is the same for all of them.
    const std::pair<const char*, QString> comoDigitadas[] = {{"sen_bot", e.valores.senBot},
                                                             {"sen_peca_bot", e.valores.senPecaBot},
                                                             {"sen_dist_bot", e.valores.senDistBot},
                                                             {"sen_kurier_andamento", e.valores.senKurierAndamento}};
    for (const auto& [coluna, digitada] : comoDigitadas) EXPECT_EQ(q.text(QString::fromLatin1(coluna)), digitada) << coluna;
    // No date: the robot's -1; hours left empty as the edits hold them; the token emptied.
    EXPECT_EQ(q.date(QStringLiteral("data_filtro")), QDate(1899, 12, 29));
    // An hour not filled in is five characters, two blanks on each side of the colon, and not an
    // empty string.
    EXPECT_EQ(q.text(QStringLiteral("hora_info_1")), QStringLiteral("  :  "));
    EXPECT_TRUE(q.text(QStringLiteral("token_ws_intimacoes")).isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_PluvoConfig")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT PluvoRobot FROM Rirod_Default_")), 1);

    // Read back in clear, the empty date as no date.
    const std::optional<ConfiguracaoPluvo> lida = LeConfiguracaoPluvo(db());
    // Has to stop the test when no row is found, because the optional is dereferenced right below.
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->senhaPluvo, e.valores.senhaPluvo);
    EXPECT_EQ(lida->senhaWsIntimacoes, e.valores.senhaWsIntimacoes);
    // The save wrote 1899-12-29 for the missing date; the reader must turn that day back into an
    // invalid date, or the window would show it as a real one.
    EXPECT_FALSE(lida->dataFiltro.isValid());
}

TEST_P(GravacaoConfiguracaoTest, AuditsTheWatchedFieldsWithoutPasswords)
{
    ASSERT_EQ(SalvarConfig(db(), entrada(), std::nullopt), ResultadoGravacao::Gravada);
    // The settings as loaded are the third argument of the next save, the state its audit compares
    // against. The first save had none to pass.
    std::optional<ConfiguracaoPluvo> carregada = LeConfiguracaoPluvo(db());
    // The first save left its own audit rows; without this delete they would be added to the
    // counts below.
    db().exec(QStringLiteral("DELETE FROM Rirod_AUDIT"));

    // Nothing changed (the password edits blank keep the stored ones): the general row only.
    EntradaConfiguracao igual = entrada();
    // One password of each stored form is blanked: senBot is kept as typed, senhaPluvo scrambled.
    // Both must come back unchanged after the save.
    igual.valores.senBot.clear();
    igual.valores.senhaPluvo.clear();
    ASSERT_EQ(SalvarConfig(db(), igual, carregada), ResultadoGravacao::Gravada);
    EXPECT_EQ(linhasAuditoria(), 1);
    EXPECT_EQ(linhasAuditoria(QStringLiteral("Alteração de dados")), 1);
    EXPECT_EQ(LeConfiguracaoPluvo(db())->senBot, entrada().valores.senBot);
    EXPECT_EQ(LeConfiguracaoPluvo(db())->senhaPluvo, entrada().valores.senhaPluvo);

    // A new robot password and user: one row each, the password's without it.
    carregada = LeConfiguracaoPluvo(db());
    db().exec(QStringLiteral("DELETE FROM Rirod_AUDIT"));
    EntradaConfiguracao nova = entrada();
    nova.valores.senBot = QStringLiteral("NovaSenha#77");
    nova.valores.usuBot = QStringLiteral("bot2");
    ASSERT_EQ(SalvarConfig(db(), nova, carregada), ResultadoGravacao::Gravada);
    // Three rows: the general one, one for the password and one for the user.
    EXPECT_EQ(linhasAuditoria(), 3);
    EXPECT_EQ(linhasAuditoria(QStringLiteral("Senha Andamento")), 1);
    // The label in par1 ends with a blank, which the comparison needs. par5 carries the old and
    // the new value, allowed here because a user name is not a password.
    EXPECT_EQ(scalar(QStringLiteral("SELECT par5 FROM Rirod_AUDIT WHERE par1 = 'Usuário Andamento '")).toString(),
              QStringLiteral("Alterado de: bot - Para: bot2"));
    // The pattern is the tail of the new password NovaSenha#77, searched in the three text
    // columns; the next check looks for the old password in par5, where changes are described.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE par1 LIKE :s OR par2 LIKE :s OR par5 LIKE :s"),
                    {{QStringLiteral("s"), QStringLiteral("%Senha#77%")}}),
              0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE par5 LIKE :s"), {{QStringLiteral("s"), QStringLiteral("%s3nh@Bot%")}}),
              0);
}

TEST_P(GravacaoConfiguracaoTest, RefusalsAndFailuresWriteNothing)
{
    ASSERT_EQ(SalvarConfig(db(), entrada(), std::nullopt), ResultadoGravacao::Gravada);
    db().exec(QStringLiteral("DELETE FROM Rirod_AUDIT"));
    // Each refused form below carries the user "outro", so a stored "robo" proves the row is still
    // the first save's. The case name tells which attempt broke the rule.
    const auto inalterada = [&](const char* caso) {
        EXPECT_EQ(LeConfiguracaoPluvo(db())->usuarioPluvo, QStringLiteral("robo")) << caso;
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_PluvoConfig")), 1) << caso;
        EXPECT_EQ(conta(QStringLiteral("SELECT PluvoRobot FROM Rirod_Default_")), 1) << caso;
        EXPECT_EQ(linhasAuditoria(), 0) << caso;
    };
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET PluvoRobot = 1"));

    // An intimations password the scrambler cannot restore (beyond code 255).
    EntradaConfiguracao recusada = entrada();
    recusada.valores.usuarioPluvo = QStringLiteral("outro");
    // The euro sign is U+20AC, code 8364, far above 255. This refusal has a result of its own,
    // while the two failures after it give Falhou.
    recusada.valores.senhaWsIntimacoes = QString::fromUtf8("senha€");
    EXPECT_EQ(SalvarConfig(db(), recusada, std::nullopt), ResultadoGravacao::SenhaIntimacoesRecusada);
    inalterada("intimations password");

    // A time-out that is not a number.
    EntradaConfiguracao semNumero = entrada();
    semNumero.valores.usuarioPluvo = QStringLiteral("outro");
    // The word is not a number, so the conversion fails although every other field is valid.
    semNumero.timeOut = QStringLiteral("dez");
    EXPECT_EQ(SalvarConfig(db(), semNumero, std::nullopt), ResultadoGravacao::Falhou);
    inalterada("time-out");

    // A failing insert, after the delete and the switch ran.
    if (engine() == db::Engine::SQLite)
        db().exec(QStringLiteral("CREATE TRIGGER TR_Falha BEFORE INSERT ON Rirod_PluvoConfig BEGIN SELECT RAISE(ABORT, 'falha'); END"));
    else
        db().execBatch(QStringLiteral("CREATE FUNCTION fn_falha() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha'; END $$ "
                                      "LANGUAGE plpgsql; CREATE TRIGGER tr_falha BEFORE INSERT ON Rirod_PluvoConfig "
                                      "FOR EACH ROW EXECUTE FUNCTION fn_falha();"));
    // The trigger made above aborts each later insert into the table, so this case has to stay
    // last. PostgreSQL needs a function besides the trigger, hence the two forms. The old row can
    // only survive if the save's delete is rolled back with it.
    EntradaConfiguracao falha = entrada();
    falha.valores.usuarioPluvo = QStringLiteral("outro");
    EXPECT_EQ(SalvarConfig(db(), falha, std::nullopt), ResultadoGravacao::Falhou);
    inalterada("failing insert");
}

TEST_P(GravacaoConfiguracaoTest, DeletingClearsTheSwitch)
{
    ASSERT_EQ(SalvarConfig(db(), entrada(), std::nullopt), ResultadoGravacao::Gravada);
    ExcluiConfig(db());
    // With the row gone the reader gives an empty optional, not a default configuration.
    EXPECT_FALSE(LeConfiguracaoPluvo(db()));
    EXPECT_EQ(conta(QStringLiteral("SELECT PluvoRobot FROM Rirod_Default_")), 0);
    EXPECT_EQ(linhasAuditoria(QStringLiteral("Config. excluída")), 1);
}

TEST(VigiloChecks, HoursOfTheInformative)
{
    // An hour left blank is accepted, as the bare mask or as an empty string. Midnight is refused
    // although it is a valid time, 24:00 is out of range, and a half-typed "12:3 " or a letter
    // among the digits fails too.
    const std::pair<const char*, bool> casos[] = {
        {"00:00", false}, {"  :  ", true}, {"", true},      {"08:30", true},
        {"23:59", true},  {"24:00", false}, {"12:3 ", false}, {"1a:00", false},
    };
    for (const auto& [hora, valida] : casos) EXPECT_EQ(HoraInformativoValida(QString::fromLatin1(hora)), valida) << hora;
}

TEST(VigiloChecks, IntimationsFieldsOfTheSave)
{
    // aviso tells whether a warning text is expected, completa what the output flag must hold, and
    // hostFinal the host after the call, since the check may change it in place.
    struct Caso {
        const char *usuario, *senha, *host;
        bool aviso, completa;
        const char* hostFinal;
    };
    // User and password without a host give the warning. A missing password gives none, only an
    // incomplete set, and the host then keeps its form without the slash. The closing slash is
    // added to a complete set and not doubled when already there.
    const Caso casos[] = {
        {"u", "p", "", true, false, ""},
        {"u", "p", "https://h.test", false, true, "https://h.test/"},
        {"u", "p", "https://h.test/", false, true, "https://h.test/"},
        {"u", "", "https://h.test", false, false, "https://h.test"},
        {"", "", "", false, false, ""},
    };
    for (const Caso& c : casos) {
        ConfiguracaoPluvo cfg;
        cfg.usuarioWsIntimacoes = QString::fromLatin1(c.usuario);
        cfg.senhaWsIntimacoes = QString::fromLatin1(c.senha);
        cfg.hostWsIntimacoes = QString::fromLatin1(c.host);
        // Starts as true so that the incomplete rows pass only if the call itself sets it to
        // false.
        bool completa = true;
        const QString aviso = VerificaIntimacoes(cfg, completa);
        EXPECT_EQ(!aviso.isEmpty(), c.aviso) << c.host;
        EXPECT_EQ(completa, c.completa) << c.host;
        EXPECT_EQ(cfg.hostWsIntimacoes, QString::fromLatin1(c.hostFinal));
    }
}

// A TEST_P body runs only once its suite is instantiated. The VigiloChecks tests are plain TEST
// and use no database, so they do not depend on this line.
LAVRIX_INSTANTIATE_DB_TEST(GravacaoConfiguracaoTest);

} // namespace
} // namespace lavrix::test
