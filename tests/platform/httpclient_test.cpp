// The HTTP client's streamed forms against the scripted TLS server: a body
// read from a file between a prefix and a suffix, an answer written into a
// file, a file that cannot be created (nothing sent), and a refused
// connection told apart from other failures.
#include "platform/net/httpclient.h"
#include "support/httpserver.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;

namespace {

TEST(HttpClientStreamed, BodyFromFileAndAnswerIntoFile)
{
    test::HttpTestServer server(true);
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    QTemporaryDir dir;
    const QString origem = dir.filePath(QStringLiteral("origem.bin"));
    QByteArray conteudo;
    // Text (the server records bodies as text), larger than one read.
    for (int i = 0; i < 70000; ++i) conteudo.append(char('a' + i % 26));
    {
        QFile f(origem);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    server.route(QStringLiteral("POST"), QStringLiteral("/up"), test::HttpTestServer::Answer(200, "ok"));
    net::HttpRequest envio;
    envio.method = "POST";
    envio.url = server.baseUrl() + QStringLiteral("/up");
    envio.caFile = test::HttpTestServer::caFile();
    envio.bodyFile = origem;
    envio.bodyPrefix = "antes|";
    envio.bodySuffix = "|depois";
    const net::HttpResponse r = net::httpExchange(envio);
    ASSERT_TRUE(r.completed) << r.error.toStdString();
    EXPECT_TRUE(r.bodySent);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].body, "antes|" + conteudo + "|depois");

    server.route(QStringLiteral("GET"), QStringLiteral("/down"), test::HttpTestServer::Answer(200, conteudo));
    net::HttpRequest baixa;
    baixa.url = server.baseUrl() + QStringLiteral("/down");
    baixa.caFile = test::HttpTestServer::caFile();
    baixa.responseFile = dir.filePath(QStringLiteral("baixado.bin"));
    const net::HttpResponse b = net::httpExchange(baixa);
    ASSERT_TRUE(b.completed) << b.error.toStdString();
    EXPECT_TRUE(b.body.isEmpty());
    QFile f(baixa.responseFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), conteudo);

    // A file that cannot be created: nothing is asked of the server.
    baixa.responseFile = dir.path();
    const net::HttpResponse n = net::httpExchange(baixa);
    EXPECT_FALSE(n.completed);
    EXPECT_TRUE(n.responseFileNotCreated);
    EXPECT_EQ(server.requests().size(), 2);
}

TEST(HttpClientStreamed, RefusedConnectionIsToldApart)
{
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const quint16 porta = fechado.serverPort();
    fechado.close();
    net::HttpRequest p;
    p.url = QStringLiteral("https://127.0.0.1:%1/x").arg(porta);
    const net::HttpResponse r = net::httpExchange(p);
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.couldNotConnect);
    p.url = QStringLiteral("https://127.0.0.1:%1/x y\r\n").arg(porta);
    const net::HttpResponse m = net::httpExchange(p);
    EXPECT_FALSE(m.completed);
    EXPECT_FALSE(m.couldNotConnect);
}

} // namespace
