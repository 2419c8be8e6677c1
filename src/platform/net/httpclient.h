#pragma once
// A small HTTP client over libcurl: one exchange per call, GET, POST, PUT or DELETE,
// request headers, HTTP Basic authentication, connect and transfer
// time-outs, and certificate verification always on (with an optional extra
// CA file). Any status the server answers is a completed exchange; only a
// transport failure (no connection, time-out, TLS) is an error.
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
    QString caFile;                       // extra trust anchors (PEM); empty: the system's store
};

struct HttpResponse {
    bool completed = false;               // the server answered (any status)
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QString error;                        // libcurl's description when not completed
    bool timedOut = false;
};

HttpResponse httpExchange(const HttpRequest& request);

} // namespace lavrix::net
