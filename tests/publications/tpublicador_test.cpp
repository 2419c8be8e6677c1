// The provider HTTP client: the failure table of ExecutaGet as a pure
// function, then real exchanges with the local HTTP(S) test server.
#include "publications/providers/tpublicador.h"
#include "support/httpserver.h"
#include "support/smtpserver.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::publications;
using test::HttpTestServer;

namespace {

TEST(TPublicadorTabela, ResultadoDoGetPorCodigo)
{
    // A 401 does not count as a protocol error. Its body is replaced by this fixed text, which the
    // caller receives as an ordinary answer with an empty erro.
    const QString json401 = QStringLiteral("[{\"code\":401,\"msg\":\"Unauthorized\"}]");
    // The first two members go into the function and the last two are the expected outcome.
    struct Caso {
        bool erroProtocolo;
        int codigo;
        QString resposta, erro;
    } casos[] = {
        {false, 200, "CORPO", ""},
        {false, 401, json401, ""},
        {true, 400, "CORPO", ""},
        {true, 200, "", "CORPO"},
        {true, 500, "500", "CORPO"},
        {true, 404, "404", "CORPO"},
    };
    for (const Caso& c : casos) {
        // The body is the same in each case, so any other text comes from the table. With an
        // error, 500 puts its code in resposta and the body in erro, 400 passes the body on as the
        // answer, and 200 leaves the answer empty with the body as the error.
        const auto r = TPublicador::ResultadoGet(c.erroProtocolo, c.codigo, QStringLiteral("CORPO"));
        EXPECT_EQ(r.resposta, c.resposta) << c.codigo;
        EXPECT_EQ(r.erro, c.erro) << c.codigo;
    }
    // This decides the first argument of the table above: 401 is exempt although it lies above
    // 400.
    EXPECT_FALSE(TPublicador::ErroProtocolo(401));
    EXPECT_FALSE(TPublicador::ErroProtocolo(204));
    EXPECT_TRUE(TPublicador::ErroProtocolo(400));
}

TEST(TPublicadorTabela, TipoDeConteudoComparadoExatamente)
{
    EXPECT_EQ(TPublicador::AntesDoPost("xml"), "Content-Type: application/xml; charset=utf-8");
    EXPECT_EQ(TPublicador::AntesDoPost("json"), "Content-Type: application/json; charset=utf-8");
    // The comparison is case-sensitive, so "JSON" is as unknown as "texto" or an empty type, and
    // each of them falls back to text/html.
    for (const char* outro : {"JSON", "Xml", "", "texto"})
        EXPECT_EQ(TPublicador::AntesDoPost(outro), "Content-Type: text/html; charset=utf-8") << outro;
}

TEST(TPublicadorTabela, CredenciaisSemHttpsSaoRecusadas)
{
    TransportePublicador t;
    t.url = "http://servidor/x";
    t.credenciado = true;
    // RecusaHttp() returns the reason for refusing, and an empty text means the request may go.
    // Refusal needs all three conditions: credentials, a plain http address and no explicit
    // permission. The steps below lift them one at a time.
    EXPECT_FALSE(TPublicador::RecusaHttp(t).isEmpty());
    t.permiteHttp = true;
    EXPECT_TRUE(TPublicador::RecusaHttp(t).isEmpty());
    t.permiteHttp = false;
    // The scheme is recognised in capitals too.
    t.url = "HTTPS://servidor/x";
    EXPECT_TRUE(TPublicador::RecusaHttp(t).isEmpty());
    t.url = "http://servidor/x";
    t.credenciado = false;
    EXPECT_TRUE(TPublicador::RecusaHttp(t).isEmpty());
}

// Each test gets its own HTTPS server. Routes are registered first, transporte() then builds a
// client setup that accepts the server's certificate, and requests() shows what arrived.
class TPublicadorServidor : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no exchange is tried against a
    // server that did not start.
    void SetUp() override { ASSERT_TRUE(server.isRunning()) << server.error().toStdString(); }
    TransportePublicador transporte(const QString& caminho) const
    {
        TransportePublicador t;
        t.url = server.baseUrl() + caminho;
        // Without this file the client cannot verify the test server's certificate, and the
        // exchange fails as shown further down.
        t.caFile = HttpTestServer::caFile();
        return t;
    }
    HttpTestServer server{true};
};

