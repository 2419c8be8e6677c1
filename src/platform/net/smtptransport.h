#pragma once
// A thin SMTP client over libcurl: one connection per send, plain SMTP,
// STARTTLS (required or when offered) or TLS from the first byte, AUTH when
// the server offers it, certificate verification always on. It hands over a
// finished RFC 5322 message; composing it is the caller's business.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lavrix::net {

enum class SmtpSecurity {
    Plain,            // no TLS
    StartTlsOptional, // STARTTLS when the server offers it
    StartTlsRequired, // STARTTLS, or fail
    ImplicitTls,      // TLS from the first byte (smtps)
};

struct SmtpSettings {
    QString host;
    int port = 25;
    SmtpSecurity security = SmtpSecurity::Plain;
    QString user;      // empty: no AUTH
    QString password;
    int connectTimeoutMs = 10000;
    int responseTimeoutMs = 10000; // how long to wait for each server reply
    QString caFile;    // extra trust anchors (PEM); empty: the system's store
};

// What the server was doing when the send stopped.
enum class SmtpStep { None, Connect, Greeting, StartTls, Login, MailFrom, RcptTo, Data };

struct SmtpResult {
    bool ok = false;
    // The connection never reached a working SMTP session (host unknown,
    // refused, time-out, TLS handshake or certificate failure).
    bool connectionFailed = false;
    SmtpStep failedStep = SmtpStep::None;
    int replyCode = 0;        // the failing reply's code, 0 when none
    QString reply;            // the failing reply, lines joined by CR LF (or the last reply)
    QString error;            // libcurl's description of the failure
    QStringList refusedRecipients; // recipients the server refused (the send went on)
    QStringList transcript;   // commands and replies, credentials left out
};

// Sends message (CR LF lines) from `from` to `recipients` (envelope
// addresses). With allowRefusedRecipients the send goes on as long as one
// recipient is accepted; the refused ones are listed in the result.
SmtpResult sendSmtp(const SmtpSettings& settings, const QString& from, const QStringList& recipients,
                    const QByteArray& message, bool allowRefusedRecipients = false);

} // namespace lavrix::net
