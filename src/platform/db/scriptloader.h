#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::db {

// One section of an update script: the text between a line beginning "***"
// (the version starts at the fifth character) and a line beginning "///".
struct ScriptSection {
    QString version;
    QString text;
    int openingLine = 0; // 1-based line number of the opening line
};

struct LoadedScript {
    QList<ScriptSection> sections;
    // One entry for each section dropped because another opening line came
    // before its closing line: "linha N: seção <versão> descartada".
    QStringList dropped;
};

// Cuts a script into sections, exactly as the update programs always have:
// lines outside sections are ignored, and a second opening line before a
// close starts a new section (the first one's lines are dropped, and
// reported in `dropped`).
LoadedScript loadSections(const QStringList& lines);

// Versions compare as text, in byte order.
int compareScriptVersions(const QString& a, const QString& b);

// The embedded scripts: the files of the resource folder (":/db/structure"
// or ":/db/objects") concatenated in file-name order, as lines.
QStringList embeddedScriptLines(const QString& resourceFolder);
QStringList structureScriptLines();
QStringList objectsScriptLines();

} // namespace lavrix::db
