#include "config_tools/vigiloconfig_principal.h"
#include "core/files/configdb.h"
#include "core/routines/crypt.h"
#include "support/scriptedprompts.h"
#include "toolstest.h"

#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::test;
using config_tools::vigiloconfig::TFrm_Principal;
using core::ConfigDb;
using ui::PromptKind;

namespace {

QByteArray handWritten()
{
    return "[Conexao]\r\nHost=srv\r\nBD=lavrix\r\nUser=mail\r\nPassword="
           + core::CryptAvancada(QStringLiteral("C"), QStringLiteral("segredo")).toUtf8() + "\r\nDias=30\r\nLog=1\r\n";
}

} // namespace

TEST(VigiloConfig, OpensWithTheFileButNotTheDays)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ConfigDB.ini"));
    writeBytes(path, handWritten());
    const QByteArray before = fileBytes(path);
    ScriptedPrompts prompts;
    TFrm_Principal w(path);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Configuração do banco de dados"));
    EXPECT_EQ(edit(w, "Le_Host")->text(), QStringLiteral("srv"));
    EXPECT_EQ(edit(w, "Le_banco")->text(), QStringLiteral("lavrix"));
    EXPECT_EQ(edit(w, "Le_usuario")->text(), QStringLiteral("mail"));
    EXPECT_EQ(edit(w, "Le_senha")->text(), QStringLiteral("segredo"));
    EXPECT_EQ(edit(w, "Le_senha")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit(w, "Le_Dias")->text(), QString());

    // Saving again without typing the days is refused.
    click(w, "Btn_Salvar");
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Limite de Dias passado inválido !")});
    EXPECT_EQ(fileBytes(path), before);
}

TEST(VigiloConfig, MissingFileGivesEmptyFields)
{
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    TFrm_Principal w(dir.filePath(QStringLiteral("ConfigDB.ini")));
    w.show();
    for (const char* name : {"Le_Host", "Le_banco", "Le_usuario", "Le_senha", "Le_Dias"})
        EXPECT_EQ(edit(w, name)->text(), QString()) << name;
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST(VigiloConfig, SaveIsRefusedWithoutTouchingTheFile)
{
    struct Case {
        const char *host, *bd, *user, *dias;
        PromptKind kind;
        const char* text;
    };
    const Case cases[] = {
        {" ", "b", "u", "10", PromptKind::Warning, "Host inválido !"},
        {"h", " ", "u", "10", PromptKind::Warning, "Banco inválido !"},
        {"h", "b", " ", "10", PromptKind::Warning, "Usuário inválido !"},
        {"h", "b", "u", " ", PromptKind::Warning, "Limite de Dias passado inválido !"},
        {" ", " ", " ", " ", PromptKind::Warning, "Host inválido !"},
        {"sqlite", "nao-existe.db", "u", "10", PromptKind::Error, "Erro na conexão : "},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ConfigDB.ini"));
        writeBytes(path, handWritten());
        const QByteArray before = fileBytes(path);
        ScriptedPrompts prompts;
        TFrm_Principal w(path);
        w.show();
        type(w, "Le_Host", QString::fromUtf8(c.host));
        type(w, "Le_banco", QString::fromUtf8(c.bd));
        type(w, "Le_usuario", QString::fromUtf8(c.user));
        type(w, "Le_Dias", QString::fromUtf8(c.dias));
        click(w, "Btn_Salvar");
        ASSERT_EQ(prompts.records().size(), 1) << c.text;
        EXPECT_EQ(prompts.records()[0].kind, c.kind) << c.text;
        const QString text = QString::fromUtf8(c.text);
        if (text.endsWith(QStringLiteral(" : ")))
            EXPECT_TRUE(prompts.lastText().startsWith(text) && prompts.lastText().size() > text.size());
        else
            EXPECT_EQ(prompts.lastText(), text);
        EXPECT_EQ(fileBytes(path), before) << c.text;
    }
}

class VigiloConfigDb : public DbTest {};

TEST_P(VigiloConfigDb, SavesAfterATestConnectionKeepingTheLogKey)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ConfigDB.ini"));
    writeBytes(path, handWritten());
    ScriptedPrompts prompts;
    TFrm_Principal w(path);
    w.show();

    const auto t = testDatabase().target();
    type(w, "Le_Host", t.server());
    type(w, "Le_banco", t.database);
    type(w, "Le_usuario", testUser(engine()));
    type(w, "Le_senha", TestDatabase::password());
    type(w, "Le_Dias", QStringLiteral("dez")); // written as typed
    click(w, "Btn_Salvar");
    ASSERT_EQ(prompts.texts(), QStringList{QStringLiteral("Configuração salva com sucesso ! ")});
    EXPECT_EQ(prompts.records()[0].kind, PromptKind::Information);

    const QByteArray first = fileBytes(path);
    EXPECT_TRUE(first.contains("\r\nLog=1\r\n"));
    EXPECT_TRUE(first.contains("\r\nDias=dez\r\n"));
    ConfigDb c = ConfigDb::read(path);
    EXPECT_EQ(c.Host, t.server());
    EXPECT_EQ(c.BD, t.database);
    EXPECT_EQ(c.User, testUser(engine()));
    EXPECT_EQ(c.Password, TestDatabase::password());
    EXPECT_EQ(c.dias(), 10); // the service reads 10 for days that are not a number
    EXPECT_EQ(c.logLevel(), 1);
    EXPECT_EQ(c.target({}).toString(), t.toString());

    // Every save scrambles the password anew; it reads back the same.
    type(w, "Le_senha", QStringLiteral("outra"));
    prompts.clear();
    click(w, "Btn_Salvar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Configuração salva com sucesso ! "));
    const QByteArray second = fileBytes(path);
    EXPECT_EQ(ConfigDb::read(path).Password, QStringLiteral("outra"));
    click(w, "Btn_Salvar");
    EXPECT_NE(fileBytes(path), second);
    EXPECT_EQ(ConfigDb::read(path).Password, QStringLiteral("outra"));

    // A changed database is tested again before it is stored.
    const QByteArray kept = fileBytes(path);
    prompts.clear();
    type(w, "Le_senha", TestDatabase::password());
    type(w, "Le_banco", t.engine == db::Engine::SQLite ? dir.filePath(QStringLiteral("nao.db"))
                                                       : QStringLiteral("lavrix_nao_existe"));
    click(w, "Btn_Salvar");
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Erro na conexão : "))) << prompts.lastText().toStdString();
    EXPECT_EQ(fileBytes(path), kept);
}

LAVRIX_INSTANTIATE_DB_TEST(VigiloConfigDb);
