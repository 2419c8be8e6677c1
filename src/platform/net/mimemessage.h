#pragma once
// An RFC 5322 / MIME (RFC 2045-2047, 2231, 2387) message builder: encoded
// headers for non-ASCII names and subjects, quoted-printable text,
// base64 attachments, inline parts referred to by Content-ID.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

namespace lavrix::net {

struct MailAddress {
    QString name;    // display name, may be empty
    QString address;
};

struct MimeAttachment {
    QString fileName;     // name shown to the reader (no folder)
    QByteArray data;
    QByteArray mimeType;  // e.g. "image/jpeg"; empty: application/octet-stream
    QString contentId;    // inline parts: the id the HTML refers to as "cid:<id>"
    bool isInline = false;
};

class MimeMessage {
public:
    MailAddress from;
    QList<MailAddress> to;
    QList<MailAddress> cc;
    QString subject;
    QDateTime date;                            // invalid: now
    QList<QPair<QByteArray, QString>> headers; // further headers; values encoded when not ASCII

    QString body;
    QByteArray bodySubtype = "html";   // "html" or "plain"
    QByteArray bodyCharset = "UTF-8";  // the body's encoding: "UTF-8" or "ISO-8859-1"

    // Inline parts stand with the body in a multipart/related part, the
    // attachments after it in multipart/mixed.
    QList<MimeAttachment> inlineParts;
    QList<MimeAttachment> attachments;

    QByteArray toBytes() const;
};

// "=?UTF-8?B?...?=" words (each at most 75 characters, joined by CR LF SP)
// when text holds anything but printable ASCII; the text itself otherwise.
QByteArray encodeHeaderText(const QString& text);
// "Name <address>" with the name quoted or encoded as needed.
QByteArray formatAddress(const MailAddress& a);
QByteArray quotedPrintable(const QByteArray& data);
QByteArray base64Lines(const QByteArray& data);
// RFC 5322 date-time, e.g. "Tue, 15 Dec 2026 10:00:00 -0300".
QByteArray rfc5322Date(const QDateTime& dt);
// A Content-ID (and cid: reference) made only of characters safe in both.
QString safeContentId(const QString& text);

} // namespace lavrix::net
