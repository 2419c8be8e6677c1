#include "config_tools/lavrixconfig_principal.h"
#include "core/files/connectionlist.h"
#include "core/routines/crypt.h"
#include "support/scriptedprompts.h"
#include "toolstest.h"

#include <QTemporaryDir>
#include <QTreeWidget>

using namespace lavrix;
using namespace lavrix::test;
using config_tools::lavrixconfig::TFrm_Principal;
using core::ConnectionList;
using ui::PromptKind;

namespace {

QByteArray scrambled(const char* s) { return core::CryptAvancada(QStringLiteral("C"), QString::fromUtf8(s)).toUtf8(); }

// Entry A in the full form, a blank line, entry B in the older form.
QByteArray twoEntries() { return "A;srv:banco|" + scrambled("sa") + ";" + scrambled("pw") + "\r\n\r\nB;srv2:outro\r\n"; }

QTreeWidget* list(QWidget& w) { return w.findChild<QTreeWidget*>(QStringLiteral("Lst_Config")); }

void select(QWidget& w, int row) { list(w)->setCurrentItem(list(w)->topLevelItem(row)); }

} // namespace

TEST(LavrixConfig, MissingFileIsReportedAndTheListStartsEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DB.Lav"));
    ScriptedPrompts prompts;
    TFrm_Principal w(path);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Configuração do Lavrix"));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, PromptKind::Error);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("O arquivo ") + path
                                      + QStringLiteral(" que contem as configurações de acesso ao banco de dados "
                                                       "não pode ser encontrado."));
    EXPECT_EQ(list(w)->topLevelItemCount(), 0);
}

TEST(LavrixConfig, ShowsTheEntriesOfTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DB.Lav"));
    writeBytes(path, twoEntries());
    ScriptedPrompts prompts;
    TFrm_Principal w(path);
    w.show();
    EXPECT_TRUE(prompts.records().isEmpty());
    ASSERT_EQ(list(w)->topLevelItemCount(), 2);
    EXPECT_EQ(list(w)->headerItem()->text(0), QStringLiteral("Nome Conexão"));
    EXPECT_EQ(edit(w, "Le_Nome")->text(), QStringLiteral("A"));
    EXPECT_EQ(edit(w, "Le_Host")->text(), QStringLiteral("srv:banco"));
    EXPECT_EQ(edit(w, "Le_usuario")->text(), QStringLiteral("sa"));
    EXPECT_EQ(edit(w, "Le_senha")->text(), QStringLiteral("pw"));
    EXPECT_EQ(edit(w, "Le_senha")->echoMode(), QLineEdit::Password);
    select(w, 1);
    EXPECT_EQ(edit(w, "Le_Nome")->text(), QStringLiteral("B"));
    EXPECT_EQ(edit(w, "Le_Host")->text(), QStringLiteral("srv2:outro"));
    EXPECT_EQ(edit(w, "Le_usuario")->text(), QString());
    EXPECT_EQ(edit(w, "Le_senha")->text(), QString());
}

TEST(LavrixConfig, SaveIsRefusedWithoutTouchingTheFile)
{
    struct Case {
        const char* host;
        const char* user;
        const char* password;
        PromptKind kind;
        const char* text; // the whole text, or its beginning when it ends with " : "
    };
    const Case cases[] = {
        {"  ", "sa", "", PromptKind::Warning, "Host inválido !"},
        {"srv:banco", "  ", "", PromptKind::Warning, "Usuário inválido !"},
        {"srv", "sa", "", PromptKind::Error, "Configuração inválida !"},
        {"sqlite:nao-existe.db", "sa", "", PromptKind::Error, "Erro na conexão : "},
        {"srv:banco", "usuario-de-vinte-e-quatro", "senha-de-vinte-e-tres-c", PromptKind::Warning,
         "Usuário e senha juntos não podem passar de 47 caracteres !"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("DB.Lav"));
        writeBytes(path, twoEntries());
        const QByteArray before = fileBytes(path);
        ScriptedPrompts prompts;
        TFrm_Principal w(path);
        w.show();
        type(w, "Le_Host", QString::fromUtf8(c.host));
        type(w, "Le_usuario", QString::fromUtf8(c.user));
        type(w, "Le_senha", QString::fromUtf8(c.password));
        click(w, "Btn_Salvar");
        ASSERT_EQ(prompts.records().size(), 1) << c.host;
        EXPECT_EQ(prompts.records()[0].kind, c.kind) << c.host;
        const QString text = QString::fromUtf8(c.text);
        if (text.endsWith(QStringLiteral(" : ")))
            EXPECT_TRUE(prompts.lastText().startsWith(text) && prompts.lastText().size() > text.size())
                << prompts.lastText().toStdString();
        else
            EXPECT_EQ(prompts.lastText(), text);
        EXPECT_EQ(fileBytes(path), before) << c.host;
    }
}

