/*
 * Reads embedded SQL files into one list of lines and cuts that list into versioned sections.
 * Because the files are joined before cutting, line numbers in sections and in dropped reports
 * count over the whole script, not within a file. Versions are ordered by the bytes of their text.
 */
#include "platform/db/scriptloader.h"

#include <QDir>
#include <QFile>

namespace lavrix::db {

LoadedScript loadSections(const QStringList& lines)
{
    LoadedScript out;
    bool open = false;
    QString version;
    int start = 0;
    int openingLine = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1String("***"))) {
            // The unfinished section is only reported here; overwriting version and start below is
            // what discards its lines.
            if (open)
                out.dropped << QStringLiteral("linha %1: seção %2 descartada (nova abertura na linha %3 antes do fechamento)")
                                   .arg(openingLine)
                                   .arg(version)
                                   .arg(i + 1);
            open = true;
            version = line.mid(4);
            // i is zero-based, so i + 1 is both the index of the first body line and the 1-based
            // number of the opening line.
            start = i + 1;
            openingLine = i + 1;
        } else if (line.startsWith(QLatin1String("///"))) {
            if (open) {
                out.sections.append({version, lines.mid(start, i - start).join(QLatin1Char('\n')), openingLine});
                open = false;
            }
        }
    }
    if (open)
        out.dropped << QStringLiteral("linha %1: seção %2 descartada (sem fechamento)").arg(openingLine).arg(version);
    return out;
}

// Returns -1, 0 or 1. "1.10" comes before "1.9", since "1" is below "9" at the first difference.
int compareScriptVersions(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    const int c = qstrcmp(x, y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QStringList embeddedScriptLines(const QString& resourceFolder)
{
    QDir dir(resourceFolder);
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    QStringList lines;
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        QStringList fileLines = text.split(QLatin1Char('\n'));
        // Files with CRLF endings would otherwise leave a carriage return at the end of each
        // version.
        for (QString& l : fileLines)
            if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        lines += fileLines;
    }
    return lines;
}

QStringList structureScriptLines() { return embeddedScriptLines(QStringLiteral(":/db/structure")); }
QStringList objectsScriptLines() { return embeddedScriptLines(QStringLiteral(":/db/objects")); }

} // namespace lavrix::db
