/*
 * Drives the connection list tool through its real window: a test writes a list file, opens the
 * window on it, types and clicks by widget name, then checks the prompts and the file's bytes or
 * parsed entries. The plain tests cover reading, refusals, naming, deleting and the embedded
 * database, while the parameterised ones save against a test database. Prompts add up over a
 * window's life, so a test that expects exactly one must clear what came before. Passwords are
 * scrambled differently from save to save, so saved logins are compared after reading the file
 * back, not as bytes.
 */
#include "support/embeddedseed.h"
#include "config_tools/lavrixconfig/tfrm_principal.h"
#include "core/files/connectionlist.h"
#include "core/files/embeddeddatabase.h"
#include "core/routines/log.h"
#include "core/routines/crypt.h"
#include "toolstest.h"

#include <QRegularExpression>
#include <QTreeWidget>

using namespace lavrix;
using namespace lavrix::test;
using config_tools::lavrixconfig::TFrm_Principal;
using core::ConnectionList;
using ui::PromptKind;

namespace {

// Gives a text the form it has in the list file. Two calls with the same text may give different
// bytes, so the result suits building input but not comparing with a saved file.
QByteArray scrambled(const char* s) { return core::CryptAvancada(QStringLiteral("C"), QString::fromUtf8(s)).toUtf8(); }

// Entry A in the full form, a blank line, entry B in the older form.
QByteArray twoEntries() { return "A;srv:banco|" + scrambled("sa") + ";" + scrambled("pw") + "\r\n\r\nB;srv2:outro\r\n"; }

// The file is written before the window is created, and the window reads it while opening.
// std::nullopt means there is no file at all, which is not the same as an empty one.
struct Tool : OpenTool<TFrm_Principal> {
    explicit Tool(const std::optional<QByteArray>& contents = twoEntries()) : OpenTool("DB.Lav", contents) {}
    QTreeWidget* list() { return window->findChild<QTreeWidget*>(QStringLiteral("Lst_Config")); }
    // Changing the current item is what makes the window fill its fields with that entry, so
    // select() has to come before any typing meant for that row.
    void select(int row) { list()->setCurrentItem(list()->topLevelItem(row)); }
};

} // namespace

TEST(LavrixConfig, MissingFileIsReportedAndTheListStartsEmpty)
{
    Tool t(std::nullopt);
    EXPECT_EQ(t.window->windowTitle(), QStringLiteral("Configuração do Lavrix"));
    // The message is raised while the window opens, so it is already recorded when the constructor
    // returns. Tests that start without a file and later expect a single prompt have to clear this
    // one.
    t.expectOnlyPrompt(PromptKind::Error, QStringLiteral("O arquivo ") + t.path
                                              + QStringLiteral(" que contem as configurações de acesso ao banco de "
                                                               "dados não pode ser encontrado."));
    EXPECT_EQ(t.list()->topLevelItemCount(), 0);
}

TEST(LavrixConfig, ShowsTheEntriesOfTheFile)
{
    Tool t;
    EXPECT_TRUE(t.prompts.records().isEmpty());
    // The blank line between A and B does not count as an entry. The first entry is selected on
    // opening, which is why A's fields are filled without a call to select().
    ASSERT_EQ(t.list()->topLevelItemCount(), 2);
    EXPECT_EQ(t.list()->headerItem()->text(0), QStringLiteral("Nome Conexão"));
    EXPECT_EQ(t.edit("Le_Nome")->text(), QStringLiteral("A"));
    EXPECT_EQ(t.edit("Le_Host")->text(), QStringLiteral("srv:banco"));
    EXPECT_EQ(t.edit("Le_usuario")->text(), QStringLiteral("sa"));
    EXPECT_EQ(t.edit("Le_senha")->text(), QStringLiteral("pw"));
    EXPECT_EQ(t.edit("Le_senha")->echoMode(), QLineEdit::Password);
    t.select(1);
    EXPECT_EQ(t.edit("Le_Nome")->text(), QStringLiteral("B"));
    EXPECT_EQ(t.edit("Le_Host")->text(), QStringLiteral("srv2:outro"));
    // The older form ends after the host, with no "|" and no login behind it, so both fields stay
    // empty and nothing of A's login is left in them.
    EXPECT_EQ(t.edit("Le_usuario")->text(), QString());
    EXPECT_EQ(t.edit("Le_senha")->text(), QString());
}