TEST(LavrixConfig, NewEntryAndItsName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DB.Lav"));
    writeBytes(path, twoEntries());
    const QByteArray before = fileBytes(path);
    ScriptedPrompts prompts;
    TFrm_Principal w(path);
    w.show();
    click(w, "SB_Novo");
    ASSERT_EQ(list(w)->topLevelItemCount(), 3);
    EXPECT_EQ(list(w)->currentItem()->text(0), QStringLiteral("Nova conexão"));
    EXPECT_EQ(edit(w, "Le_Host")->text(), QStringLiteral("."));
    EXPECT_EQ(edit(w, "Le_usuario")->text(), QStringLiteral("sa"));

    struct Case {
        const char* typed;
        const char* warning; // empty: accepted
        const char* listed;
    };
    const Case cases[] = {
        {"   ", "Favor digitar o nome da conexão !", "Nova conexão"},
        {"a;b", "O nome da conexão não pode conter \";\" nem \"|\" !", "Nova conexão"},
        {"Produção ", "", "Produção "}, // kept as typed, trailing blank too
    };
    for (const auto& c : cases) {
        prompts.clear();
        type(w, "Le_Nome", QString::fromUtf8(c.typed));
        QTest::keyClick(edit(w, "Le_Nome"), Qt::Key_Return);
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.warning));
        EXPECT_EQ(list(w)->currentItem()->text(0), QString::fromUtf8(c.listed));
    }
    EXPECT_EQ(w.entries().last().Name, QStringLiteral("Produção "));
    EXPECT_EQ(fileBytes(path), before); // nothing written before a save
}

TEST(LavrixConfig, DeleteAsksFirst)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DB.Lav"));
    writeBytes(path, twoEntries());
    const QByteArray before = fileBytes(path);
    ScriptedPrompts prompts;
    TFrm_Principal w(path);
    w.show();

    prompts.answer(ui::Answer::No);
    click(w, "SB_Excluir");
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].caption, QStringLiteral("Excluir"));
    EXPECT_EQ(prompts.records()[0].kind, PromptKind::Warning);
    EXPECT_EQ(prompts.records()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Deseja realmente excluir a conexão selecionada ?"));
    EXPECT_EQ(fileBytes(path), before);

    prompts.answer(ui::Answer::Yes);
    click(w, "SB_Excluir");
    const auto after = ConnectionList::read(path);
    ASSERT_EQ(after.entries.size(), 1);
    EXPECT_EQ(after.entries[0].Name, QStringLiteral("B"));
    EXPECT_EQ(list(w)->topLevelItemCount(), 1);
    EXPECT_EQ(edit(w, "Le_Nome")->text(), QStringLiteral("B"));
}

class LavrixConfigDb : public DbTest {};

TEST_P(LavrixConfigDb, SavesEveryEntryAfterATestConnection)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DB.Lav"));
    writeBytes(path, twoEntries());
    const QByteArray before = fileBytes(path);
    ScriptedPrompts prompts;
    TFrm_Principal w(path);
    w.show();

    select(w, 1); // B, read in the older form
    const QString host = testDatabase().target().toString();
    type(w, "Le_Host", host);
    type(w, "Le_usuario", testUser(engine()));
    type(w, "Le_senha", TestDatabase::password());
    click(w, "Btn_Salvar");
    ASSERT_EQ(prompts.texts(), QStringList{QStringLiteral("Configuração salva com sucesso ! ")});
    EXPECT_EQ(prompts.records()[0].kind, PromptKind::Information);

    const QByteArray after = fileBytes(path);
    const QList<QByteArray> lines = after.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("A;srv:banco|")) << lines[0].constData();
    EXPECT_NE(lines[0], before.split('\n')[0]); // scrambled anew
    EXPECT_TRUE(lines[1].startsWith("B;" + host.toUtf8() + "|")) << lines[1].constData();
    const auto entries = ConnectionList::read(path).entries;
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].User, QStringLiteral("sa"));
    EXPECT_EQ(entries[0].Password, QStringLiteral("pw"));
    EXPECT_EQ(entries[1].Host, host);
    EXPECT_EQ(entries[1].User, testUser(engine()));
    EXPECT_EQ(entries[1].Password, TestDatabase::password());

    // A changed setting is tested again before it is stored.
    const auto t = testDatabase().target();
    const QString missing = t.engine == db::Engine::SQLite ? QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("nao.db"))
                                                          : t.server() + QStringLiteral(":lavrix_nao_existe");
    prompts.clear();
    type(w, "Le_Host", missing);
    click(w, "Btn_Salvar");
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Erro na conexão : "))) << prompts.lastText().toStdString();
    EXPECT_EQ(fileBytes(path), after);
}

TEST_P(LavrixConfigDb, SavingIntoAnEmptyListMakesItsFirstEntry)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DB.Lav"));
    ScriptedPrompts prompts;
    TFrm_Principal w(path);
    w.show();
    prompts.clear();
    type(w, "Le_Nome", QStringLiteral("Escritório"));
    type(w, "Le_Host", testDatabase().target().toString());
    type(w, "Le_usuario", testUser(engine()));
    type(w, "Le_senha", TestDatabase::password());
    click(w, "Btn_Salvar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Configuração salva com sucesso ! "));
    const auto entries = ConnectionList::read(path).entries;
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].Name, QStringLiteral("Escritório"));
    EXPECT_EQ(entries[0].Host, testDatabase().target().toString());
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

LAVRIX_INSTANTIATE_DB_TEST(LavrixConfigDb);
