#include "support/gedserver.h"

#include "support/testservers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace lavrix::test {

namespace {

void writeJsonGedServer(const QString& path, const QJsonObject& o)
{
    QFile f(path + QStringLiteral(".tmp"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    f.close();
    QFile::remove(path);
    QFile::rename(path + QStringLiteral(".tmp"), path);
}

} // namespace

QString GedTestServer::Request::header(const QString& name) const
{
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
    return {};
}

GedTestServer::GedTestServer(const QString& user, const QString& password, const QString& marker, bool tls)
{
    if (tls && !testCertificate().ok) {
        m_error = QStringLiteral("openssl could not make the test certificate");
        return;
    }
    writeJsonGedServer(m_dir.filePath(QStringLiteral("config.json")),
                       QJsonObject{{QStringLiteral("user"), user}, {QStringLiteral("password"), password},
                                   {QStringLiteral("marker"), marker}});
    QDir().mkpath(m_dir.filePath(QStringLiteral("docs")));
    QStringList args{QStringLiteral(LAVRIX_TESTS_DIR "/support/ged_server.py"), QStringLiteral("--dir"), m_dir.path()};
    if (tls) args << QStringLiteral("--cert") << testCertificate().cert << QStringLiteral("--key") << testCertificate().key;
    else args << QStringLiteral("--plain");
    m_port = startServerScript(m_process, args, QStringLiteral("document web service"), m_error);
}

GedTestServer::~GedTestServer() { stopServerScript(m_process); }

QString GedTestServer::address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

QString GedTestServer::caFile() { return testCertificate().cert; }

void GedTestServer::store(int idDoc, int version, const QString& name, const QByteArray& content)
{
    const QString path = m_dir.filePath(QStringLiteral("docs/") + name);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(content);
    m_seed.insert(QStringLiteral("%1/%2").arg(idDoc).arg(version), name);
    writeJsonGedServer(m_dir.filePath(QStringLiteral("seed.json")), m_seed);
}

QByteArray GedTestServer::stored(const QString& name) const
{
    QFile f(m_dir.filePath(QStringLiteral("docs/") + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void GedTestServer::fail(const QString& operation, int status, const QByteArray& body)
{
    // What the script has not used up yet stays in its order.
    QFile f(m_dir.filePath(QStringLiteral("script.json")));
    if (f.open(QIODevice::ReadOnly)) m_script = QJsonDocument::fromJson(f.readAll()).object();
    QJsonArray list = m_script.value(operation).toArray();
    list.append(QJsonObject{{QStringLiteral("status"), status}, {QStringLiteral("body"), QString::fromUtf8(body)}});
    m_script.insert(operation, list);
    writeJsonGedServer(m_dir.filePath(QStringLiteral("script.json")), m_script);
}

QList<GedTestServer::Request> GedTestServer::requests() const
{
    QList<Request> list;
    for (int n = 1;; ++n) {
        QFile f(m_dir.filePath(QStringLiteral("%1.json").arg(n, 3, 10, QLatin1Char('0'))));
        if (!f.open(QIODevice::ReadOnly)) break;
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        Request r;
        r.method = o.value(QStringLiteral("method")).toString();
        r.path = o.value(QStringLiteral("path")).toString();
        const QJsonObject h = o.value(QStringLiteral("headers")).toObject();
        for (auto it = h.begin(); it != h.end(); ++it) r.headers.insert(it.key(), it.value().toString());
        r.body = QByteArray::fromBase64(o.value(QStringLiteral("body")).toString().toLatin1());
        list << r;
    }
    return list;
}

} // namespace lavrix::test
