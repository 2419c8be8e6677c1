#include "platform/net/httpclient.h"

#include "platform/net/curlglobal.h"

#include <QFile>

#include <algorithm>
#include <cstring>

#include <curl/curl.h>

namespace lavrix::net {

namespace {

struct BodySink {
    QByteArray* body;
    qint64 limit;
    bool tooLarge = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* userdata)
{
    auto* sink = static_cast<BodySink*>(userdata);
    const qsizetype n = qsizetype(size * count);
    if (sink->limit > 0 && sink->body->size() + n > sink->limit) {
        sink->tooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    sink->body->append(data, n);
    return size * count;
}

size_t writeHeader(char* data, size_t size, size_t count, void* userdata)
{
    auto* headers = static_cast<QList<QPair<QByteArray, QByteArray>>*>(userdata);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    // A new status line (after a redirect or "100 Continue") starts a new set.
    if (line.startsWith("HTTP/")) headers->clear();
    const qsizetype colon = line.indexOf(':');
    if (colon > 0) headers->append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    return size * count;
}

// The answer written into a file as it arrives.
struct HttpFileSink {
    QFile* file;
    QString error;
};

size_t writeHttpBodyToFile(char* data, size_t size, size_t count, void* userdata)
{
    auto* sink = static_cast<HttpFileSink*>(userdata);
    const qint64 n = qint64(size * count);
    if (sink->file->write(data, n) != n) {
        sink->error = sink->file->errorString();
        return 0;
    }
    return size * count;
}

// The body read while sending: the prefix, the file, the suffix.
struct HttpBodySource {
    const QByteArray* prefix;
    QFile* file;
    const QByteArray* suffix;
    qint64 at = 0; // bytes handed so far
};

size_t readHttpBodySource(char* buffer, size_t size, size_t count, void* userdata)
{
    auto* src = static_cast<HttpBodySource*>(userdata);
    const qint64 room = qint64(size * count);
    qint64 given = 0;
    while (given < room) {
        const qint64 p = src->prefix->size();
        const qint64 f = src->file->size();
        qint64 n = 0;
        if (src->at < p) {
            n = std::min(room - given, p - src->at);
            memcpy(buffer + given, src->prefix->constData() + src->at, size_t(n));
        } else if (src->at < p + f) {
            n = src->file->read(buffer + given, std::min(room - given, p + f - src->at));
            if (n < 0) return CURL_READFUNC_ABORT;
            if (n == 0) return CURL_READFUNC_ABORT; // the file shrank while sending
        } else if (src->at < p + f + src->suffix->size()) {
            n = std::min(room - given, p + f + src->suffix->size() - src->at);
            memcpy(buffer + given, src->suffix->constData() + (src->at - p - f), size_t(n));
        } else {
            break;
        }
        src->at += n;
        given += n;
    }
    return size_t(given);
}

long seconds(int ms) { return long((ms + 999) / 1000); }

} // namespace

HttpResponse httpExchange(const HttpRequest& request)
{
    curlGlobalInit();
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = QStringLiteral("libcurl não pôde ser iniciada");
        return response;
    }
    QFile bodyFile(request.bodyFile);
    QFile responseFile(request.responseFile);
    if (!request.bodyFile.isEmpty() && !bodyFile.open(QIODevice::ReadOnly)) {
        curl_easy_cleanup(curl);
        response.error = bodyFile.errorString();
        return response;
    }
    if (!request.responseFile.isEmpty() && !responseFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        curl_easy_cleanup(curl);
        response.responseFileNotCreated = true;
        response.error = responseFile.errorString();
        return response;
    }
    HttpBodySource source{&request.bodyPrefix, &bodyFile, &request.bodySuffix};
    const qint64 bodySize = request.bodyFile.isEmpty()
                                ? request.body.size()
                                : request.bodyPrefix.size() + bodyFile.size() + request.bodySuffix.size();
    const QByteArray url = request.url.toUtf8();
    const QByteArray user = request.user.toUtf8();
    const QByteArray password = request.password.toUtf8();
    const QByteArray caFile = request.caFile.toLocal8Bit();
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).constData());
    if (!request.soapAction.isEmpty())
        headers = curl_slist_append(headers, ("SOAPAction: \"" + request.soapAction + "\"").constData());
    // No "Expect: 100-continue" round trip before a POST body.
    headers = curl_slist_append(headers, "Expect:");

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(request.connectTimeoutMs));
    // A transfer that moves no byte for the send or receive time-out fails.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                     seconds(std::max(request.sendTimeoutMs, request.receiveTimeoutMs)));
    if (request.totalTimeoutMs > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(request.totalTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(request.allowLegacyTls ? CURL_SSLVERSION_TLSv1_0 : CURL_SSLVERSION_TLSv1_2));
    // OpenSSL refuses TLS 1.0 and 1.1 at its default security level; only
    // this handle's level drops.
    QByteArray ciphers = request.cipherList;
    if (request.allowLegacyTls && !ciphers.contains("@SECLEVEL")) ciphers = (ciphers.isEmpty() ? "DEFAULT" : ciphers) + ":@SECLEVEL=0";
    if (!ciphers.isEmpty()) curl_easy_setopt(curl, CURLOPT_SSL_CIPHER_LIST, ciphers.constData());
    if (!request.clientCertificatePem.isEmpty()) {
        curl_blob cert{const_cast<char*>(request.clientCertificatePem.constData()), size_t(request.clientCertificatePem.size()),
                       CURL_BLOB_COPY};
        curl_blob key{const_cast<char*>(request.clientKeyPem.constData()), size_t(request.clientKeyPem.size()), CURL_BLOB_COPY};
        curl_easy_setopt(curl, CURLOPT_SSLCERT_BLOB, &cert);
        curl_easy_setopt(curl, CURLOPT_SSLCERTTYPE, "PEM");
        curl_easy_setopt(curl, CURLOPT_SSLKEY_BLOB, &key);
        curl_easy_setopt(curl, CURLOPT_SSLKEYTYPE, "PEM");
    }
    if (!caFile.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    if (request.method != "GET") {
        // POST, or another method (PUT, DELETE) sending the body the same way.
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        if (request.bodyFile.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.constData());
        } else {
            curl_easy_setopt(curl, CURLOPT_READFUNCTION, readHttpBodySource);
            curl_easy_setopt(curl, CURLOPT_READDATA, &source);
        }
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(bodySize));
        if (request.method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.constData());
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    BodySink sink{&response.body, request.maxBodyBytes};
    HttpFileSink fileSink{&responseFile, {}};
    if (request.responseFile.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    } else {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeHttpBodyToFile);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &fileSink);
    }
    if (request.maxBodyBytes > 0) curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, writeHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t uploaded = 0;
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    response.bodySent = request.method != "GET" && bodySize > 0 && uploaded >= curl_off_t(bodySize);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (responseFile.isOpen() && !responseFile.flush() && fileSink.error.isEmpty()) fileSink.error = responseFile.errorString();
    responseFile.close();
    response.responseFileError = fileSink.error;

    response.status = int(status);
    if (code == CURLE_OK && fileSink.error.isEmpty()) {
        response.completed = true;
        return response;
    }
    response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    response.couldNotConnect = code == CURLE_COULDNT_CONNECT;
    response.tooLarge = sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
    response.error = !fileSink.error.isEmpty()
                         ? fileSink.error
                         : QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code)).trimmed();
    response.body.clear();
    return response;
}

} // namespace lavrix::net
