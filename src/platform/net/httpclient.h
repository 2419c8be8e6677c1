#pragma once
// A small HTTP client over libcurl: one exchange per call, GET, POST, PUT or DELETE,
// request headers, HTTP Basic authentication, connect and transfer
// time-outs, and certificate verification always on (with an optional extra
// CA file). Any status the server answers is a completed exchange; only a
// transport failure (no connection, time-out, TLS) is an error.
// For the web services that ask it: a client certificate and key handed
// from memory (never written to disk), TLS 1.2 or later unless a request
// accepts TLS 1.0 on its own connection, a cipher list per request, the
// SOAP action header, and whether the request body left the machine.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace lavrix::net {

struct HttpRequest {
    QByteArray method = "GET";            // "GET", "POST", "PUT" or "DELETE"
    QString url;
    QList<QPair<QByteArray, QByteArray>> headers; // name, value; a header named again replaces libcurl's own
    QByteArray body;                      // all but GET
    QString user;                         // empty: no authentication
    QString password;
    int connectTimeoutMs = 300000;
    int sendTimeoutMs = 300000;           // upload without progress this long fails
    int receiveTimeoutMs = 300000;        // download without progress this long fails
    int totalTimeoutMs = 0;               // the whole exchange longer than this fails; 0: no limit
    QString caFile;                       // extra trust anchors (PEM); empty: the system's store
    QByteArray clientCertificatePem;      // client certificate for TLS; empty: none
    QByteArray clientKeyPem;              // its private key (PEM, unencrypted)
    // Accepts TLS 1.0 and 1.1 on this connection only (with OpenSSL's
    // security level lowered for this handle); otherwise TLS 1.2 or later.
    bool allowLegacyTls = false;
    QByteArray cipherList;                // OpenSSL cipher list; empty: the default
    QByteArray soapAction;                // not empty: the SOAPAction header (quoted)
    qint64 maxBodyBytes = 0;              // a longer answer fails the exchange; 0: no limit
    // A body streamed from a file instead of body: bodyPrefix, the file's
    // bytes as read while sending, bodySuffix (so a large file is never held
    // whole in memory). A file that cannot be opened fails before connecting.
    QString bodyFile;
    QByteArray bodyPrefix;
    QByteArray bodySuffix;
    // The answer body written into this file as it arrives (created or
    // emptied before connecting) instead of into HttpResponse::body.
    QString responseFile;
};

struct HttpResponse {
    bool completed = false;               // the server answered (any status)
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QString error;                        // libcurl's description when not completed
    bool timedOut = false;
    bool bodySent = false;                // the whole request body was handed to the network
    bool tooLarge = false;                // the answer passed maxBodyBytes
    bool couldNotConnect = false;         // the peer refused the connection or could not be reached
    bool responseFileNotCreated = false;  // responseFile could not be created (nothing was sent)
    QString responseFileError;            // a write into responseFile failed: the file's error text
};

HttpResponse httpExchange(const HttpRequest& request);

} // namespace lavrix::net
