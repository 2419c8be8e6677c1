#pragma once
// Gives each harness a private folder in memory (/dev/shm when there is
// one) for the files its reader opens by name, removed when the process
// ends (it holds the harness's database: a few MB of memory each run).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <unistd.h>

namespace lavrix::fuzz {

struct PastaDoProcesso {
    QString caminho;
    ~PastaDoProcesso() { QDir(caminho).removeRecursively(); }
};

// Made before the database that lives in it, so removed after it closes.
inline QString pasta()
{
    static const PastaDoProcesso p = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        const QString d = base + QStringLiteral("/lavrix-fuzz-") + QString::number(getpid());
        QDir().mkpath(d);
        return PastaDoProcesso{d};
    }();
    return p.caminho;
}

inline QString escreve(const QString& nome, const char* dados, size_t tamanho)
{
    const QString caminho = pasta() + QLatin1Char('/') + nome;
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(dados, qint64(tamanho));
    return caminho;
}

} // namespace lavrix::fuzz
