/*
 * Gives the tests transfer files produced outside the code under test, from records passed as
 * JSON, and reads a file back as raw bytes.
 */
#pragma once
// Transfer files written by an independent writer (Python's struct at the
// layout's offsets, tests/timesheets/write_transfer.py).
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace lavrix::test {

inline void escreveTransferencia(const QString& caminho, const QJsonArray& registros, int corte = 0)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(LAVRIX_TESTS_DIR "/timesheets/write_transfer.py"), caminho,
             QString::fromUtf8(QJsonDocument(registros).toJson(QJsonDocument::Compact)), QString::number(corte)});
    p.waitForFinished(60000);
    // A failed assertion returns from this helper alone; the calling test goes on.
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

inline QByteArray conteudoArquivo(const QString& caminho)
{
    QFile f(caminho);
    // A file that cannot be opened reads the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace lavrix::test
