/*
 * Turns a failed connection into one Portuguese sentence, chosen by the error's kind and the
 * target's engine. The error's own message is not used, so a kind without a case of its own gets
 * the general sentence of its engine.
 */
#include "platform/db/connectionfailure.h"

#include <QDir>

namespace lavrix::db {

namespace {

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// For SQLite the database is a file, so the sentences name the file and no server.
QString sqliteText(ErrorKind kind, const QString& file)
{
    switch (kind) {
    case ErrorKind::DatabaseMissing:
        return QStringLiteral("O arquivo de banco de dados %1 não foi encontrado.").arg(quoted(file));
    case ErrorKind::ConnectionFailed:
        return QStringLiteral("O arquivo %1 não pôde ser aberto como banco de dados.").arg(quoted(file));
    case ErrorKind::Busy:
        return QStringLiteral("O arquivo de banco de dados %1 está bloqueado por outro programa.").arg(quoted(file));
    default:
        return QStringLiteral("Não foi possível abrir o banco de dados %1.").arg(quoted(file));
    }
}

// Busy has no case here and takes the default.
QString postgresText(ErrorKind kind, const ConnectionTarget& t)
{
    const QString server = quoted(t.server());
    switch (kind) {
    case ErrorKind::ConnectionFailed:
        return QStringLiteral("O servidor de banco de dados %1 não respondeu. Verifique o nome do servidor e se ele "
                              "está ligado e acessível pela rede.")
            .arg(server);
    case ErrorKind::DatabaseMissing:
        return QStringLiteral("O banco de dados %1 não existe no servidor %2.").arg(quoted(t.database), server);
    case ErrorKind::AuthenticationFailed:
        return QStringLiteral("O servidor %1 recusou o acesso: usuário ou senha incorretos.").arg(server);
    case ErrorKind::InsufficientPrivilege:
        return QStringLiteral("O usuário informado não tem permissão suficiente no banco de dados %1.")
            .arg(quoted(t.database));
    default:
        // Both names go into one arg() call, so a "%2" inside the database name is not replaced by
        // the server's.
        return QStringLiteral("Não foi possível abrir o banco de dados %1 no servidor %2.")
            .arg(quoted(t.database), server);
    }
}

} // namespace

QString connectionFailureText(const DbError& e, const ConnectionTarget& target)
{
    // Checked first, because the sentences below quote the target's names.
    if (!target.isValid()) return QStringLiteral("O servidor ou o banco de dados informado não é válido.");
    // The path is shown with the platform's separators: on Windows "C:/dados/x.db" reads
    // "C:\dados\x.db".
    if (target.engine == Engine::SQLite) return sqliteText(e.kind(), QDir::toNativeSeparators(target.database));
    return postgresText(e.kind(), target);
}

} // namespace lavrix::db
