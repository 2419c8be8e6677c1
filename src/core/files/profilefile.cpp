#include "core/files/profilefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>

namespace lavrix::core {

QString readLegacyText(const QString& path, bool* ok)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok) *ok = false;
        return {};
    }
    const QByteArray bytes = f.readAll();
    if (ok) *ok = true;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

namespace {

bool isSectionHeader(const QString& line, QString* name = nullptr)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('['))) return false;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0) return false;
    if (name) *name = t.mid(1, close - 1).trimmed();
    return true;
}

bool keyOf(const QString& line, QString* key, QString* value = nullptr)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('['))) return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0) return false;
    *key = t.left(eq).trimmed();
    if (value) {
        QString v = t.mid(eq + 1).trimmed();
        if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\''))
            && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        *value = v;
    }
    return true;
}

} // namespace

ProfileFile::ProfileFile(const QString& path) : m_path(path)
{
    bool ok = false;
    const QString text = readLegacyText(path, &ok);
    m_exists = ok;
    if (!ok || text.isEmpty()) return;
    m_lines = text.split(QLatin1Char('\n'));
    for (QString& l : m_lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (!m_lines.isEmpty() && m_lines.last().isEmpty()) m_lines.removeLast();
}

int ProfileFile::findSection(const QString& section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        QString name;
        if (isSectionHeader(m_lines[i], &name) && name.compare(section, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

int ProfileFile::sectionEnd(int sectionLine) const
{
    int i = sectionLine + 1;
    while (i < m_lines.size() && !isSectionHeader(m_lines[i])) ++i;
    return i;
}

int ProfileFile::findKey(int sectionLine, const QString& key) const
{
    const int end = sectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        QString k;
        if (keyOf(m_lines[i], &k) && k.compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QString ProfileFile::value(const QString& section, const QString& key, const QString& defaultValue) const
{
    const int s = findSection(section);
    if (s < 0) return defaultValue;
    const int k = findKey(s, key);
    if (k < 0) return defaultValue;
    QString name, v;
    keyOf(m_lines[k], &name, &v);
    return v;
}

bool ProfileFile::contains(const QString& section, const QString& key) const
{
    const int s = findSection(section);
    return s >= 0 && findKey(s, key) >= 0;
}

void ProfileFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString line = key + QLatin1Char('=') + value;
    const int s = findSection(section);
    if (s < 0) {
        m_lines << QLatin1Char('[') + section + QLatin1Char(']') << line;
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        m_lines[k] = line;
        return;
    }
    // After the section's last non-blank line.
    int at = sectionEnd(s);
    while (at > s + 1 && m_lines[at - 1].trimmed().isEmpty()) --at;
    m_lines.insert(at, line);
}

bool ProfileFile::save(QFileDevice::Permissions permissions)
{
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath())) return false;
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray out;
    for (const QString& l : m_lines) out += l.toUtf8() + "\r\n";
    if (f.write(out) != out.size()) {
        f.cancelWriting();
        return false;
    }
    if (permissions && !f.setPermissions(permissions)) {
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) return false;
    m_exists = true;
    return true;
}

QString ProfileFile::read(const QString& path, const QString& section, const QString& key, const QString& defaultValue)
{
    return ProfileFile(path).value(section, key, defaultValue);
}

bool ProfileFile::write(const QString& path, const QString& section, const QString& key, const QString& value)
{
    ProfileFile f(path);
    f.setValue(section, key, value);
    return f.save();
}

} // namespace lavrix::core
