/*
 * Checks the window that edits the mail service's single database setting, stored as an ini file
 * instead of a list. Tests type into the fields, click save and compare the file as bytes or as a
 * parsed ConfigDb, which joins host and database into one target. Fields are checked before a
 * connection is tried, and the file is written only after that succeeds. A key with no field of
 * its own, Log, has to survive a save.
 */
#include "support/embeddedseed.h"
#include "config_tools/vigiloconfig/tfrm_principal.h"
#include "core/files/configdb.h"
#include "core/files/embeddeddatabase.h"
#include "core/routines/crypt.h"
#include "toolstest.h"

using namespace lavrix;
using namespace lavrix::test;
using config_tools::vigiloconfig::TFrm_Principal;
using core::ConfigDb;
using ui::PromptKind;

namespace {

// Log=1 has no field in the window, and Dias=30 is there to show that the window does not load it.
// The password is stored scrambled, the other values as plain text.
QByteArray handWritten()
{
    return "[Conexao]\r\nHost=srv\r\nBD=lavrix\r\nUser=mail\r\nPassword="
           + core::CryptAvancada(QStringLiteral("C"), QStringLiteral("segredo")).toUtf8() + "\r\nDias=30\r\nLog=1\r\n";
}

// The same helper as in the other tool's tests, but with a file of one setting, so there is no
// list to select from.
struct Tool : OpenTool<TFrm_Principal> {
    explicit Tool(const std::optional<QByteArray>& contents = handWritten()) : OpenTool("ConfigDB.ini", contents) {}
};

} // namespace

