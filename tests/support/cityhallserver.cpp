/*
 * Runs a scripted HTTPS city hall in a child process and prepares the folders and certificates its
 * tests need. Certificates come from the openssl command, are kept in folders shared between test
 * processes and are cached per serial in this one. The server object and its script talk through
 * files in one temporary folder: answer() rewrites answers.json, and requests() reads back the
 * other JSON files found there.
 */
#include "support/cityhallserver.h"

#include "support/testservers.h"

#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "platform/crypto/secretbox.h"
#include "platform/xml/xmlwriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>

#include <map>

namespace lavrix::test {

void setUpNFSeTestFolders(const QTemporaryDir& dir)
{
    crypto::setKeyFile(dir.filePath(QStringLiteral("lavrix.key")));
    core::log::setTempFolderForTesting(dir.filePath(QStringLiteral("tmp")));
    QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
    // The file name is set before the value, so that PATH is written to the test's own
    // installation file.
    core::InstallationSettings::setFileName(dir.filePath(QStringLiteral("Lavrix.ini")));
    core::InstallationSettings::setValue(QStringLiteral("PATH"), dir.filePath(QStringLiteral("programa")));
    copySchemasBesideProgram(dir.filePath(QStringLiteral("programa")));
}

void copySchemasBesideProgram(const QString& pastaPrograma)
{
    const QDir origem(QStringLiteral(LAVRIX_SOURCE_DIR "/Schemas"));
    QDirIterator it(origem.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        // The path relative to the source keeps the subfolders: Schemas/a/b.xsd lands in
        // <pastaPrograma>/Schemas/a/b.xsd.
        const QString destino = pastaPrograma + QStringLiteral("/Schemas/") + origem.relativeFilePath(arquivo);
        QDir().mkpath(QFileInfo(destino).path());
        // QFile::copy does not overwrite, so a schema already there stays as it is.
        QFile::copy(arquivo, destino);
    }
}

void tearDownNFSeTestFolders()
{
    crypto::setKeyFile({});
    core::log::setTempFolderForTesting({});
    core::InstallationSettings::setFileName({});
}

QByteArray cityHallAnswer(const QString& operation, const QString& serviceNamespace, const QByteArray& document)
{
    xml::XmlWriter w;
    w.startElement(QStringLiteral("S:Envelope"));
    w.attribute(QStringLiteral("xmlns:S"), QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
    w.startElement(QStringLiteral("S:Body"));
    w.startElement(QStringLiteral("ns2:") + operation + QStringLiteral("Response"));
    w.attribute(QStringLiteral("xmlns:ns2"), serviceNamespace);
    // The document goes in as text, not as child elements, so a client has to unescape outputXML
    // and parse it a second time.
    w.textElement(QStringLiteral("outputXML"), QString::fromUtf8(document));
    return w.finish();
}

namespace cityhalldetail {

bool runOpenssl(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    // A program that does not start, takes over 60 seconds, crashes or exits with a non-zero code
    // gives false in every case.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, which filesA1 takes as a missing certificate or
    // key.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files of an A1 certificate in its folder, read back.
TestA1Certificate filesA1(const QString& folder, const QString& serial)
{
    TestA1Certificate c;
    c.password = QStringLiteral("senha-teste-a1");
    c.serialNumber = serial;
    c.cnpj = QStringLiteral("12345678000195");
    c.certificateFile = folder + QStringLiteral("/a1-cert.pem");
    c.pfxFile = folder + QStringLiteral("/a1.pfx");
    c.certificatePem = readAll(c.certificateFile);
    c.keyPem = readAll(folder + QStringLiteral("/a1-key.pem"));
    // makeA1 calls this before the files exist, just for the paths and the CNPJ; ok is then false
    // and only turns true on a later reading.
    c.ok = !c.certificatePem.isEmpty() && !c.keyPem.isEmpty() && QFileInfo::exists(c.pfxFile);
    return c;
}

bool makeA1(const QString& folder, const QString& serial)
{
    const TestA1Certificate c = filesA1(folder, serial);
    const QString key = folder + QStringLiteral("/a1-key.pem");
    // The certificate is self-signed, which lets the test server take the same file as its client
    // CA. The key is left unencrypted (-nodes) so that the pkcs12 step and the PEM reading need no
    // password; only the .pfx carries one. Two days of validity keep a certificate made late in
    // the day usable past midnight.
    return runOpenssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                       QStringLiteral("-nodes"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), c.certificateFile,
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-set_serial"), QStringLiteral("0x") + serial,
                       QStringLiteral("-subj"), QStringLiteral("/O=ICP-Brasil/CN=ESCRITORIO TESTE ADVOGADOS:") + c.cnpj}) &&
           runOpenssl({QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-inkey"), key, QStringLiteral("-in"),
                       c.certificateFile, QStringLiteral("-out"), c.pfxFile, QStringLiteral("-passout"),
                       QStringLiteral("pass:") + c.password});
}

} // namespace cityhalldetail

namespace cityhalldetail {

// Each certificate is made once a day for every test process, in a folder of its own.
const TestA1Certificate& certificadoDeSerie(const QString& serial)
{
    static QMutex m;
    static std::map<QString, TestA1Certificate> feitos;
    // Held while the certificate is made, so that threads asking for the same serial do not build
    // it twice.
    QMutexLocker lock(&m);
    // References into a std::map survive later insertions, so callers may keep the returned one
    // after the lock is released.
    TestA1Certificate& c = feitos[serial];
    // A failed attempt leaves ok false, so the next call tries again; once ok, the entry is not
    // written any more.
    if (!c.ok) {
        const QString folder = sharedFixtureFolder(QStringLiteral("a1-") + serial,
                                                   [&serial](const QString& building) { return makeA1(building, serial); });
        // The paths are worked out again from the folder returned, since the one handed to makeA1
        // was for building.
        if (!folder.isEmpty()) c = filesA1(folder, serial);
    }
    return c;
}

} // namespace cityhalldetail

const TestA1Certificate& testA1Certificate() { return cityhalldetail::certificadoDeSerie(QStringLiteral("5A1B2C3D4E5F6071")); }

const TestA1Certificate& otherTestA1Certificate() { return cityhalldetail::certificadoDeSerie(QStringLiteral("7F00000000000A01")); }

CityHallTestServer::CityHallTestServer(Options options)
{
    // On this return the port stays 0, so isRunning() is false and error() tells why.
    if (!testCertificate().ok || !testA1Certificate().ok) {
        m_error = QStringLiteral("openssl could not make the test certificates");
        return;
    }
    // Puts an answers.json in the folder before the script starts.
    answer(QStringLiteral("-"), {});
    QStringList args{QStringLiteral(LAVRIX_TESTS_DIR "/support/cityhall_server.py"),
                     QStringLiteral("--dir"), m_dir.path(),
                     QStringLiteral("--cert"), testCertificate().cert,
                     QStringLiteral("--key"), testCertificate().key,
                     QStringLiteral("--client-ca"), testA1Certificate().certificateFile};
    if (options.tls10Only) args << QStringLiteral("--tls10");
    if (options.closeAfterBody) args << QStringLiteral("--close-after-body");
    if (options.clientCertificateOptional) args << QStringLiteral("--client-cert-optional");
    m_port = startServerScript(m_process, args, QStringLiteral("city hall"), m_error);
}

// The process is stopped in the destructor's body, before the members go and m_dir deletes the
// folder the server works in.
CityHallTestServer::~CityHallTestServer() { stopServerScript(m_process); }

QString CityHallTestServer::url(const QString& path) const
{
    // The path is filled in last, so a sequence such as %20 inside it is not taken for a place
    // marker.
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QString CityHallTestServer::caFile() { return testCertificate().cert; }

void CityHallTestServer::answer(const QString& soapAction, const QList<QByteArray>& bodies)
{
    QJsonArray list;
    for (const QByteArray& b : bodies) list.append(QString::fromUtf8(b));
    // Scripting an action again replaces its list; other actions keep theirs, as the whole set is
    // written out each time.
    m_answers.insert(soapAction, list);
    const QString target = QDir(m_dir.path()).filePath(QStringLiteral("answers.json"));
    // Written under another name and renamed once closed, so the server does not read a
    // half-written file. QFile::rename refuses an existing target, hence the removal first.
    QFile f(target + QStringLiteral(".tmp"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(QJsonDocument(m_answers).toJson(QJsonDocument::Compact));
    f.close();
    QFile::remove(target);
    QFile::rename(target + QStringLiteral(".tmp"), target);
}

QList<CityHallTestServer::Request> CityHallTestServer::requests() const
{
    QList<Request> out;
    QDir dir(m_dir.path());
    // The order of the requests is the order of their file names. The filter leaves out
    // answers.json.tmp, but answers.json itself has to be skipped by name.
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        if (name == QStringLiteral("answers.json")) continue;
        const QJsonObject o = QJsonDocument::fromJson(cityhalldetail::readAll(dir.filePath(name))).object();
        // Filled by position, so the values must follow the order of the fields in Request.
        out.append({o.value(QStringLiteral("action")).toString(), o.value(QStringLiteral("path")).toString(),
                    o.value(QStringLiteral("subject")).toString(), o.value(QStringLiteral("contentType")).toString(),
                    o.value(QStringLiteral("body")).toString().toUtf8()});
    }
    return out;
}

} // namespace lavrix::test
