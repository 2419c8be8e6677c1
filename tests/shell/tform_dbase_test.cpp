/*
 * Writes small connection list files, lets the connection dialog read them, and checks which
 * database and credentials end up in the program-wide connectionChoice(). With at most one usable
 * entry, Inicia must decide by itself, without a dialog or a message. With several it blocks in a
 * modal dialog, so a callback registered beforehand makes the choice. The choice is shared by the
 * whole process, so the tests reset it before they finish.
 */
#include "onmodal.h"
#include "qtprint.h"
#include "support/scriptedprompts.h"

#include "core/files/connectionlist.h"
#include "shell/login/connectionchoice.h"
#include "shell/login/tform_dbase.h"

#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::shell;

namespace {

// Builds an entry with the program's own formatter, so that the reader can take back the user and
// password. The texts are UTF-8, as in "Produção".
QString line(const char* name, const char* host, const char* user, const char* password)
{
    core::TDBase e;
    e.Name = QString::fromUtf8(name);
    e.Host = QString::fromUtf8(host);
    e.User = QString::fromUtf8(user);
    e.Password = QString::fromUtf8(password);
    return core::ConnectionList::formatLine(e);
}

TEST(TFormDBase, ConnectionListFiles)
{
    const QString full = line("Produção", "pgserver,5433:lavrix", "app", "s3nha");
    // The height is 35 for each line of the file, usable or not: an empty line, the entry and two
    // more empty lines give 35 * 4. The empty-target case keeps the credentials part of full, yet
    // user and password must stay empty with it.
    struct Case {
        const char* what;
        QString contents;
        QString target;
        QString user;
        QString password;
        int height;
    } cases[] = {
        {"one usable line", full + QStringLiteral("\r\n"), QStringLiteral("pgserver,5433:lavrix"), QStringLiteral("app"),
         QStringLiteral("s3nha"), 35},
        {"blank lines count in the height", QStringLiteral("\r\n") + full + QStringLiteral("\r\n\r\n\r\n"),
         QStringLiteral("pgserver,5433:lavrix"), QStringLiteral("app"), QStringLiteral("s3nha"), 35 * 4},
        {"no credentials: server login", QStringLiteral("sem ponto e virgula\r\nTeste;servidor:base\r\n"),
         QStringLiteral("servidor:base"), {}, {}, 70},
        {"empty target", QStringLiteral("Vazio;|") + full.mid(full.indexOf(QLatin1Char('|')) + 1), {}, QString(), QString(), 35},
        {"empty file", {}, {}, {}, {}, 0},
        {"no usable line", QStringLiteral("abc\r\ndef\r\n"), {}, {}, {}, 70},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("DB.Lav"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.contents.toUtf8());
        // Closing writes the buffered text out before the dialog opens the same file.
        f.close();
        test::ScriptedPrompts prompts;
        // Cleared for each case, or the target of the one before could pass for a result of this
        // one.
        connectionChoice() = ConnectionChoice();
        TForm_dBase d;
        d.Inicia(path);
        EXPECT_FALSE(d.wasShown()) << c.what;
        EXPECT_TRUE(prompts.records().isEmpty()) << c.what;
        EXPECT_EQ(connectionChoice().target, c.target) << c.what;
        EXPECT_EQ(connectionChoice().user, c.user) << c.what;
        EXPECT_EQ(connectionChoice().password, c.password) << c.what;
        EXPECT_EQ(d.radioGroupHeight(), c.height) << c.what;
    }
    connectionChoice() = ConnectionChoice();
}

TEST(TFormDBase, ChoosingAmongSeveralEntries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DB.Lav"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((line("Produção", "srv:prod", "app", "um") + QStringLiteral("\r\n") + line("Teste", "srv:teste", "app2", "dois")
             + QStringLiteral("\r\n"))
                .toUtf8());
    f.close();
    test::ScriptedPrompts prompts;
    // Registered before Inicia, which does not return until the dialog is closed.
    test::OnModal<TForm_dBase> choose([&](TForm_dBase* d) {
        auto radios = d->findChildren<QRadioButton*>();
        ASSERT_EQ(radios.size(), 2);
        EXPECT_TRUE(radios[0]->isChecked());
        EXPECT_TRUE(radios[0]->font().bold());
        // Nothing selected: the warning, and the dialog stays.
        for (auto* r : radios) r->setAutoExclusive(false);
        // Works only because auto-exclusion was just switched off; Qt does not let the checked
        // button of an exclusive group be unchecked.
        radios[0]->setChecked(false);
        d->BitBtn1Click();
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Nenhum banco selecionado !"));
        EXPECT_TRUE(d->isVisible());
        radios[1]->setChecked(true);
        // This second click has a selection, so it closes the dialog and lets Inicia return.
        d->BitBtn1Click();
    });
    TForm_dBase d;
    d.Inicia(path);
    EXPECT_TRUE(d.wasShown());
    // Shows that the callback ran; otherwise its checks would have been skipped unnoticed.
    EXPECT_EQ(choose.seen(), 1);
    EXPECT_EQ(connectionChoice().target, QStringLiteral("srv:teste"));
    EXPECT_EQ(connectionChoice().user, QStringLiteral("app2"));
    EXPECT_EQ(connectionChoice().password, QStringLiteral("dois"));
    connectionChoice() = ConnectionChoice();
}

} // namespace
