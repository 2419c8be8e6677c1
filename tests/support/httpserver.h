#pragma once
// A real HTTP(S) server for tests: tests/support/http_server.py (Python's
// http.server, run with Debian's /usr/bin/python3) on 127.0.0.1 and a free
// port, plain or TLS under the shared test certificate. Answers are scripted
// per method and path (status, headers, body, delay; the n-th request of a
// route gets the n-th answer, the last one repeating) and every request is
// recorded (method, path, query, headers, body).
#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace lavrix::test {

class HttpTestServer {
public:
    struct Answer {
        Answer(int status = 200, QByteArray body = {}, QMap<QString, QString> headers = {}, int delayMs = 0)
            : status(status), body(std::move(body)), headers(std::move(headers)), delayMs(delayMs) {}
        int status;
        QByteArray body;
        QMap<QString, QString> headers;
        int delayMs;
    };
    struct Request {
        QString method, path, query;
        QMap<QString, QString> headers; // names as sent
        QByteArray body;
        QString header(const QString& name) const; // case-insensitive
        QString queryValue(const QString& key) const; // decoded
    };

    explicit HttpTestServer(bool tls = false);
    ~HttpTestServer();

    bool isRunning() const { return m_port > 0; }
    QString error() const { return m_error; }
    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" or "https://127.0.0.1:<port>".
    QString baseUrl() const;
    // The certificate the TLS server presents, to trust in the client.
    static QString caFile();

    // Scripts the answers of a route (replacing an earlier script of it,
    // whose count of requests starts over).
    void route(const QString& method, const QString& path, const QList<Answer>& answers);
    void route(const QString& method, const QString& path, const Answer& answer) { route(method, path, QList<Answer>{answer}); }

    QList<Request> requests() const;

private:
    void writeRoutes() const;
    bool m_tls;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
    QString m_error;
    QJsonArray m_routes;
    int m_scripts = 0;
};

} // namespace lavrix::test
