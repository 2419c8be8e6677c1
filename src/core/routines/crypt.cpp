#include "core/routines/crypt.h"
#include "core/routines/installation.h"

#include <QRandomGenerator>

namespace lavrix::core {

namespace crypt {

namespace {

// The key text is used character by character, from the first to the last
// and again from the first, by its 8-bit codes.
class KeyCursor {
public:
    explicit KeyCursor(const QString& key) : m_key(key) {}
    int next()
    {
        if (m_key.isEmpty()) return 0;
        const int code = m_key.at(m_pos).unicode() & 0xFF;
        m_pos = (m_pos + 1) % m_key.size();
        return code;
    }

private:
    const QString& m_key;
    qsizetype m_pos = 0;
};

int hexPair(const QString& src, qsizetype pos)
{
    const QString pair = src.mid(pos, 2);
    bool ok = false;
    const int v = pair.toInt(&ok, 16);
    // toInt accepts signs and blanks; a scrambled text holds hex digits only.
    bool digits = !pair.isEmpty();
    for (QChar c : pair)
        if (!c.isDigit() && !(c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'))) digits = false;
    if (!ok || !digits) throw CryptError("'" + pair.toStdString() + "' is not a valid integer value");
    return v;
}

QString hex2(int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); }

} // namespace

QString scramble(const QString& src, int startByte, const QString& key)
{
    if (src.isEmpty()) return {};
    KeyCursor k(key);
    int s = startByte & 0xFF;
    QString out;
    out.reserve(2 + 2 * src.size());
    out += hex2(s);
    for (QChar c : src) {
        s = ((s + int(c.unicode())) % 255) ^ k.next();
        out += hex2(s);
    }
    return out;
}

QString restore(const QString& src, const QString& key)
{
    if (src.isEmpty()) return {};
    KeyCursor k(key);
    int s = hexPair(src, 0);
    QString out;
    qsizetype pos = 2;
    do {
        const int v = hexPair(src, pos);
        const int t = v ^ k.next();
        out += QChar(s < t ? t - s : t + 255 - s);
        s = v;
        pos += 2;
    } while (pos + 1 < src.size());
    return out;
}

bool tryRestore(const QString& src, QString& out)
{
    try {
        out = restore(src, InstallationSettings::scramblerKey());
        return true;
    } catch (const CryptError&) {
        out.clear();
        return false;
    }
}

bool restoresExactly(const QString& text, const QString& key)
{
    for (int start = 0; start < 256; ++start)
        if (restore(scramble(text, start, key), key) != text) return false;
    return true;
}

bool restoresExactly(const QString& text) { return restoresExactly(text, InstallationSettings::scramblerKey()); }

} // namespace crypt

QString CryptAvancada(const QString& Action, const QString& Src)
{
    if (Src.isEmpty()) return {};
    if (Action == QLatin1String("C"))
        return crypt::scramble(Src, int(QRandomGenerator::global()->bounded(256)), InstallationSettings::scramblerKey());
    if (Action == QLatin1String("D")) return crypt::restore(Src, InstallationSettings::scramblerKey());
    return {};
}

} // namespace lavrix::core