TEST(LavrixConfig, SaveIsRefusedWithoutTouchingTheFile)
{
    struct Case {
        const char* host;
        const char* user;
        const char* password;
        PromptKind kind;
        const char* text;
    };
    // The rows follow the ways a save can stop. "srv" fails for want of a database part after a
    // colon, while "sqlite:nao-existe.db" is well formed and fails on connecting. The long pair
    // has 25 and 23 characters, 48 together and so one over the limit of 47.
    const Case cases[] = {
        {"  ", "sa", "", PromptKind::Warning, "Host inválido !"},
        {"srv:banco", "  ", "", PromptKind::Warning, "Usuário inválido !"},
        {"srv", "sa", "", PromptKind::Error, "Configuração inválida !"},
        {"sqlite:nao-existe.db", "sa", "", PromptKind::Error, "Erro na conexão : "},
        {"srv:banco", "usuario-de-vinte-e-quatro", "senha-de-vinte-e-tres-c", PromptKind::Warning,
         "Usuário e senha juntos não podem passar de 47 caracteres !"},
        {"srv:banco", "sa", "senha€", PromptKind::Warning,
         "Usuário e senha não podem conter caracteres especiais como \"€\" !"},
        // ÿ (code 255) comes back as code 0 after a scrambled byte 255.
        {"srv:banco", "sa", "senhaÿ", PromptKind::Warning,
         "Usuário e senha não podem conter caracteres especiais como \"€\" !"},
        {"srv:banco", "saÿ", "senha", PromptKind::Warning,
         "Usuário e senha não podem conter caracteres especiais como \"€\" !"},
    };
    for (const auto& c : cases) {
        // A fresh window and file for each row keep the count of one prompt and the unchanged file
        // true for that row alone.
        Tool t;
        t.type("Le_Host", QString::fromUtf8(c.host));
        t.type("Le_usuario", QString::fromUtf8(c.user));
        t.type("Le_senha", QString::fromUtf8(c.password));
        t.click("Btn_Salvar");
        t.expectOnlyPrompt(c.kind, QString::fromUtf8(c.text));
        EXPECT_TRUE(t.fileUnchanged()) << c.host;
    }
}

TEST(LavrixConfig, NewEntryAndItsName)
{
    Tool t;
    // The new entry becomes the current one and starts with the host "." and the user sa, so the
    // fields no longer show A.
    t.click("SB_Novo");
    ASSERT_EQ(t.list()->topLevelItemCount(), 3);
    EXPECT_EQ(t.list()->currentItem()->text(0), QStringLiteral("Nova conexão"));
    EXPECT_EQ(t.edit("Le_Host")->text(), QStringLiteral("."));
    EXPECT_EQ(t.edit("Le_usuario")->text(), QStringLiteral("sa"));

    struct Case {
        const char* typed;
        const char* warning; // empty: accepted
        const char* listed;
    };
    // ";" and "|" separate the parts of a line in the file, as in "A;srv:banco|...", so a name
    // with either would be split when read back. A refused name leaves the list as it was.
    const Case cases[] = {
        {"   ", "Favor digitar o nome da conexão !", "Nova conexão"},
        {"a;b", "O nome da conexão não pode conter \";\" nem \"|\" !", "Nova conexão"},
        {"Produção ", "", "Produção "}, // kept as typed, trailing blank too
    };
    for (const auto& c : cases) {
        // After clearing, lastText() is empty unless this row raises a prompt, which lets an empty
        // warning stand for an accepted name.
        t.prompts.clear();
        t.type("Le_Nome", QString::fromUtf8(c.typed));
        // setText() emits neither returnPressed nor editingFinished, so the typed name has to be
        // committed with the Return key.
        QTest::keyClick(t.edit("Le_Nome"), Qt::Key_Return);
        EXPECT_EQ(t.prompts.lastText(), QString::fromUtf8(c.warning));
        EXPECT_EQ(t.list()->currentItem()->text(0), QString::fromUtf8(c.listed));
    }
    EXPECT_EQ(t.window->entries().last().Name, QStringLiteral("Produção "));
    EXPECT_TRUE(t.fileUnchanged()); // nothing written before a save
}

