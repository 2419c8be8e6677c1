#pragma once
// Helpers of the configuration tools' screen tests.
#include "support/dbtest.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace lavrix::test {

inline QLineEdit* edit(QWidget& w, const char* name)
{
    auto* e = w.findChild<QLineEdit*>(QLatin1String(name));
    EXPECT_NE(e, nullptr) << name;
    return e;
}

inline void type(QWidget& w, const char* name, const QString& text)
{
    QLineEdit* e = edit(w, name);
    e->setText(text);
}

inline void click(QWidget& w, const char* name)
{
    auto* b = w.findChild<QAbstractButton*>(QLatin1String(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The user a test connection logs in with: the server's for PostgreSQL, any
// for SQLite.
inline QString testUser(db::Engine e) { return e == db::Engine::SQLite ? QStringLiteral("sa") : TestDatabase::user(); }

} // namespace lavrix::test
