/*
 * Sends one finished message over SMTP with libcurl and turns the outcome into an SmtpResult.
 * sendSmtp sets up a fresh handle and blocks in curl_easy_perform, which calls back into this
 * code: readBody hands over the message bytes, and onTrace passes commands and replies to a Trace.
 * The Trace remembers the current step and the latest failing reply, and sendSmtp reads it once
 * the handle is gone. The failed step and reply thus come from the dialogue, and the error text
 * from libcurl.
 */
#include "platform/net/smtptransport.h"

#include "platform/net/curlglobal.h"

#include <curl/curl.h>

namespace lavrix::net {

namespace {

// libcurl's option to go on past refused recipients (its first spelling
// carried a typo; the number is the same in every version).
constexpr CURLoption kMailRcptAllowFails = static_cast<CURLoption>(290);

// Read position in a message it does not own; the byte array must outlive the transfer.
struct Upload {
    const QByteArray* data;
    qsizetype pos = 0;
};

size_t readBody(char* buffer, size_t size, size_t count, void* userdata)
{
    auto* up = static_cast<Upload*>(userdata);
    const qsizetype room = qsizetype(size * count);
    // A 100000-byte message read through a 65536-byte buffer goes out as 65536, then 34464, then 0
    // bytes; libcurl takes the 0 as the end of the body.
    const qsizetype n = std::min(room, up->data->size() - up->pos);
    if (n > 0) {
        memcpy(buffer, up->data->constData() + up->pos, size_t(n));
        up->pos += n;
    }
    return size_t(n);
}

// Follows the dialogue through libcurl's trace: which step the session is
// in, the replies, and the refused recipients. Credentials never enter it.
struct Trace {
    SmtpStep step = SmtpStep::Connect;
    QString currentRecipient;
    QStringList replyLines;      // lines of the reply being read
    int lastCode = 0;
    QString lastReply;
    SmtpStep failStep = SmtpStep::None;
    int failCode = 0;
    QString failReply;
    QStringList refused;
    QStringList transcript;
    QByteArray pendingIn;

    // Sets the step from the command's first word before the reply arrives, so that incoming can
    // charge the reply to the right step.
    void outgoing(const QByteArray& raw)
    {
        const QString line = QString::fromUtf8(raw).trimmed();
        const QString verb = line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0).toUpper();
        if (verb == QLatin1String("EHLO") || verb == QLatin1String("HELO")) {
            step = SmtpStep::Greeting;
            transcript << QStringLiteral("C: ") + line;
        } else if (verb == QLatin1String("STARTTLS")) {
            step = SmtpStep::StartTls;
            transcript << QStringLiteral("C: ") + line;
        } else if (verb == QLatin1String("AUTH")) {
            step = SmtpStep::Login;
            // Keeps the mechanism alone: from "AUTH PLAIN data" the transcript gets "AUTH PLAIN",
            // because the third word can carry the login.
            transcript << QStringLiteral("C: AUTH ") + line.section(QLatin1Char(' '), 1, 1);
        } else if (verb == QLatin1String("MAIL")) {
            step = SmtpStep::MailFrom;
            transcript << QStringLiteral("C: ") + line;
        } else if (verb == QLatin1String("RCPT")) {
            step = SmtpStep::RcptTo;
            // "RCPT TO:<a@b>" gives "a@b"; incoming puts it on the refused list if the reply is an
            // error.
            currentRecipient = line.section(QLatin1Char('<'), 1).section(QLatin1Char('>'), 0, 0);
            transcript << QStringLiteral("C: ") + line;
        } else if (verb == QLatin1String("DATA")) {
            // The step stays at Data while the body goes out, so the server's verdict on the
            // message itself is also charged to Data.
            step = SmtpStep::Data;
            transcript << QStringLiteral("C: ") + line;
        } else if (verb == QLatin1String("QUIT") || verb == QLatin1String("RSET") || verb == QLatin1String("NOOP")) {
            // These commands leave the step alone, so it still names the last real stage of the
            // send.
            transcript << QStringLiteral("C: ") + line;
        } else {
            // A continuation line of AUTH (encoded credentials): never kept.
            transcript << QStringLiteral("C: ***");
        }
    }

    void incoming(const QByteArray& raw)
    {
        // A chunk may end in the middle of a line; the rest waits here until its newline comes.
        pendingIn += raw;
        qsizetype nl;
        while ((nl = pendingIn.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pendingIn.left(nl)).trimmed();
            pendingIn.remove(0, nl + 1);
            if (line.isEmpty()) continue;
            transcript << QStringLiteral("S: ") + line;
            replyLines << line;
            // In a multi-line reply the fourth character is "-" on all lines but the last:
            // "250-SIZE" goes on, "250 OK" ends it. A bare "250" is too short to have that
            // character and counts as the last.
            const bool last = line.size() < 4 || line.at(3) != QLatin1Char('-');
            if (!last) continue;
            lastCode = line.left(3).toInt();
            lastReply = replyLines.join(QStringLiteral("\r\n"));
            replyLines.clear();
            // 4xx (temporary) and 5xx (permanent) replies both count as failures. A later failure
            // replaces an earlier one, while a good reply does not clear it.
            if (lastCode >= 400) {
                // An error before any command was sent is the server's opening line, for instance
                // 554. The connection itself worked, so the failure belongs to Greeting.
                failStep = step == SmtpStep::Connect ? SmtpStep::Greeting : step;
                failCode = lastCode;
                failReply = lastReply;
                if (step == SmtpStep::RcptTo) refused << currentRecipient;
            }
        }
    }
};

// The data has no terminating zero, hence the explicit size. Other trace types, such as the
// message body and TLS data, are dropped, and libcurl expects 0 as the answer.
int onTrace(CURL*, curl_infotype type, char* data, size_t size, void* userdata)
{
    auto* trace = static_cast<Trace*>(userdata);
    if (type == CURLINFO_HEADER_OUT) trace->outgoing(QByteArray(data, qsizetype(size)));
    else if (type == CURLINFO_HEADER_IN) trace->incoming(QByteArray(data, qsizetype(size)));
    return 0;
}

// Covers name lookup, connect and TLS errors. A time-out is left out because it can strike at any
// step; sendSmtp judges it by the step reached.
bool isConnectionCode(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
        return true;
    default:
        return false;
    }
}

