#include "platform/net/httpclient.h"

#include "platform/net/curlglobal.h"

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
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        if (request.method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.constData());
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    BodySink sink{&response.body, request.maxBodyBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    if (request.maxBodyBytes > 0) curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, writeHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t uploaded = 0;
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    response.bodySent = request.method != "GET" && !request.body.isEmpty() && uploaded >= curl_off_t(request.body.size());
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    response.status = int(status);
    if (code == CURLE_OK) {
        response.completed = true;
        return response;
    }
    response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    response.tooLarge = sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
    response.error = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code)).trimmed();
    response.body.clear();
    return response;
}

} // namespace lavrix::net
