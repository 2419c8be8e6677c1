/*
 * Brings two local logo files into line with the images in the first settings row, rewriting a
 * file only when its bytes differ.
 */
#include "shell/login/logoslocais.h"

#include "platform/db/query.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace lavrix::shell {

bool copiaLogosLocais(db::Database& db, const QString& pasta)
{
    db::Query q = db.select(QStringLiteral("SELECT LogoEntrada, LogoRelatorio FROM Rirod_Default_ ORDER BY Id"));
    // Without a settings row nothing is copied or deleted, and that counts as success.
    if (!q.next()) return true;
    const struct {
        const char* coluna;
        const char* arquivo;
    } logos[] = {{"LogoEntrada", "IDLEntradaLogo.dll"}, {"LogoRelatorio", "IDL.dll"}};
    bool ok = true;
    for (const auto& l : logos) {
        const QByteArray bytes = q.value(QString::fromLatin1(l.coluna)).toByteArray();
        const QString caminho = QDir(pasta).filePath(QString::fromLatin1(l.arquivo));
        QFile atual(caminho);
        if (bytes.isEmpty()) {
            if (atual.exists()) ok = atual.remove() && ok;
            continue;
        }
        if (atual.open(QIODevice::ReadOnly) && atual.readAll() == bytes) continue;
        atual.close();
        QDir().mkpath(pasta);
        // The new bytes replace the old file only at commit, so a failed write leaves the earlier
        // copy whole. The loop still goes on to the other logo.
        QSaveFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) ok = false;
    }
    return ok;
}

} // namespace lavrix::shell