TEST(LavrixConfig, DeleteAsksFirst)
{
    Tool t;
    t.prompts.answer(ui::Answer::No);
    t.click("SB_Excluir");
    t.expectOnlyPrompt(PromptKind::Warning, QStringLiteral("Deseja realmente excluir a conexão selecionada ?"));
    EXPECT_EQ(t.prompts.records()[0].caption, QStringLiteral("Excluir"));
    EXPECT_EQ(t.prompts.records()[0].buttons, ui::Buttons::YesNo);
    // Answering No must leave the file byte for byte as it was written.
    EXPECT_TRUE(t.fileUnchanged());

    t.prompts.answer(ui::Answer::Yes);
    t.click("SB_Excluir");
    // The deletion reaches the file at once, without a click on save, unlike a new entry, which
    // stays in memory until then. B then becomes the current entry.
    const auto after = ConnectionList::read(t.path);
    ASSERT_EQ(after.entries.size(), 1);
    EXPECT_EQ(after.entries[0].Name, QStringLiteral("B"));
    EXPECT_EQ(t.list()->topLevelItemCount(), 1);
    EXPECT_EQ(t.edit("Le_Nome")->text(), QStringLiteral("B"));
}

// The entry that "./run.sh" (lavrix --embedded) writes: the embedded
// engine has no login, so it is saved without user and password, and its
// field shows the database file's whole path.
TEST(LavrixConfig, SavesTheEmbeddedEntryWithoutALogin)
{
    struct Case {
        const char* user;
        const char* password;
        const char* userAfter;
        const char* passwordAfter;
    };
    const Case cases[] = {
        {"", "", "", ""},
        {"", "segredo", "", ""}, // a password without a user would read back as the user
        {"sa", "segredo", "sa", "segredo"},
    };
    for (const auto& c : cases) {
        // The window opens before the database exists. prepare() then writes the entry to the
        // window's own path, and CarregarDB() makes the window read it; the clear that follows
        // drops the missing file message from opening.
        Tool t(std::nullopt);
        test::seedEmbeddedDatabase(t.dir.filePath(QStringLiteral("dados-do-escritorio/lavrix-local")));
        const core::EmbeddedDatabase e = core::EmbeddedDatabase::prepare(
            t.dir.filePath(QStringLiteral("dados-do-escritorio/lavrix-local")), t.path);
        t.window->CarregarDB();
        t.prompts.clear();
        ASSERT_EQ(t.list()->topLevelItemCount(), 1);
        QLineEdit* host = t.edit("Le_Host");
        EXPECT_EQ(host->text(), QStringLiteral("sqlite:") + e.file);
        // The path lies inside a temporary folder and is long, so a field of fixed width would cut
        // it off. The tooltip repeats it in full.
        EXPECT_TRUE(showsWholeText(host));
        EXPECT_EQ(host->toolTip(), host->text());

        t.type("Le_usuario", QString::fromUtf8(c.user));
        t.type("Le_senha", QString::fromUtf8(c.password));
        t.click("Btn_Salvar");
        t.expectOnlyPrompt(PromptKind::Information, QStringLiteral("Configuração salva com sucesso ! "));
        const auto entries = ConnectionList::read(t.path).entries;
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries[0].Host, QStringLiteral("sqlite:") + e.file);
        // A password typed without a user is dropped, so the second row reads back with both
        // empty. In the third row both are kept, although the engine needs neither.
        EXPECT_EQ(entries[0].User, QString::fromUtf8(c.userAfter));
        EXPECT_EQ(entries[0].Password, QString::fromUtf8(c.passwordAfter));
    }
}

// Kept apart from the plain tests because these need a database that accepts a connection.
class LavrixConfigDb : public DbTest {};

// A failed test connection is told in Portuguese by its kind; the engine's
// own text goes to the tool's log.
TEST_P(LavrixConfigDb, ConnectionFailureIsToldByItsKindAndLogged)
{
    QTemporaryDir temp;
    // The log folder is redirected for the whole process, so it is reset at the end of the test;
    // otherwise later tests would log into a folder that is already deleted.
    core::log::setTempFolderForTesting(temp.path());
    Tool t;
    const auto target = testDatabase().target();
    // Just the database is wrong: a file that is not there for SQLite, an unknown name on the real
    // server otherwise. With a valid user and password typed below, the failure can be told as a
    // missing database and not as a refused login.
    const QString missing = engine() == db::Engine::SQLite
                                ? QStringLiteral("sqlite:") + t.dir.filePath(QStringLiteral("nao.db"))
                                : target.server() + QStringLiteral(":lavrix_nao_existe");
    const QString sentence =
        engine() == db::Engine::SQLite
            ? QStringLiteral("O arquivo de banco de dados \"%1\" não foi encontrado.").arg(t.dir.filePath(QStringLiteral("nao.db")))
            : QStringLiteral("O banco de dados \"lavrix_nao_existe\" não existe no servidor \"%1\".").arg(target.server());
    t.type("Le_Host", missing);
    t.type("Le_usuario", testUser(engine()));
    t.type("Le_senha", TestDatabase::password());
    t.click("Btn_Salvar");
    // This text does not end in " : ", so the whole message has to match, and engine wording added
    // to it would fail the test.
    t.expectOnlyPrompt(PromptKind::Error, QStringLiteral("Erro na conexão : ") + sentence);
    EXPECT_TRUE(t.fileUnchanged());
    const QString log = QString::fromUtf8(fileBytes(temp.filePath(QStringLiteral("Lavrix/LavrixConfig.log"))));
    // "Erro na conexão com <target> (<code>) : <the engine's text>"
    const QRegularExpression line(QRegularExpression::escape(QStringLiteral("Erro na conexão com ")
                                                             + db::ConnectionTarget::parse(missing).toString())
                                  + QStringLiteral(" \\(\\w*\\) : \\S"));
    // The target is escaped because its dots and slashes would otherwise act as pattern
    // characters. The code in brackets may be empty, but at least one visible character of the
    // engine's text must follow the colon.
    EXPECT_TRUE(line.match(log).hasMatch()) << log.toStdString();
    core::log::setTempFolderForTesting({});
}