TEST(VigiloConfig, OpensWithTheFileButNotTheDays)
{
    Tool t;
    EXPECT_EQ(t.window->windowTitle(), QStringLiteral("Configuração do banco de dados"));
    EXPECT_EQ(t.edit("Le_Host")->text(), QStringLiteral("srv"));
    EXPECT_EQ(t.edit("Le_banco")->text(), QStringLiteral("lavrix"));
    EXPECT_EQ(t.edit("Le_usuario")->text(), QStringLiteral("mail"));
    EXPECT_EQ(t.edit("Le_senha")->text(), QStringLiteral("segredo"));
    EXPECT_EQ(t.edit("Le_senha")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(t.edit("Le_Dias")->text(), QString());

    // Saving again without typing the days is refused.
    t.click("Btn_Salvar");
    // The file says 30 days, yet the empty field counts as invalid, so the days must be typed
    // before each save of a freshly opened window.
    t.expectOnlyPrompt(PromptKind::Warning, QStringLiteral("Limite de Dias passado inválido !"));
    EXPECT_TRUE(t.fileUnchanged());
}

TEST(VigiloConfig, MissingFileGivesEmptyFields)
{
    Tool t(std::nullopt);
    for (const char* name : {"Le_Host", "Le_banco", "Le_usuario", "Le_senha", "Le_Dias"})
        EXPECT_EQ(t.edit(name)->text(), QString()) << name;
    // Unlike the connection list tool, this one takes a missing file as a first use and reports
    // nothing.
    EXPECT_TRUE(t.prompts.records().isEmpty());
}

TEST(VigiloConfig, SaveIsRefusedWithoutTouchingTheFile)
{
    struct Case {
        const char *host, *bd, *user, *dias;
        PromptKind kind;
        const char* text;
        // Placed last with a default so that rows about other fields can leave the password out.
        const char* password = "";
    };
    // The row with four blanks shows the order: the host is checked first and one message is
    // enough. The password rows use a host that would not connect, yet get the warning, so the
    // characters are checked before the connection.
    const Case cases[] = {
        {" ", "b", "u", "10", PromptKind::Warning, "Host inválido !"},
        {"h", " ", "u", "10", PromptKind::Warning, "Banco inválido !"},
        {"h", "b", " ", "10", PromptKind::Warning, "Usuário inválido !"},
        {"h", "b", "u", " ", PromptKind::Warning, "Limite de Dias passado inválido !"},
        {" ", " ", " ", " ", PromptKind::Warning, "Host inválido !"},
        {"sqlite", "nao-existe.db", "u", "10", PromptKind::Error, "Erro na conexão : "},
        {"h", "b", "u", "10", PromptKind::Warning, "A senha não pode conter caracteres especiais como \"€\" !",
         "senha€"},
        {"h", "b", "u", "10", PromptKind::Warning, "A senha não pode conter caracteres especiais como \"€\" !",
         "senhaÿ"}, // code 255 comes back as code 0 after a scrambled byte 255
    };
    for (const auto& c : cases) {
        Tool t;
        t.type("Le_Host", QString::fromUtf8(c.host));
        t.type("Le_banco", QString::fromUtf8(c.bd));
        t.type("Le_usuario", QString::fromUtf8(c.user));
        t.type("Le_Dias", QString::fromUtf8(c.dias));
        t.type("Le_senha", QString::fromUtf8(c.password));
        t.click("Btn_Salvar");
        t.expectOnlyPrompt(c.kind, QString::fromUtf8(c.text));
        EXPECT_TRUE(t.fileUnchanged()) << c.text;
    }
}

// The embedded engine has no login: server "sqlite" needs no user, and the
// database field shows the file's whole path.
TEST(VigiloConfig, SavesTheEmbeddedDatabaseWithoutALogin)
{
    // Both a blank and a given user must be accepted, and the given one is stored although the
    // engine makes no use of it.
    for (const char* user : {"", "mail"}) {
        Tool t(std::nullopt);
        test::seedEmbeddedDatabase(t.dir.filePath(QStringLiteral("dados-do-escritorio/lavrix-local")));
        // prepare() writes its own entry to DB.Lav, not to the window's ConfigDB.ini, so the
        // setting read below can come only from the save.
        const core::EmbeddedDatabase e = core::EmbeddedDatabase::prepare(
            t.dir.filePath(QStringLiteral("dados-do-escritorio/lavrix-local")), t.dir.filePath(QStringLiteral("DB.Lav")));
        t.type("Le_Host", QStringLiteral("sqlite"));
        t.type("Le_banco", e.file);
        t.type("Le_usuario", QString::fromUtf8(user));
        t.type("Le_Dias", QStringLiteral("10"));
        t.click("Btn_Salvar");
        t.expectOnlyPrompt(PromptKind::Information, QStringLiteral("Configuração salva com sucesso ! "));
        const ConfigDb c = ConfigDb::read(t.path);
        EXPECT_EQ(c.target({}).toString(), QStringLiteral("sqlite:") + e.file);
        EXPECT_EQ(c.User, QString::fromUtf8(user));

        // A second window is opened on a copy of the saved bytes, to show that the long path is
        // also fully visible when loaded and not just when typed.
        Tool again(fileBytes(t.path));
        EXPECT_EQ(again.edit("Le_banco")->text(), e.file);
        EXPECT_TRUE(showsWholeText(again.edit("Le_banco")));
    }
}

class VigiloConfigDb : public DbTest {};

TEST_P(VigiloConfigDb, SavesAfterATestConnectionKeepingTheLogKey)
{
    Tool t;
    const auto target = testDatabase().target();
    t.type("Le_Host", target.server());
    t.type("Le_banco", target.database);
    t.type("Le_usuario", testUser(engine()));
    t.type("Le_senha", TestDatabase::password());
    t.type("Le_Dias", QStringLiteral("dez")); // written as typed
    t.click("Btn_Salvar");
    t.expectOnlyPrompt(PromptKind::Information, QStringLiteral("Configuração salva com sucesso ! "));

    const QByteArray first = fileBytes(t.path);
    // Log=1 was in the file and never in a field, so it is here only if the save kept the existing
    // keys.
    EXPECT_TRUE(first.contains("\r\nLog=1\r\n"));
    EXPECT_TRUE(first.contains("\r\nDias=dez\r\n"));
    const ConfigDb c = ConfigDb::read(t.path);
    EXPECT_EQ(c.Host, target.server());
    EXPECT_EQ(c.BD, target.database);
    EXPECT_EQ(c.User, testUser(engine()));
    EXPECT_EQ(c.Password, TestDatabase::password());
    // "dez" is not blank, so the window lets it through and stores it as text; turning it into a
    // number is left to dias().
    EXPECT_EQ(c.dias(), 10); // the service reads 10 for days that are not a number
    EXPECT_EQ(c.logLevel(), 1);
    EXPECT_EQ(c.target({}).toString(), target.toString());

    // Every save scrambles the password anew; it reads back the same.
    t.type("Le_senha", QStringLiteral("outra"));
    t.click("Btn_Salvar");
    const QByteArray second = fileBytes(t.path);
    EXPECT_EQ(ConfigDb::read(t.path).Password, QStringLiteral("outra"));
    // The scramble's offset is random, so two saves match once in 256: a few
    // saves must not all come out the same.
    bool mudou = false;
    // Each save is compared with the same earlier one, and the loop ends at the first difference.
    // Four matches in a row would happen about once in 4.3 billion runs (256 to the fourth power).
    for (int i = 0; i < 4 && !mudou; ++i) {
        t.click("Btn_Salvar");
        mudou = fileBytes(t.path) != second;
    }
    EXPECT_TRUE(mudou);
    EXPECT_EQ(ConfigDb::read(t.path).Password, QStringLiteral("outra"));

    // A changed database is tested again before it is stored.
    const QByteArray kept = fileBytes(t.path);
    // The saves above each left a message, and the check below accepts exactly one.
    t.prompts.clear();
    t.type("Le_banco", target.engine == db::Engine::SQLite ? t.dir.filePath(QStringLiteral("nao.db"))
                                                            : QStringLiteral("lavrix_nao_existe"));
    t.click("Btn_Salvar");
    t.expectOnlyPrompt(PromptKind::Error, QStringLiteral("Erro na conexão : "));
    // Compared with the last good save, so the refused database name has not replaced the stored
    // one.
    EXPECT_EQ(fileBytes(t.path), kept);
}

LAVRIX_INSTANTIATE_DB_TEST(VigiloConfigDb);
