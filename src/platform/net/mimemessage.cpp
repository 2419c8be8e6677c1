#include "platform/net/mimemessage.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QStringList>
#include <QTimeZone>

namespace lavrix::net {

namespace {

const QByteArray kCrlf("\r\n");

bool isPlainAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

QByteArray randomHex(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes; ++i) raw[i] = char(QRandomGenerator::system()->bounded(256));
    return raw.toHex();
}

// RFC 2231 extended parameter value: UTF-8''percent-encoded.
QByteArray rfc2231(const QString& text)
{
    return "UTF-8''" + text.toUtf8().toPercentEncoding("!#$&+-.^_`|~");
}

QByteArray quotedParam(const QString& text)
{
    QByteArray v = text.toLatin1();
    v.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + v + '"';
}

QByteArray partHeaders(const MimeAttachment& a)
{
    const QByteArray type = a.mimeType.isEmpty() ? QByteArray("application/octet-stream") : a.mimeType;
    QByteArray h;
    if (isPlainAscii(a.fileName)) {
        h += "Content-Type: " + type + "; name=" + quotedParam(a.fileName) + kCrlf;
        h += QByteArray("Content-Disposition: ") + (a.isInline ? "inline" : "attachment") + ";" + kCrlf
             + " filename=" + quotedParam(a.fileName) + kCrlf;
    } else {
        h += "Content-Type: " + type + ";" + kCrlf + " name=\"" + encodeHeaderText(a.fileName) + "\"" + kCrlf;
        h += QByteArray("Content-Disposition: ") + (a.isInline ? "inline" : "attachment") + ";" + kCrlf
             + " filename*=" + rfc2231(a.fileName) + kCrlf;
    }
    h += "Content-Transfer-Encoding: base64" + kCrlf;
    if (!a.contentId.isEmpty()) h += "Content-ID: <" + a.contentId.toLatin1() + ">" + kCrlf;
    return h;
}

QByteArray bodyPart(const MimeMessage& m)
{
    QString text = m.body;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QByteArray bytes = m.bodyCharset.compare("UTF-8", Qt::CaseInsensitive) == 0 ? text.toUtf8() : text.toLatin1();
    QByteArray out = "Content-Type: text/" + m.bodySubtype + "; charset=" + m.bodyCharset + kCrlf;
    out += "Content-Transfer-Encoding: quoted-printable" + kCrlf + kCrlf;
    out += quotedPrintable(bytes);
    return out;
}

QByteArray multipart(const QByteArray& subtype, const QList<QByteArray>& parts, const QByteArray& rootType = {})
{
    const QByteArray boundary = "=_lavrix_" + randomHex(12);
    QByteArray out = "Content-Type: multipart/" + subtype + ";" + kCrlf;
    if (!rootType.isEmpty()) out += " type=\"" + rootType + "\";" + kCrlf;
    out += " boundary=\"" + boundary + "\"" + kCrlf + kCrlf;
    out += "This is a multi-part message in MIME format." + kCrlf;
    for (const QByteArray& p : parts) out += kCrlf + "--" + boundary + kCrlf + p;
    out += kCrlf + "--" + boundary + "--" + kCrlf;
    return out;
}

QByteArray attachmentPart(const MimeAttachment& a)
{
    return partHeaders(a) + kCrlf + base64Lines(a.data);
}

QByteArray addressList(const QList<MailAddress>& list)
{
    QByteArray out;
    for (const MailAddress& a : list) {
        if (!out.isEmpty()) out += "," + kCrlf + " ";
        out += formatAddress(a);
    }
    return out;
}

} // namespace

QByteArray encodeHeaderText(const QString& text)
{
    if (isPlainAscii(text)) return text.toLatin1();
    // Whole characters only in each word: at most 45 UTF-8 bytes (60 base64
    // characters) keeps each word within 75 characters.
    QList<QByteArray> words;
    QByteArray chunk;
    const QList<uint> codePoints = text.toUcs4();
    for (uint cp : codePoints) {
        const QByteArray one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1).toUtf8();
        if (chunk.size() + one.size() > 45) {
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += one;
    }
    if (!chunk.isEmpty()) words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    return words.join(kCrlf + " ");
}