TEST_P(LavrixConfigDb, SavesEveryEntryAfterATestConnection)
{
    Tool t;
    // Editing B while A stays untouched shows that a save writes the whole list and turns B into
    // the full form.
    t.select(1); // B, read in the older form
    const QString host = testDatabase().target().toString();
    t.type("Le_Host", host);
    t.type("Le_usuario", testUser(engine()));
    t.type("Le_senha", TestDatabase::password());
    t.click("Btn_Salvar");
    t.expectOnlyPrompt(PromptKind::Information, QStringLiteral("Configuração salva com sucesso ! "));

    const QByteArray after = fileBytes(t.path);
    const QList<QByteArray> lines = after.split('\n');
    // Two entries, each ended by a line break, split into three pieces, the last one empty. The
    // blank line of the original file is not written back.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("A;srv:banco|")) << lines[0].constData();
    EXPECT_NE(lines[0], t.before.split('\n')[0]); // scrambled anew
    EXPECT_TRUE(lines[1].startsWith("B;" + host.toUtf8() + "|")) << lines[1].constData();
    // Reading the file back shows that A's login survived being scrambled again although A was not
    // the entry being edited.
    const auto entries = ConnectionList::read(t.path).entries;
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].User, QStringLiteral("sa"));
    EXPECT_EQ(entries[0].Password, QStringLiteral("pw"));
    EXPECT_EQ(entries[1].Host, host);
    EXPECT_EQ(entries[1].User, testUser(engine()));
    EXPECT_EQ(entries[1].Password, TestDatabase::password());

    // A changed setting is tested again before it is stored.
    const auto target = testDatabase().target();
    t.prompts.clear();
    t.type("Le_Host", target.engine == db::Engine::SQLite
                          ? QStringLiteral("sqlite:") + t.dir.filePath(QStringLiteral("nao.db"))
                          : target.server() + QStringLiteral(":lavrix_nao_existe"));
    t.click("Btn_Salvar");
    t.expectOnlyPrompt(PromptKind::Error, QStringLiteral("Erro na conexão : "));
    // The failed test leaves the previous good save in place, not the file the test started from.
    EXPECT_EQ(fileBytes(t.path), after);
}

TEST_P(LavrixConfigDb, SavingIntoAnEmptyListMakesItsFirstEntry)
{
    Tool t(std::nullopt);
    t.prompts.clear();
    // Neither the button for a new entry nor the Return key is used: with an empty list the save
    // creates the entry and takes the name straight from the field.
    t.type("Le_Nome", QStringLiteral("Escritório"));
    t.type("Le_Host", testDatabase().target().toString());
    t.type("Le_usuario", testUser(engine()));
    t.type("Le_senha", TestDatabase::password());
    t.click("Btn_Salvar");
    t.expectOnlyPrompt(PromptKind::Information, QStringLiteral("Configuração salva com sucesso ! "));
    const auto entries = ConnectionList::read(t.path).entries;
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].Name, QStringLiteral("Escritório"));
    EXPECT_EQ(entries[0].Host, testDatabase().target().toString());
    // The file holds a login, so neither the group nor others may read it. The mask leaves the
    // owner's bits out of the comparison.
    EXPECT_EQ(QFile::permissions(t.path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

// Runs the TEST_P tests of this fixture; the plain TEST ones run once, without an engine
// parameter.
LAVRIX_INSTANTIATE_DB_TEST(LavrixConfigDb);