QByteArray bracketed(const QString& address)
{
    return '<' + address.trimmed().toUtf8() + '>';
}

} // namespace

SmtpResult sendSmtp(const SmtpSettings& settings, const QString& from, const QStringList& recipients,
                    const QByteArray& message, bool allowRefusedRecipients)
{
    curlGlobalInit();
    SmtpResult result;
    CURL* curl = curl_easy_init();
    // No network was touched yet, but callers see this as a connection failure at the Connect
    // step.
    if (!curl) {
        result.connectionFailed = true;
        result.failedStep = SmtpStep::Connect;
        result.error = QStringLiteral("libcurl não pôde ser iniciada");
        return result;
    }

    const bool implicitTls = settings.security == SmtpSecurity::ImplicitTls;
    // An IPv6 literal needs brackets inside the URL.
    QString host = settings.host.trimmed();
    // "::1" becomes "[::1]", so that its colons are not taken for the one before the port; a host
    // already in brackets is left as it is.
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))) host = u'[' + host + u']';
    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(implicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"), host)
                               .arg(settings.port)
                               .toUtf8();
    const QByteArray user = settings.user.toUtf8();
    const QByteArray password = settings.password.toUtf8();
    const QByteArray mailFrom = bracketed(from);
    const QByteArray caFile = settings.caFile.toLocal8Bit();
    // Starts empty so that a failure without a detailed text can be told apart further down.
    // libcurl writes into it while the handle exists.
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    curl_slist* rcpt = nullptr;
    // Blank entries are skipped. curl_slist_append copies the text, so the temporary from
    // bracketed may go, but the list itself must last until the transfer ends.
    for (const QString& r : recipients)
        if (!r.trimmed().isEmpty()) rcpt = curl_slist_append(rcpt, bracketed(r).constData());

    Upload upload{&message};
    Trace trace;

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Keeps libcurl from using signals for time-outs, which matters in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(settings.connectTimeoutMs));
    // libcurl wants whole seconds here, so the milliseconds are rounded up: 1500 gives 2, and 500
    // gives 1 instead of 0.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long((settings.responseTimeoutMs + 999) / 1000));
    // Together with the next option this ends a transfer that stays below one byte per second for
    // the response time, such as a body the server stops reading.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long((settings.responseTimeoutMs + 999) / 1000));
    switch (settings.security) {
    case SmtpSecurity::Plain: curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_NONE)); break;
    case SmtpSecurity::StartTlsOptional: curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY)); break;
    case SmtpSecurity::StartTlsRequired:
    case SmtpSecurity::ImplicitTls: curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL)); break;
    }
    // Certificates are always verified; SSL 2/3 and TLS 1.0/1.1 are never offered.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate match the host name, not just that it be validly signed.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // This is the lowest version accepted; TLS 1.3 can still be negotiated.
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!caFile.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailFrom.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    if (allowRefusedRecipients) curl_easy_setopt(curl, kMailRcptAllowFails, 1L);
    // Makes libcurl send a mail; without it the handle would run a plain SMTP command instead.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readBody);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    // Tells libcurl the body's length in advance, which it can announce to servers that support
    // SIZE.
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    // libcurl calls the debug function only in verbose mode; without this line the Trace would
    // stay empty.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, onTrace);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &trace);

    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);

    result.transcript = trace.transcript;
    result.refusedRecipients = trace.refused;
    if (code == CURLE_OK) {
        result.ok = true;
        // A refused recipient the send went past: keep its reply.
        result.replyCode = trace.failCode;
        result.reply = trace.failReply;
        return result;
    }
    // The buffer's text is specific to this transfer; curl_easy_strerror gives just the general
    // meaning of the code.
    result.error = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code)).trimmed();
    // A failing reply says more than the last step: a 550 to RCPT gives RcptTo and 550. Without
    // one, as when the server falls silent after DATA, the step reached and the last reply,
    // perhaps 354, are reported.
    if (trace.failStep != SmtpStep::None) {
        result.failedStep = trace.failStep;
        result.replyCode = trace.failCode;
        result.reply = trace.failReply;
    } else {
        result.failedStep = trace.step;
        result.replyCode = trace.lastCode;
        result.reply = trace.lastReply;
    }
    // libcurl's verdict overrides the step seen in the trace. It must come before the next test,
    // where a step left at Greeting would count as a connection failure.
    if (code == CURLE_LOGIN_DENIED) result.failedStep = SmtpStep::Login;
    // The step decides where the code is too general: a time-out during Greeting is a connection
    // failure, one during Data is not.
    result.connectionFailed = isConnectionCode(code) || result.failedStep == SmtpStep::Connect
                              || result.failedStep == SmtpStep::Greeting
                              || result.failedStep == SmtpStep::StartTls;
    return result;
}

} // namespace lavrix::net
