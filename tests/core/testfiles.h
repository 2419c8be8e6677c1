#pragma once
// Small file helpers for the file-format tests.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace lavrix::test {

inline QString writeTestFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return path;
}

inline QByteArray readTestFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace lavrix::test
