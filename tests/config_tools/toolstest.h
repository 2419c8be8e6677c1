#pragma once
// Helpers of the configuration tools' screen tests.
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>

namespace lavrix::test {

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// A tool window over a file in a temporary folder, shown (so it has read
// its file) with scripted prompts installed.
template <class Window>
struct OpenTool {
    QTemporaryDir dir;
    QString path;
    QByteArray before; // the file as the test wrote it
    ScriptedPrompts prompts;
    std::unique_ptr<Window> window;

    OpenTool(const char* fileName, const std::optional<QByteArray>& contents)
    {
        path = dir.filePath(QString::fromLatin1(fileName));
        if (contents) writeBytes(path, *contents);
        before = fileBytes(path);
        window = std::make_unique<Window>(path);
        window->show();
    }

    QLineEdit* edit(const char* name)
    {
        auto* e = window->template findChild<QLineEdit*>(QLatin1String(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    void type(const char* name, const QString& text) { edit(name)->setText(text); }
    void click(const char* name)
    {
        auto* b = window->template findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    // Exactly one prompt of that kind with that text; a text ending in " : "
    // is the beginning of a message followed by the engine's text.
    void expectOnlyPrompt(ui::PromptKind kind, const QString& text)
    {
        ASSERT_EQ(prompts.records().size(), 1) << text.toStdString();
        EXPECT_EQ(prompts.records()[0].kind, kind) << text.toStdString();
        if (text.endsWith(QStringLiteral(" : ")))
            EXPECT_TRUE(prompts.lastText().startsWith(text) && prompts.lastText().size() > text.size())
                << prompts.lastText().toStdString();
        else
            EXPECT_EQ(prompts.lastText(), text);
    }
    bool fileUnchanged() const { return fileBytes(path) == before; }
};

// Whether the edit shows its whole text: from the first character to the
// last the cursor moves by the text's full width, without scrolling.
inline bool showsWholeText(QLineEdit* edit)
{
    QCoreApplication::processEvents(); // pending layout requests
    edit->setCursorPosition(0);
    edit->repaint();
    const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->setCursorPosition(int(edit->text().size()));
    edit->repaint();
    const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    return end - start >= edit->fontMetrics().horizontalAdvance(edit->text()) - 1;
}

// The user a test connection logs in with: the server's for PostgreSQL, any
// for SQLite.
inline QString testUser(db::Engine e) { return e == db::Engine::SQLite ? QStringLiteral("sa") : TestDatabase::user(); }

} // namespace lavrix::test
