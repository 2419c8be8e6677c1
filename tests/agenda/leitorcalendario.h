#pragma once
// Calendar files read back by an independent reader: Python's icalendar
// package (tests/agenda/le_calendario.py), from a file or from the
// text/calendar part of a mail.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {

inline QJsonObject leCalendario(const QString& caminho, bool eml = false)
{
    QProcess p;
    QStringList args{QStringLiteral(LAVRIX_TESTS_DIR "/agenda/le_calendario.py")};
    if (eml) args << QStringLiteral("--eml");
    args << caminho;
    p.start(QStringLiteral("/usr/bin/python3"), args);
    if (!p.waitForFinished(60000)) return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

inline QJsonObject leConviteEmail(const QByteArray& mensagem)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("m.eml")));
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(mensagem);
    f.close();
    return leCalendario(f.fileName(), true);
}

} // namespace lavrix::test
