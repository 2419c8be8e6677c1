#include "support/httpserver.h"

#include "support/testservers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace lavrix::test {

QString HttpTestServer::Request::header(const QString& name) const
{
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
    return {};
}

QString HttpTestServer::Request::queryValue(const QString& key) const
{
    return QUrlQuery(query).queryItemValue(key, QUrl::FullyDecoded);
}

HttpTestServer::HttpTestServer(bool tls) : m_tls(tls)
{
    if (tls && !testCertificate().ok) {
        m_error = QStringLiteral("openssl could not make the test certificate");
        return;
    }
    writeRoutes();
    QStringList args{QStringLiteral(LAVRIX_TESTS_DIR "/support/http_server.py"), QStringLiteral("--dir"), m_dir.path()};
    if (tls)
        args << QStringLiteral("--tls") << QStringLiteral("--cert") << testCertificate().cert << QStringLiteral("--key")
             << testCertificate().key;
    m_port = startServerScript(m_process, args, QStringLiteral("HTTP"), m_error);
}

HttpTestServer::~HttpTestServer()
{
    stopServerScript(m_process);
}

QString HttpTestServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(m_port);
}

QString HttpTestServer::caFile() { return testCertificate().cert; }

void HttpTestServer::route(const QString& method, const QString& path, const QList<Answer>& answers)
{
    QJsonArray list;
    for (const Answer& a : answers) {
        QJsonObject headers;
        for (auto it = a.headers.cbegin(); it != a.headers.cend(); ++it) headers.insert(it.key(), it.value());
        list.append(QJsonObject{{QStringLiteral("status"), a.status},
                                {QStringLiteral("body_base64"), QString::fromLatin1(a.body.toBase64())},
                                {QStringLiteral("headers"), headers},
                                {QStringLiteral("delay_ms"), a.delayMs}});
    }
    for (qsizetype i = 0; i < m_routes.size(); ++i) {
        const QJsonObject r = m_routes.at(i).toObject();
        if (r.value(QStringLiteral("method")).toString() == method && r.value(QStringLiteral("path")).toString() == path) {
            m_routes.removeAt(i);
            break;
        }
    }
    m_routes.append(QJsonObject{{QStringLiteral("method"), method}, {QStringLiteral("path"), path}, {QStringLiteral("answers"), list},
                                {QStringLiteral("id"), ++m_scripts}});
    writeRoutes();
}

void HttpTestServer::writeRoutes() const
{
    const QString target = QDir(m_dir.path()).filePath(QStringLiteral("routes.json"));
    QFile f(target + QStringLiteral(".tmp"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(QJsonDocument(m_routes).toJson(QJsonDocument::Compact));
    f.close();
    QFile::remove(target);
    QFile::rename(target + QStringLiteral(".tmp"), target);
}

QList<HttpTestServer::Request> HttpTestServer::requests() const
{
    QList<Request> list;
    const QStringList files = QDir(m_dir.path()).entryList({QStringLiteral("[0-9]*.json")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(QDir(m_dir.path()).filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
        Request r;
        r.method = o.value(QStringLiteral("method")).toString();
        r.path = o.value(QStringLiteral("path")).toString();
        r.query = o.value(QStringLiteral("query")).toString();
        r.body = o.value(QStringLiteral("body")).toString().toUtf8();
        const QJsonObject h = o.value(QStringLiteral("headers")).toObject();
        for (auto it = h.begin(); it != h.end(); ++it) r.headers.insert(it.key(), it.value().toString());
        list << r;
    }
    return list;
}

} // namespace lavrix::test
