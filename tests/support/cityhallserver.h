#pragma once
// A test city hall for the NFS-e exchanges: tests/support/cityhall_server.py
// (Python's http.server under TLS, run with Debian's /usr/bin/python3) that
// requires a client certificate signed by the test A1 certificate, answers
// SOAP requests scripted per SOAPAction, and records each request with the
// client certificate's subject. The test A1 certificate is a PKCS#12 file
// made with the openssl command, of a law firm with a CNPJ.
#include <QByteArray>
#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace lavrix::test {

struct TestA1Certificate {
    bool ok = false;
    QString pfxFile;         // PKCS#12
    QString password;
    QString serialNumber;    // hexadecimal capitals
    QString cnpj;            // digits
    QByteArray certificatePem;
    QByteArray keyPem;
    QString certificateFile; // PEM, for the xmlsec1 command
};

// One per test program (made once); serial is fixed, the validity two days.
const TestA1Certificate& testA1Certificate();
// Another certificate of the same firm with another serial.
const TestA1Certificate& otherTestA1Certificate();

// The folders of an NFS-e test under dir: the secrets sealed with the test
// key dir/lavrix.key, the log and state files under dir/tmp, the
// installation file dir/Lavrix.ini with the program folder dir/programa.
// tearDownNFSeTestFolders puts the program's own back.
void setUpNFSeTestFolders(const QTemporaryDir& dir);
// The program's published NFS-e schemas copied into <pastaPrograma>/Schemas/,
// as the build puts them beside the program.
void copySchemasBesideProgram(const QString& pastaPrograma);
void tearDownNFSeTestFolders();

// A city hall's SOAP answer: the document escaped in outputXML of
// <operation>Response in the service's namespace.
QByteArray cityHallAnswer(const QString& operation, const QString& serviceNamespace, const QByteArray& document);

class CityHallTestServer {
public:
    struct Options {
        bool tls10Only = false;
        bool closeAfterBody = false;
        bool clientCertificateOptional = false; // a client without certificate is served too (empty subject)
    };
    struct Request {
        QString action, path, subject, contentType;
        QByteArray body;
    };

    CityHallTestServer() : CityHallTestServer(Options{}) {}
    explicit CityHallTestServer(Options options);
    ~CityHallTestServer();

    bool isRunning() const { return m_port > 0; }
    QString error() const { return m_error; }
    // "https://127.0.0.1:<port>" + path.
    QString url(const QString& path = QStringLiteral("/ws")) const;
    // The server's certificate, to trust in the client.
    static QString caFile();

    // Scripts the answers of a SOAP action (the n-th request gets the n-th, the last repeating).
    void answer(const QString& soapAction, const QList<QByteArray>& bodies);
    QList<Request> requests() const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
    QString m_error;
    QJsonObject m_answers;
};

} // namespace lavrix::test