QByteArray formatAddress(const MailAddress& a)
{
    const QByteArray addr = a.address.trimmed().toUtf8();
    const QString name = a.name.trimmed();
    if (name.isEmpty()) return addr;
    QByteArray display;
    if (isPlainAscii(name)) {
        QByteArray v = name.toLatin1();
        v.replace('\\', "\\\\").replace('"', "\\\"");
        display = '"' + v + '"';
    } else {
        display = encodeHeaderText(name);
    }
    return display + " <" + addr + ">";
}

QByteArray quotedPrintable(const QByteArray& data)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    // Lines end in LF in data; each becomes a hard CR LF break.
    const QList<QByteArray> lines = data.split('\n');
    for (qsizetype li = 0; li < lines.size(); ++li) {
        const QByteArray& line = lines[li];
        QByteArray cur;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const auto c = uchar(line[i]);
            QByteArray enc;
            const bool last = i == line.size() - 1;
            if ((c == ' ' || c == '\t') && !last) enc = QByteArray(1, char(c));
            else if (c >= 33 && c <= 126 && c != '=') enc = QByteArray(1, char(c));
            else enc = QByteArray("=") + hex[c >> 4] + hex[c & 15];
            if (cur.size() + enc.size() > 75) {
                out += cur + "=" + kCrlf;
                cur.clear();
            }
            cur += enc;
        }
        out += cur;
        if (li + 1 < lines.size()) out += kCrlf;
    }
    return out;
}

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < b64.size(); i += 76) out += b64.mid(i, 76) + kCrlf;
    return out;
}

QByteArray rfc5322Date(const QDateTime& dt)
{
    const QLocale c = QLocale::c();
    const int offset = dt.offsetFromUtc();
    const int a = std::abs(offset) / 60;
    return (c.toString(dt, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")) + (offset < 0 ? u'-' : u'+')
            + QStringLiteral("%1%2").arg(a / 60, 2, 10, QLatin1Char('0')).arg(a % 60, 2, 10, QLatin1Char('0')))
        .toLatin1();
}

QString safeContentId(const QString& text)
{
    QString out;
    for (QChar c : text.trimmed()) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.'
                        || u == '-' || u == '_' || u == '@' || u == '$' || u == '+';
        out += ok ? c : QLatin1Char('_');
    }
    return out;
}

QByteArray MimeMessage::toBytes() const
{
    QByteArray h;
    const QDateTime when = date.isValid() ? date : QDateTime::currentDateTime();
    QString domain = from.address.section(QLatin1Char('@'), 1).trimmed();
    if (domain.isEmpty()) domain = QStringLiteral("lavrix.local");
    h += "Date: " + rfc5322Date(when) + kCrlf;
    h += "From: " + formatAddress(from) + kCrlf;
    if (!to.isEmpty()) h += "To: " + addressList(to) + kCrlf;
    if (!cc.isEmpty()) h += "Cc: " + addressList(cc) + kCrlf;
    h += "Subject: " + encodeHeaderText(subject) + kCrlf;
    h += "Message-ID: <" + randomHex(16) + "@" + safeContentId(domain).toLatin1() + ">" + kCrlf;
    for (const auto& [name, value] : headers) h += name + ": " + encodeHeaderText(value) + kCrlf;
    h += "MIME-Version: 1.0" + kCrlf;

    QByteArray content = bodyPart(*this);
    if (!inlineParts.isEmpty()) {
        QList<QByteArray> parts{content};
        for (const MimeAttachment& a : inlineParts) parts << attachmentPart(a);
        content = multipart("related", parts, "text/" + bodySubtype);
    }
    if (!attachments.isEmpty()) {
        QList<QByteArray> parts{content};
        for (const MimeAttachment& a : attachments) parts << attachmentPart(a);
        content = multipart("mixed", parts);
    }
    return h + content;
}

} // namespace lavrix::net