TEST_F(TPublicadorServidor, GetSegueATabelaDeFalhas)
{
    server.route("GET", "/r401", {401, "negado"});
    server.route("GET", "/r400", {400, "{\"erro\":\"chave\"}"});
    server.route("GET", "/r500", {500, "<html>falhou</html>"});
    server.route("GET", "/r200", {200, "[1,2]"});
    struct Caso {
        const char* caminho;
        QString resposta, erro;
    } casos[] = {
        {"/r401", "[{\"code\":401,\"msg\":\"Unauthorized\"}]", ""},
        {"/r400", "{\"erro\":\"chave\"}", ""},
        {"/r500", "500", "<html>falhou</html>"},
        {"/r200", "[1,2]", ""},
    };
    TPublicador p;
    for (const Caso& c : casos) {
        QString resposta, erro;
        // The address requested is the second argument; the transport passed here adds no path of
        // its own.
        p.ExecutaGet(transporte({}), server.baseUrl() + c.caminho, resposta, erro);
        EXPECT_EQ(resposta, c.resposta) << c.caminho;
        EXPECT_EQ(erro, c.erro) << c.caminho;
    }
    const auto pedidos = server.requests();
    // Fatal, because the checks below index into this list.
    ASSERT_EQ(pedidos.size(), 4);
    EXPECT_EQ(pedidos[0].header("Accept"), "application/json");
    EXPECT_EQ(pedidos[0].header("Content-Type"), "application/json");
    EXPECT_TRUE(pedidos[0].header("User-Agent").startsWith("Mozilla/4.0 (compatible; MSIE 7.0"));
}

TEST_F(TPublicadorServidor, PostLevaOTipoDeConteudoEAAutenticacao)
{
    server.route("POST", "/p", {200, "ok"});
    TransportePublicador t = transporte("/p");
    t.usuario = "ana";
    t.senha = "s3nh@";
    TPublicador p;
    QString resposta, erro;
    // The type in capitals is not recognised, so the first request goes out as text/html and the
    // second, with "json", as application/json.
    p.ExecutaPost(t, "JSON", "{\"a\":1}", resposta, erro);
    EXPECT_EQ(erro, "");
    EXPECT_EQ(resposta, "ok");
    p.ExecutaPost(t, "json", "{}", resposta, erro);
    const auto pedidos = server.requests();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].header("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(pedidos[0].body, "{\"a\":1}");
    EXPECT_EQ(pedidos[1].header("Content-Type"), "application/json; charset=utf-8");
    // Basic authentication is the Base64 form of user, colon and password; the @ goes in
    // unescaped.
    EXPECT_EQ(pedidos[0].header("Authorization"), "Basic " + QByteArray("ana:s3nh@").toBase64());
}

TEST_F(TPublicadorServidor, FalhasDeTransporteViramTextoDeErro)
{
    TPublicador p;
    // Starts with text in it, so finding it empty afterwards proves that the failing call cleared
    // it.
    QString resposta = "x", erro;
    TransportePublicador fechado;
    fechado.url = QStringLiteral("https://127.0.0.1:%1/p").arg(test::closedPort());
    p.ExecutaPost(fechado, "json", "{}", resposta, erro);
    EXPECT_TRUE(resposta.isEmpty());
    EXPECT_FALSE(erro.isEmpty());
    // The same closed port is reported in two ways: ExecutaPost() fills erro, while ExecutaGet()
    // throws, so its callers need a catch.
    EXPECT_THROW(p.ExecutaGet(fechado, fechado.url, resposta, erro), ErroTransporte);

    // A certificate the client does not trust is refused.
    server.route("GET", "/g", {200, "segredo"});
    TransportePublicador semCA = transporte("/g");
    semCA.caFile.clear();
    resposta = "x";
    p.ExecutaGetReqResp(semCA, resposta, erro);
    EXPECT_TRUE(resposta.isEmpty());
    EXPECT_FALSE(erro.isEmpty());
    // erro still holds the text of the refused attempt, and a successful call has to empty it.
    p.ExecutaGetReqResp(transporte("/g"), resposta, erro);
    EXPECT_EQ(erro, "");
    EXPECT_EQ(resposta, "segredo");
}

TEST(TPublicadorHttp, CredenciaisNaoSaemPorHttp)
{
    HttpTestServer plain;
    ASSERT_TRUE(plain.isRunning()) << plain.error().toStdString();
    plain.route("POST", "/p", {200, "ok"});
    TransportePublicador t;
    t.url = plain.baseUrl() + "/p";
    t.usuario = "ana";
    t.senha = "s3nh@";
    TPublicador p;
    QString resposta, erro;
    p.ExecutaPost(t, "json", "{}", resposta, erro);
    EXPECT_FALSE(erro.isEmpty());
    // The refusal comes before anything is sent: the server saw no request at all.
    EXPECT_TRUE(plain.requests().isEmpty());
    t.permiteHttp = true;
    p.ExecutaPost(t, "json", "{}", resposta, erro);
    EXPECT_EQ(resposta, "ok");
    // One request over both calls, the permitted one.
    EXPECT_EQ(plain.requests().size(), 1);
}

} // namespace
