#pragma once
// Gives each harness a private folder in memory (/dev/shm when there is
// one) for the files its reader opens by name.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <unistd.h>

namespace lavrix::fuzz {

inline QString pasta()
{
    static const QString p = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        const QString d = base + QStringLiteral("/lavrix-fuzz-") + QString::number(getpid());
        QDir().mkpath(d);
        return d;
    }();
    return p;
}

inline QString escreve(const QString& nome, const char* dados, size_t tamanho)
{
    const QString caminho = pasta() + QLatin1Char('/') + nome;
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(dados, qint64(tamanho));
    return caminho;
}

} // namespace lavrix::fuzz
