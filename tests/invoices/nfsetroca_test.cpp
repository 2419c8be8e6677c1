// The engine's exchanges with a city hall: TLS with the A1 client
// certificate, the TLS 1.0 switch of one connection, whether the request
// left the machine, and the saved exchanges without secrets.
#include "invoices/nfse/nfseengine.h"
#include "support/cityhallserver.h"

#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace lavrix::test {
namespace {

using invoices::NfseEngine;

// Request body shared by the tests below. TransportCases compares what the server received with it
// byte for byte, and SavedExchangeHoldsNoSecret searches the saved files for its Senha and
// FraseSecreta values. Those two values are repeated in that test's list, so change them together:
// otherwise the search looks for text that was never sent and passes without proving anything.
const QByteArray kEnvelope = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope "
                             "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><ConsultarLoteRps>"
                             "<Senha>s3nh@-prefeitura</Senha><FraseSecreta>frase secreta</FraseSecreta><Protocolo>99</Protocolo>"
                             "</ConsultarLoteRps></soap:Body></soap:Envelope>";
// The server's answer is registered under this action and the engine sends the same one, so both
// sides must use this constant for a request to find its answer.
const QByteArray kAcao = "http://ws.bhiss.pbh.gov.br/ConsultarLoteRps";

// Sets the client certificate, the CA file and a limit of 20 seconds. A test that needs other
// values must assign them after this call, because it overwrites all three.
void usaCertificadoDeTeste(NfseEngine& motor)
{
    motor.configuracao.certificado = {testA1Certificate().serialNumber, testA1Certificate().pfxFile,
                                      testA1Certificate().password};
    motor.arquivoCA = CityHallTestServer::caFile();
    motor.tempoLimiteMs = 20000;
}

// Each row gets its own server and its own engine, so no connection, TLS setting or recorded
// request passes from one case to the next.
TEST(NfseTroca, TransportCases)
{
    ASSERT_TRUE(testA1Certificate().ok);
    struct Caso {
        const char* nome;
        CityHallTestServer::Options servidor;
        bool comCertificado;
        bool tlsLegado;
        // Kept apart from enviado because a request can leave the machine and still get no answer:
        // the last row expects concluida false with enviado true.
        bool concluida;
        std::optional<bool> enviado; // nothing: either may happen
    };
    const Caso casos[] = {
        {"client certificate", {}, true, false, true, true},
        // TLS 1.3 refuses a missing certificate after its handshake: the request
        // may or may not have been written by then.
        {"no client certificate is refused", {}, false, false, false, std::nullopt},
        {"TLS 1.0 server by default", {true, false}, true, false, false, false},
        {"TLS 1.0 server for a unit with AlteraTLS", {true, false}, true, true, true, true},
        {"closed after reading the body", {false, true}, true, false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CityHallTestServer servidor(c.servidor);
        ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
        servidor.answer(QString::fromLatin1(kAcao), {"<ok/>"});
        NfseEngine motor;
        usaCertificadoDeTeste(motor);
        // Has to follow usaCertificadoDeTeste, which would fill the certificate in again.
        if (!c.comCertificado) motor.configuracao.certificado = {};
        motor.tlsLegado = c.tlsLegado;
        const invoices::TrocaNFSe t = motor.troca(QStringLiteral("ConsultarLoteRps"), servidor.url(), kAcao, kEnvelope);
        EXPECT_EQ(t.concluida, c.concluida) << t.erro.toStdString();
        if (c.enviado) EXPECT_EQ(t.enviado, *c.enviado);
        // Checked in every case, even where the table leaves enviado open: the state text must
        // agree with the flag the same call returned.
        EXPECT_EQ(motor.estadoProcesso, t.enviado ? QStringLiteral("enviado") : QStringLiteral("nao enviado"));
        if (c.concluida) {
            EXPECT_EQ(t.resposta, "<ok/>");
            const auto pedidos = servidor.requests();
            ASSERT_EQ(pedidos.size(), 1);
            EXPECT_EQ(pedidos[0].action, QString::fromLatin1(kAcao));
            // The digits come from the subject of the certificate the server saw, which shows that
            // the client certificate was really presented and not just configured.
            EXPECT_TRUE(pedidos[0].subject.contains(QStringLiteral("12345678000195")));
            EXPECT_EQ(pedidos[0].body, kEnvelope);
        }
    }
}

TEST(NfseTroca, RefusedConnectionIsNotSent)
{
    // Listening without a port number lets the system pick a free one. Closing the listener then
    // leaves a port where nothing answers, so the connection is refused before any byte of the
    // request is written.
    QTcpServer livre;
    ASSERT_TRUE(livre.listen(QHostAddress::LocalHost));
    const quint16 porta = livre.serverPort();
    livre.close();
    NfseEngine motor;
    usaCertificadoDeTeste(motor);
    const auto t = motor.troca(QStringLiteral("ConsultarLoteRps"), QStringLiteral("https://127.0.0.1:%1/ws").arg(porta), kAcao,
                               kEnvelope);
    EXPECT_FALSE(t.concluida);
    EXPECT_FALSE(t.enviado);
    EXPECT_EQ(motor.estadoProcesso, "nao enviado");
    // A refused connection is reported in the returned value, but this call with a plain http
    // address must throw ErroNFSe instead.
    EXPECT_THROW(motor.troca(QStringLiteral("X"), QStringLiteral("http://127.0.0.1:%1/ws").arg(porta), kAcao, kEnvelope),
                 invoices::ErroNFSe);
}

TEST(NfseTroca, SavedExchangeHoldsNoSecret)
{
    ASSERT_TRUE(testA1Certificate().ok);
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    // The answer carries a Senha of its own, so the saved response also has something to mask. The
    // loop below expects asterisks in both files, not only in the request.
    servidor.answer(QString::fromLatin1(kAcao), {"<r><Senha>eco</Senha></r>"});
    QTemporaryDir log;
    NfseEngine motor;
    usaCertificadoDeTeste(motor);
    motor.configuracao.salvarGeral = true;
    // The LogXML folder is not created here; the listing below finds files only if the exchange
    // creates it.
    motor.configuracao.pastaLog = log.path() + QStringLiteral("/LogXML/");
    ASSERT_TRUE(motor.troca(QStringLiteral("ConsultarLoteRps"), servidor.url(), kAcao, kEnvelope).concluida);
    // Sorting by name fixes the order, which the last check relies on when it takes the first
    // entry as the request.
    const QStringList salvos = QDir(motor.configuracao.pastaLog).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(salvos.size(), 2);
    const QByteArray senhaCertificado = testA1Certificate().password.toUtf8();
    for (const QString& nome : salvos) {
        QFile f(QDir(motor.configuracao.pastaLog).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray conteudo = f.readAll();
        EXPECT_TRUE(conteudo.contains("********")) << nome.toStdString();
        for (const QByteArray& segredo : {QByteArray("s3nh@-prefeitura"), QByteArray("frase secreta"), QByteArray("eco"), senhaCertificado})
            EXPECT_FALSE(conteudo.contains(segredo)) << nome.toStdString() << " " << segredo.constData();
    }
    EXPECT_TRUE(salvos[0].endsWith(QStringLiteral("-ConsultarLoteRps-env.xml")));
}

} // namespace
} // namespace lavrix::test
