#pragma once
// A test document web service: tests/support/ged_server.py (Python's
// http.server under the shared test certificate, or plain HTTP) with the
// upload, download, size and "/docs/" of the service, Basic authentication
// checked against the account given here, the marker and the store names
// kept by the script, failures scripted per request, and every request
// recorded (method, path, headers, body).
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace lavrix::test {

class GedTestServer {
public:
    struct Request {
        QString method, path;
        QMap<QString, QString> headers;
        QByteArray body;
        QString header(const QString& name) const; // case-insensitive
    };

    GedTestServer(const QString& user, const QString& password, const QString& marker, bool tls = true);
    ~GedTestServer();

    bool isRunning() const { return m_port > 0; }
    QString error() const { return m_error; }
    // "127.0.0.1:<port>", as the parameter stores it.
    QString address() const;
    static QString caFile();

    // A version stored beforehand under name (below "/docs/").
    void store(int idDoc, int version, const QString& name, const QByteArray& content);
    // The bytes the service holds under name, or empty.
    QByteArray stored(const QString& name) const;
    // The next request of the operation (Upload, Download, RetTamanhoArquivo,
    // docs) gets this answer instead of the service's own.
    void fail(const QString& operation, int status, const QByteArray& body);

    QList<Request> requests() const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
    QString m_error;
    QJsonObject m_seed;
    QJsonObject m_script;
};

} // namespace lavrix::test
