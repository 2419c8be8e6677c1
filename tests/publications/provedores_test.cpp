// The publication providers' web services against the local HTTPS test
// server, on both engines: requests as documented, answers read into the
// store, receipt confirmations, and no secret left in audit rows, logs or
// saved files.
#include "core/coretest.h"
#include "core/routines/installation.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "platform/crypto/secretbox.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "publications/providers/kurierprovider.h"
#include "publications/logmemoria.h"
#include "publications/provedoreslocais.h"
#include "publications/registerpublications.h"
#include "publications/providers/restproviders.h"
#include "publications/providers/soapproviders.h"
#include "publications/data/u_publicador.h"
#include "support/httpserver.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::publications;
using test::HttpTestServer;

namespace {

// Drives each provider's import through canned HTTP answers and then inspects three things: the
// requests the server recorded, the rows stored, and the traces left in audit, log, settings and
// saved copies. The fixture redirects addresses, folders and hooks so that nothing leaves the
// machine or opens a window, and the small builders below produce the answers. This number has 20
// digits and no punctuation, the form in which numero_processo is stored, and it stands in
// publication texts where the import must find it.
const QString kCnj = QStringLiteral("00012341320208260100"); // a valid unified number

class ProvedoresTest : public test::CoreDbTest {
protected:
    // The order matters: the base prepares the database, then the server must be running before
    // the providers are pointed at it, and the user logs in before any import runs.
    void SetUp() override
    {
        CoreDbTest::SetUp();
        // Returning from the base SetUp does not end this one, so a skipped or failed base has to
        // be checked here.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        core::log::setTempFolderForTesting(temp.path() + "/");
        test::apontaProvedores(server, temp.path());
        core::InstallationSettings::setValue("Publicacoes/RodOduNamespace", "http://rododu.test/");
        ui::setCloseDelay(0);
        login("ANA", "P5");
        // Clears hooks left by an earlier case before installing the confirmations. Done the other
        // way round, the reset would remove them and no import would send a receipt.
        ganchosPublicacoes() = {};
        instalaConfirmacoesProvedores();
        // An empty hook takes the place of opening the treatment screen, which would otherwise be
        // reached at the end of an import.
        ganchosPublicacoes().abreTratamento = [](const QString&) {};
        // Records the path instead of opening it, so a case can check which saved answer would
        // have been shown to the user.
        soap::AbreArquivo() = [this](const QString& c) { abertos << c; };
        setPastaPublicadorForTesting(dados.path());
        salvos = dados.path() + "/PublicacoesLavrix";
    }
    // These overrides live outside the fixture and would carry over into later cases. googletest
    // calls TearDown even when SetUp stopped early, so each reset has to work without its override
    // having been set.
    void TearDown() override
    {
        setPastaPublicadorForTesting({});
        ganchosPublicacoes() = {};
        core::InstallationSettings::setFileName({});
        core::log::setTempFolderForTesting({});
        CoreDbTest::TearDown();
    }
    static HttpTestServer::Answer json(const QByteArray& corpo, int status = 200)
    {
        return {status, corpo, {{"Content-Type", "application/json"}}, 0};
    }
    static HttpTestServer::Answer xml(const QByteArray& corpo, int status = 200)
    {
        return {status, corpo, {{"Content-Type", "text/xml; charset=utf-8"}}, 0};
    }
    int conta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }
    // Several imports in one case write the same key, so the newest row by id_audit is read. par1
    // holds the name of the value and par2 the value itself.
    QString auditoria(const QString& arquivo, const QString& par1)
    {
        return db().scalar("SELECT par2 FROM Rirod_AUDIT WHERE Arquivo = :a AND par1 = :p ORDER BY id_audit DESC LIMIT 1",
                           {{"a", arquivo}, {"p", par1}})
            .toString();
    }
    // The secret appears in no audit row, no log line, no file the run wrote.
    void semSegredo(const QString& segredo)
    {
        // Every column of every audit row is searched, so a secret in an unexpected field is found
        // too. The check covers what was written up to the call, so it belongs after the import.
        for (db::Query q = db().select("SELECT * FROM Rirod_AUDIT"); q.next();)
            for (int c = 0; c < q.columnCount(); ++c)
                EXPECT_FALSE(q.value(c).toString().contains(segredo)) << "audit " << q.columnName(c).toStdString();
        // Covers the temporary folder, where the log files go, and the publisher's saved copies. A
        // folder that was never created simply yields no files.
        for (const QString& pasta : {temp.path(), salvos}) {
            QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString f = it.next();
                QFile arq(f);
                // ASSERT leaves only this helper, not the case that called it; the failure is
                // still recorded.
                ASSERT_TRUE(arq.open(QIODevice::ReadOnly));
                EXPECT_FALSE(QString::fromUtf8(arq.readAll()).contains(segredo)) << f.toStdString();
            }
        }
        for (const QString& l : log.linhas) EXPECT_FALSE(l.contains(segredo)) << l.toStdString();
    }
    // Checks that a request body is well-formed, without any schema. The write channel must be
    // closed, since xmllint reads standard input to its end before it answers. A missing program
    // or ten seconds without an exit also give false.
    static bool xmlValido(const QByteArray& x)
    {
        QProcess p;
        p.start("xmllint", {"--noout", "-"});
        p.write(x);
        p.closeWriteChannel();
        return p.waitForFinished(10000) && p.exitCode() == 0;
    }

    HttpTestServer server{true};
    QTemporaryDir temp;
    QTemporaryDir dados;
    QString salvos;
    QStringList abertos;
    test::LogMemoria log;
};

// --- Snap ----------------------------------------------------------------------------------

QByteArray publicacaoSnap(int id, const QByteArray& extra)
{
    // extra is pasted in after the texts, so it must be empty or start with a comma. The body text
    // uses Unicode escapes, which the import has to decode to "Intimação". The entry of type OUTRO
    // is there to be left out.
    return "{\"idPublicacao\":" + QByteArray::number(id)
           + ",\"edicao\":{\"idJornal\":\"DJSP\",\"dataPublicacao\":\"2024-03-05\",\"dataDivulgacao\":\"2024-03-04\"},"
             "\"textos\":[{\"tipo\":\"CORPO\",\"texto\":\"Intima\\u00e7\\u00e3o " + QByteArray::number(id) + "\"},"
             "{\"tipo\":\"OUTRO\",\"texto\":\"ignorado\"}]" + extra + "}";
}

TEST_P(ProvedoresTest, SnapPeriodoDoPedido)
{
    server.route("POST", "/recorte/v1/usuarios/login", json("{\"accessToken\":\"TK\",\"tokenType\":\"Bearer\"}"));
    server.route("GET", "/recorte/v1/publicacoes", json("[]"));
    // Without a start date no period is sent, even when an end date is given, as the third case
    // shows. Dates arrive as dd/MM/yyyy and leave as yyyy-MM-dd.
    struct Caso {
        QString inicio, fim, desde, ate;
    } casos[] = {
        {"", "", "", ""},
        {"01/03/2024", "", "2024-03-01", ""},
        {"", "05/03/2024", "", ""},
        {"01/03/2024", "05/03/2024", "2024-03-01", "2024-03-05"},
    };
    for (const Caso& c : casos) {
        // Starts at 9 so that the 0 expected below proves the import set it, even for an empty
        // list.
        int qtd = 9;
        ImportaPublicacoesSnap(&log, "ana", "s3nh@", c.inicio, c.fim, qtd);
        EXPECT_EQ(qtd, 0);
        const auto r = server.requests().last();
        EXPECT_EQ(r.path, "/recorte/v1/publicacoes");
        EXPECT_EQ(r.queryValue("desde"), c.desde) << c.inicio.toStdString();
        EXPECT_EQ(r.queryValue("ate"), c.ate) << c.fim.toStdString();
        // The value comparison above would also accept an empty parameter; searching the raw query
        // shows that desde is left out altogether.
        EXPECT_EQ(r.query.contains("desde="), !c.desde.isEmpty());
        EXPECT_EQ(r.queryValue("limit"), "1000000");
        EXPECT_EQ(r.header("Authorization"), "Bearer TK");
    }
    // The login comes before the search, so the first request recorded holds the credentials, sent
    // as a JSON body and not in the address.
    const auto login = server.requests().first();
    const QJsonObject corpo = QJsonDocument::fromJson(login.body).object();
    EXPECT_EQ(corpo.value("usuario").toString(), "ana");
    EXPECT_EQ(corpo.value("senha").toString(), "s3nh@");
    semSegredo("s3nh@");
}

TEST_P(ProvedoresTest, SnapLeTitulosNumerosEQuebrasDeLinha)
{
    server.route("POST", "/recorte/v1/usuarios/login", json("{\"accessToken\":\"TK\",\"tokenType\":\"Bearer\"}"));
    // The first publication brings titles and its own lawsuit number. The second has neither, so
    // its number must be taken from the text. After C++ unescaping, its JSON holds two backslashes
    // before "nota" and one before "nlinha": the first pair is a literal backslash, the other a
    // line feed.
    const QByteArray lista = "[" + publicacaoSnap(1, ",\"titulos\":[{\"nome\":\"1a Vara\"},{\"nome\":\"Civel\"}],"
                                                     "\"numerosProcesso\":[\"1111111-11.2020.8.26.0001\"]")
                             + "," + publicacaoSnap(2, "").replace("Intima\\u00e7\\u00e3o 2",
                                                                   "Processo " + kCnj.toUtf8() + " fim c:\\\\nota\\nlinha")
                             + "]";
    server.route("GET", "/recorte/v1/publicacoes", json(lista));
    int qtd = 0;
    // The start date alone is enough, and a successful import also saves the user name for the
    // next time.
    EXPECT_TRUE(ImportaPublicacoesSnap(&log, "ana", "s3nh@", "01/03/2024", "", qtd));
    EXPECT_EQ(qtd, 2);
    EXPECT_EQ(core::LeConfigLocal("SnapIntegracao", "Usuario"), "ana");
    EXPECT_EQ(auditoria("importPubSnap", "RetQtdPub"), "2");
    db::Query q = db().select("SELECT cod_publicacao, vara, numero_processo, texto FROM Rirod_Publicacoes "
                              "WHERE publicador = 'Snap' ORDER BY cod_publicacao");
    ASSERT_TRUE(q.next());
    // Only the first title becomes the court, while both titles go in front of the text. The
    // number loses its punctuation: 1111111-11.2020.8.26.0001 is stored as 11111111120208260001.
    EXPECT_EQ(q.text("vara"), "1a Vara");
    EXPECT_EQ(q.text("numero_processo"), "11111111120208260001");
    EXPECT_TRUE(q.text("texto").contains("1a Vara Civel Intimação 1"));
    EXPECT_FALSE(q.text("texto").contains("ignorado"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("vara"), "");
    EXPECT_EQ(q.text("numero_processo"), kCnj);
    // The escaped backslash before "n" stays; the line feed became a break.
    EXPECT_TRUE(q.text("texto").contains("c:\\nota linha")) << q.text("texto").toStdString();
}

// --- AASP ----------------------------------------------------------------------------------

QByteArray intimacao(const QByteArray& numeroPublicacao, const QByteArray& referencia, const QByteArray& dia,
                     const QByteArray& numero, const QByteArray& texto)
{
    // codigoRelacionamento is R plus the number and ends up as cod_publicacao, by which the case
    // finds the rows. The same day fills both date fields, so only termoReferenciaData tells which
    // date it is.
    QByteArray e = "{\"titulo\":\"2a Vara\",\"textoPublicacao\":\"" + texto + "\",\"codigoRelacionamento\":\"R"
                   + numeroPublicacao + "\",\"numeroArquivo\":\"77\",\"numeroPublicacao\":\"" + numeroPublicacao
                   + "\",\"jornal\":{\"termoReferenciaData\":\"" + referencia + "\",\"dataDisponibilizacao_Publicacao\":\""
                   + dia + "\",\"dataTratamento\":\"" + dia + "\",\"nomeJornal\":\"DJE\"}";
    // Left out, not sent empty, when there is no number; the import then has to search the text.
    if (!numero.isEmpty()) e += ",\"numeroUnicoProcesso\":\"" + numero + "\"";
    return e + "}";
}

TEST_P(ProvedoresTest, AASPDatasNumerosEChave)
{
    const QByteArray corpo = "{\"intimacoes\":["
                             + intimacao("1", "Data de Disponibilização", "2024-03-08T00:00:00", "1111111-11.2020.8.26.0001", "a")
                             + "," + intimacao("2", "Data de Publicação", "2024-03-11T00:00:00", "2222222-22.2020.8.26.0002", "b")
                             + "," + intimacao("3", "Data de Publicação", "2024-03-12T00:00:00", "", "Processo " + kCnj.toUtf8() + "12345 x")
                             + "," + intimacao("4", "Data de Publicação", "2024-03-12T00:00:00", "", "sem numero algum")
                             + "]}";
    server.route("GET", "/api/Empresa/intimacao", json(corpo));
    // Contains characters that have a meaning in a query string. Sent unencoded, the value would
    // break at the ampersand and the server would read just "k".
    const QString chave = "k&y=1/2+3";
    int qtd = 0;
    EXPECT_TRUE(ImportaPublicacoesAASP(&log, chave, "4321", "12/03/2024", qtd, true));
    // All four count, including the one without any lawsuit number: that is logged as a warning
    // below and does not stop the publication from being stored.
    EXPECT_EQ(qtd, 4);
    const auto r = server.requests().last();
    EXPECT_EQ(r.queryValue("chave"), chave);
    EXPECT_EQ(r.queryValue("data"), "12/03/2024");
    EXPECT_EQ(r.queryValue("diferencial"), "true");
    EXPECT_EQ(r.queryValue("codigoPessoaAssociado"), "4321");

    // The date not given is derived from the other by one working day. R1 goes forward from Friday
    // the 8th to Monday the 11th and R2 back the same way; R3 and R4 go from Tuesday the 12th to
    // Monday the 11th with no weekend between.
    struct Caso {
        QString cod, publicacao, disponibilizacao, numero;
    } casos[] = {
        {"R1", "2024-03-11", "2024-03-08", "11111111120208260001"}, // Friday availability: Monday publication
        {"R2", "2024-03-11", "2024-03-08", "22222222220208260002"}, // Monday publication: Friday availability
        {"R3", "2024-03-12", "2024-03-11", kCnj},                   // 25 digits: the first 20
        {"R4", "2024-03-12", "2024-03-11", ""},
    };
    for (const Caso& c : casos) {
        db::Query q = db().select("SELECT data_publicacao, data_disponibilizacao, numero_processo FROM Rirod_Publicacoes "
                                  "WHERE cod_publicacao = :c", {{"c", c.cod}});
        ASSERT_TRUE(q.next()) << c.cod.toStdString();
        EXPECT_EQ(q.dateTime("data_publicacao").date().toString("yyyy-MM-dd"), c.publicacao) << c.cod.toStdString();
        EXPECT_EQ(q.dateTime("data_disponibilizacao").date().toString("yyyy-MM-dd"), c.disponibilizacao) << c.cod.toStdString();
        EXPECT_EQ(q.text("numero_processo"), c.numero) << c.cod.toStdString();
    }
    EXPECT_TRUE(log.contem(" ** Nº PROCESSO NÃO ENCONTRADO - LINHA  4 PUBLICAÇÃO 4"));
    // The saved key must be encrypted yet open to the exact original. If it were saved as typed,
    // the search for the secret below could find it in the settings.
    const QString guardada = core::LeConfigLocal("AASPIntegracao", "Chave");
    EXPECT_TRUE(crypto::isSealed(guardada));
    EXPECT_EQ(crypto::open(guardada), chave);
    semSegredo(chave);
}

// --- Publicações Online ------------------------------------------------------------------------

QByteArray publicacaoOnline(int id)
{
    // idWs and idPublicacao differ, 1 against P1, so the confirmation list "1,2" shows that idWs
    // is the one sent back. The unified number is empty, which leaves numeroProcesso as the
    // source.
    return "{\"numeroProcessoCNJ\":\"\",\"numeroProcesso\":\"123" + QByteArray::number(id)
           + "\",\"dataPublicacao\":\"05/03/2024\",\"dataDisponibilizacao\":\"04/03/2024\",\"data\":\"04/03/2024 10:00\","
             "\"pagina\":\"3\",\"nomeJornal\":\"DJE\",\"orgao\":\"TJSP\",\"vara\":\"1a\",\"cidade\":\"SP\",\"conteudo\":\"Texto "
           + QByteArray::number(id) + "\",\"idWs\":\"" + QByteArray::number(id) + "\",\"idPublicacao\":\"P"
           + QByteArray::number(id) + "\"}";
}

TEST_P(ProvedoresTest, PubOnlineImportaEConfirma)
{
    server.route("GET", "/index_pe.php", json("[" + publicacaoOnline(1) + "," + publicacaoOnline(2) + "]"));
    server.route("POST", "/index_pe_processadas.php", json("{\"ok\":true}"));
    int qtd = 0;
    EXPECT_TRUE(ImportaPublicacoesPubOnline(&log, "h#sh&1", "2024-03-05", qtd, false));
    EXPECT_EQ(qtd, 2);
    const auto pedidos = server.requests();
    // One search and one confirmation: the confirmation runs as part of the import, without a
    // further call.
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].queryValue("hashCliente"), "h#sh&1");
    EXPECT_EQ(pedidos[0].queryValue("data"), "2024-03-05");
    // The confirmation carries the same ids twice, in the query and in the JSON body, and both are
    // held here.
    EXPECT_EQ(pedidos[1].queryValue("listaIdsRetorno"), "1,2");
    EXPECT_EQ(QJsonDocument::fromJson(pedidos[1].body).object().value("listaIdsRetorno").toString(), "1,2");
    EXPECT_TRUE(log.contem(" CONFIRMANDO 2 PUBLICAÇÕES NO SERVIDOR PUBONLINE"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Publicacoes WHERE publicador = 'PubOnline'"), 2);
    EXPECT_TRUE(crypto::isSealed(core::LeConfigLocal("PubOnlineIntegracaoPub", "Chave")));
    semSegredo("h#sh&1");
}

// Two failures that callers can tell apart by the quantity: an answer with "erros" gives 0, a
// server in maintenance gives -1 and a message to the user.
TEST_P(ProvedoresTest, PubOnlineErrosEManutencao)
{
    server.route("GET", "/index_pe.php", json("{\"erros\":[\"nenhuma publicação\"]}"));
    int qtd = 9;
    EXPECT_FALSE(ImportaPublicacoesPubOnline(&log, "hash", "2024-03-05", qtd, false));
    EXPECT_EQ(qtd, 0);
    EXPECT_EQ(auditoria("importPubPubOnline", "RetQtdPub"), "0");

    // Replaces the earlier answer for this path. The maintenance page comes with status 200, so
    // only its HTML body reveals that the service is down.
    server.route("GET", "/index_pe.php",
                 {200, "<html><body><img src='mod/site/sc/template/imagens/x.png'>Em manutenção</body></html>", {}, 0});
    EXPECT_FALSE(ImportaPublicacoesPubOnline(&log, "hash", "2024-03-05", qtd, false));
    EXPECT_EQ(qtd, -1);
    EXPECT_EQ(prompts.lastText(), "O servidor do publicador PubOnline está temporariamente indisponível");
    EXPECT_TRUE(log.contem(" O SERVIDOR ESTÁ TEMPORARIAMENTE INDISPONÍVEL"));
}

TEST_P(ProvedoresTest, PubOnlineConfirmaEmBlocosDeCem)
{
    // The answers are served one per request, so the second block is the one refused.
    server.route("POST", "/index_pe_processadas.php",
                 QList<HttpTestServer::Answer>{json("{}"), json("{\"erros\":\"falha\"}"), json("{}")});
    TListaPublicador lista;
    for (int k = 1; k <= 250; ++k) {
        TListaPublicadorItems& i = lista.Add();
        i.CodPublicacao = QString::number(k);
        i.Inserido = k != 5; // the store refused the fifth
    }
    int confirmadas = 0;
    EXPECT_FALSE(ConfirmaPublicacoesPubOnline(lista, "hash", confirmadas));
    const auto pedidos = server.requests();
    ASSERT_EQ(pedidos.size(), 3);
    // Blocks are cut by position in the list, and items that were not stored are left out
    // afterwards. The first block therefore sends 99 ids and is not filled up from the next one;
    // 250 items give 99, 100 and 50.
    const QList<int> tamanhos{99, 100, 50};
    for (int b = 0; b < 3; ++b) EXPECT_EQ(pedidos[b].queryValue("listaIdsRetorno").split(',').size(), tamanhos[b]);
    EXPECT_FALSE(pedidos[0].queryValue("listaIdsRetorno").split(',').contains("5"));
    // The refused block does not stop the third from being sent, but it makes the whole call
    // return false. Confirmed are 99 + 50 = 149, and only items of accepted blocks are marked
    // Processado, as indexes 0, 150 and 249 show.
    EXPECT_EQ(confirmadas, 149);
    EXPECT_TRUE(lista.Items(0).Processado);
    EXPECT_FALSE(lista.Items(150).Processado);
    EXPECT_TRUE(lista.Items(249).Processado);
}

// --- Kurier -------------------------------------------------------------------------------------

QByteArray paginaKurier(int primeiro, int quantos)
{
    // Item k gets lawsuit 1000 + k and IdProcesso k, so pages with different starts never share an
    // id. The three codes at the end are needed too: an item without a search term cannot be
    // confirmed.
    QByteArrayList itens;
    for (int k = primeiro; k < primeiro + quantos; ++k)
        itens << "{\"Processo\":\"" + QByteArray::number(1000 + k) + "\",\"DataPublicacao\":\"05/03/2024\","
                 "\"DataDisponibilizacao\":\"04/03/2024\",\"DataDiario\":\"04/03/2024\",\"Pagina\":\"1\",\"Diario\":\"DJE\","
                 "\"Justica\":\"Estadual\",\"Vara\":\"1a\",\"Forum\":\"Central\",\"Estado\":\"SP\",\"Texto\":\"Texto "
                     + QByteArray::number(k) + "\",\"IdProcesso\":" + QByteArray::number(k)
                 + ",\"CodigoTermoPesquisa\":7,\"CodigoDiario\":8,\"CodigoDivisaoDiario\":9}";
    return "[" + itens.join(",") + "]";
}

TEST_P(ProvedoresTest, KurierPaginasPorConfirmacao)
{
    // Three pages of two publications, then an empty array that ends the loop. Each GET takes the
    // next answer in the list.
    server.route("GET", "/wsservicos/api/KJuridico/ConsultarPublicacoes",
                 QList<HttpTestServer::Answer>{json(paginaKurier(1, 2)), json(paginaKurier(3, 2)), json(paginaKurier(5, 2)),
                                               json("[]")});
    server.route("POST", "/wsservicos/api/KJuridico/ConfirmarPublicacoes", json("\"OK\""));
    int qtd = 0;
    EXPECT_TRUE(ImportaPublicacoesKurier(&log, "ana", "s3nh@", "01/01/2024", qtd, false));
    EXPECT_EQ(qtd, 6);
    QList<QStringList> confirmados;
    for (const auto& r : server.requests()) {
        // Each request, search or confirmation, carries the Basic credentials; there is no login
        // step as with Snap.
        EXPECT_EQ(r.header("Authorization"), "Basic " + QByteArray("ana:s3nh@").toBase64());
        if (r.method != "POST") continue;
        QStringList ids;
        for (const QJsonValue& v : QJsonDocument::fromJson(r.body).array())
            ids << QString::number(v.toObject().value("IdProcesso").toInt());
        confirmados << ids;
    }
    // One confirmation per page holding exactly that page's ids. A single confirmation at the end,
    // or one that repeated earlier pages, would fail here.
    EXPECT_EQ(confirmados, (QList<QStringList>{{"1", "2"}, {"3", "4"}, {"5", "6"}}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Publicacoes WHERE publicador = 'Kurier'"), 6);
    EXPECT_EQ(core::LeConfigLocal("KurierIntegracao", "Usuario"), "ana");
    semSegredo("s3nh@");
}

TEST_P(ProvedoresTest, KurierFimDasPaginas)
{
    struct Caso {
        QList<QByteArray> paginas;
        int quantidade, pedidos;
    } casos[] = {
        {{"[]"}, 0, 1},
        {{paginaKurier(1, 2), "[{\"x\":1}]   "}, 2, 2}, // a next page of at most 15 characters ends
    };
    for (const Caso& c : casos) {
        QList<HttpTestServer::Answer> respostas;
        for (const QByteArray& p : c.paginas) respostas << json(p);
        server.route("GET", "/wsservicos/api/KJuridico/ConsultarPublicacoes", respostas);
        server.route("POST", "/wsservicos/api/KJuridico/ConfirmarPublicacoes", json("\"OK\""));
        // The server keeps its requests from one case to the next, so only those after this mark
        // are counted.
        const int antes = server.requests().size();
        int qtd = 9;
        ImportaPublicacoesKurier(&log, "ana", "s3nh@", {}, qtd, false);
        EXPECT_EQ(qtd, c.quantidade);
        int gets = 0;
        // The comparison adds 1 for a GET and 0 for a confirmation.
        for (const auto& r : server.requests().mid(antes)) gets += r.method == "GET";
        EXPECT_EQ(gets, c.pedidos);
    }
}

// Only the first item passes the filters, and the rejected ones follow it. A separator written
// before the next item is checked would leave a comma before the closing bracket.
TEST(KurierConfirmacao, ArrayNaoTerminaComVirgula)
{
    TListaPublicador lista;
    const auto add = [&](const QString& id, int termo, bool inserido) {
        TListaPublicadorItems& i = lista.Add();
        i.CodPublicacao = id;
        i.CodigoTermoPesquisa = termo;
        i.CodigoDiario = 2;
        i.CodigoDivisaoDiario = 3;
        i.DataCadastro = QDateTime(QDate(2024, 3, 4), QTime(0, 0));
        i.Inserido = inserido;
    };
    add("10", 1, true);
    add("1 OR 1", 1, true); // not a number: left out
    add("11", 0, true);     // no search term: not confirmable
    add("12", 1, false);    // not stored
    int qtd = 0;
    // The ids go out as numbers, not strings, and DataDiario is taken from DataCadastro in the
    // form dd/MM/yyyy.
    EXPECT_EQ(ArrayConfirmacaoKurier(lista, qtd),
              "[{\"IdProcesso\":10,\"CodigoTermoPesquisa\":1,\"CodigoDiario\":2,\"CodigoDivisaoDiario\":3,"
              "\"DataDiario\":\"04/03/2024\"}]");
    EXPECT_EQ(qtd, 1);
    // An item already confirmed is left out, so a repeated confirmation does not send it again.
    // With nothing left, the result is still a valid empty array.
    lista.Items(0).Processado = true;
    EXPECT_EQ(ArrayConfirmacaoKurier(lista, qtd), "[]");
    EXPECT_EQ(qtd, 0);
}

TEST_P(ProvedoresTest, RoboTransfereEMarcaOsJaGuardados)
{
    // A movement and a history row are joined by chave; each k has its own key, text and day, so
    // the three are not duplicates of each other.
    for (int k = 1; k <= 3; ++k) {
        db().exec("INSERT INTO Rirod_PluvoMovimento (chave, publicacao, forum, vara, pagina, estado) "
                  "VALUES (:c, 1, 'Central', '1a', '2', 'SP')", {{"c", QStringLiteral("%1-55.2020").arg(k)}});
        // The robot writes its own number in id beside the local codigo.
        db().exec("INSERT INTO Rirod_PluvoHistorico (codigo, id, chave, Texto, data, importado) VALUES (:k, :k, :c, :t, :d, 0)",
                  {{"k", k}, {"c", QStringLiteral("%1-55.2020").arg(k)}, {"t", QStringLiteral("Robô %1").arg(k)},
                   {"d", QDateTime(QDate(2024, 3, k), QTime(0, 0))}});
    }
    ImportaPublicacoesVigilo();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Publicacoes WHERE usuario_publicador = 'Vigilo'"), 3);
    // Each history row taken over is marked and also gets a note in obs.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PluvoHistorico WHERE importado = 1 AND obs IS NOT NULL"), 3);

    // Rows whose publications are already stored (one new among them) are
    // marked as well, and the transfer ends.
    db().exec("UPDATE Rirod_PluvoHistorico SET importado = 0");
    db().exec("INSERT INTO Rirod_PluvoMovimento (chave, publicacao) VALUES ('9-55.2020', 1)");
    db().exec("INSERT INTO Rirod_PluvoHistorico (codigo, id, chave, Texto, data, importado) VALUES (9, 9, '9-55.2020', 'Novo', :d, 0)",
              {{"d", QDateTime(QDate(2024, 3, 9), QTime(0, 0))}});
    ImportaPublicacoesVigilo();
    // Four rows are marked, but the store grows only from 3 to 4: the three known publications are
    // recognised and not inserted again.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PluvoHistorico WHERE importado = 1"), 4);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Publicacoes WHERE usuario_publicador = 'Vigilo'"), 4);

    db().exec("UPDATE Rirod_PluvoHistorico SET importado = 0");
    // With nothing new to insert, rows that stayed unmarked would be fetched again and again.
    // Marking the known ones is what lets the transfer end.
    ImportaPublicacoesVigilo(); // every row already stored
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PluvoHistorico WHERE importado = 1"), 4);
}

// --- RodOdu and Advise -------------------------------------------------------------------------

QByteArray publicacaoXml(const char* elemento, int cod, const char* corrigida, int ano = 2024)
{
    // Serves both SOAP providers, with "publicacao" as element for RodOdu and "item" for Advise.
    // The ampersand in the decision is escaped, so the stored text shows whether it was decoded.
    // The year matters to Advise, which confirms by code and year.
    return QByteArray("<") + elemento + "><numeroProcesso>" + kCnj.toUtf8()
           + "</numeroProcesso><dataDivulgacao>2024-03-04T00:00:00</dataDivulgacao><dataPublicacao>2024-03-05T00:00:00"
             "</dataPublicacao><dataCadastro>2024-03-04T10:00:00</dataCadastro><paginaInicial>3</paginaInicial>"
             "<descricaoDiario>DJE</descricaoDiario><orgaoDescricao>TJSP</orgaoDescricao><varaDescricao>1a Vara"
             "</varaDescricao><cidadePublicacao>SP</cidadePublicacao><despachoPublicacao>Despacho &amp; decisão"
             "</despachoPublicacao><processoPublicacao>Proc</processoPublicacao><publicacaoCorrigida>"
           + corrigida + "</publicacaoCorrigida><codPublicacao>" + QByteArray::number(cod) + "</codPublicacao><anoPublicacao>"
           + QByteArray::number(ano) + "</anoPublicacao></" + elemento + ">";
}

QByteArray respostaRodOdu(const QByteArray& operacao, const QByteArray& conteudo)
{
    // The operation names the Response and Result elements around the content. Their namespace
    // equals the RodOduNamespace set in SetUp; change one and the other must follow.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soap:Body><" + operacao + "Response xmlns=\"http://rododu.test/\"><" + operacao + "Result>" + conteudo
           + "</" + operacao + "Result></" + operacao + "Response></soap:Body></soap:Envelope>";
}

TEST_P(ProvedoresTest, RodOduNaoImportadasEConfirmacao)
{
    const QString caminho = "/RododuServices/wsPublicacao.asmx";
    // The search gets the first answer and the confirmation the second, whose 0 counts as
    // accepted.
    server.route("POST", caminho,
                 QList<HttpTestServer::Answer>{
                     xml(respostaRodOdu("getPublicacoesNaoExportadas",
                                        publicacaoXml("publicacao", 31, "1") + publicacaoXml("publicacao", 32, "0"))),
                     xml("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                         "<setPublicacoesResponse xmlns=\"http://rododu.test/\"><setPublicacoesResult>0</setPublicacoesResult>"
                         "</setPublicacoesResponse></soap:Body></soap:Envelope>")});
    // The password holds characters that are special in XML, so it has to be escaped for the
    // envelope to stay well-formed. Empty dates with the last flag set select the operation for
    // publications not yet exported, which takes no period.
    EXPECT_TRUE(ImportaPublicacoesRodOdu(&log, "ana", "s3nh@<&", "12", "", "", true));
    const auto pedidos = server.requests();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].query, "op=getPublicacoesNaoExportadas");
    EXPECT_EQ(pedidos[0].header("SOAPAction"), "\"http://rododu.test/getPublicacoesNaoExportadas\"");
    EXPECT_FALSE(pedidos[0].body.contains("dteDataInicial"));
    EXPECT_TRUE(pedidos[0].body.contains("<strSenha>s3nh@&lt;&amp;</strSenha>"));
    EXPECT_TRUE(xmlValido(pedidos[0].body));
    // Both codes go in one confirmation, separated by a vertical bar.
    EXPECT_TRUE(pedidos[1].body.contains("<strPublicacoes>31|32</strPublicacoes>"));
    EXPECT_TRUE(xmlValido(pedidos[1].body));
    EXPECT_TRUE(log.contem(" CONFIRMANDO 2 PUBLICAÇÕES NO SERVIDOR RODODU"));
    EXPECT_EQ(auditoria("importPubWJ", "Metodo"), "getPublicacoesNaoExportadas");
    EXPECT_EQ(auditoria("importPubWJ", "RetQtdPub"), "2");
    const QString texto = db().scalar("SELECT texto FROM Rirod_Publicacoes WHERE cod_publicacao = '31'").toString();
    // publicacaoCorrigida 1 puts the correction notice first, before the decision and the lawsuit
    // text. Publication 32 has 0 there.
    EXPECT_TRUE(texto.contains("PUBLICAÇÃO CORRIGIDA  Despacho & decisão Proc")) << texto.toStdString();
    // The request copy holds the password masked.
    QDirIterator it(soap::PastaRodOdu() + "XML", {"*_req.XML"}, QDir::Files);
    ASSERT_TRUE(it.hasNext());
    QFile copia(it.next());
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    // The mask is checked directly because an unmasked copy would hold the password in escaped
    // form, which the raw search below does not match.
    EXPECT_TRUE(copia.readAll().contains("<strSenha>***</strSenha>"));
    semSegredo("s3nh@<&");
}

TEST_P(ProvedoresTest, RodOduPeriodoLoginESemRegistro)
{
    const QString caminho = "/RododuServices/wsPublicacao.asmx";
    // The service reports a wrong login as a SOAP fault with status 500, so the body must be read
    // despite the error status to give the user the right message.
    server.route("POST", caminho,
                 xml("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
                     "<faultcode>soap:Server</faultcode><faultstring>Login ou senha incorretos</faultstring></soap:Fault>"
                     "</soap:Body></soap:Envelope>",
                     500));
    EXPECT_FALSE(ImportaPublicacoesRodOdu(&log, "ana", "errada", "12", "01/03/2024", "05/03/2024"));
    EXPECT_EQ(prompts.lastText(), "O login ou senha inválido!");
    const auto pedido = server.requests().last();
    EXPECT_EQ(pedido.query, "op=getPublicacoes");
    // Given dates select getPublicacoes and are converted from 01/03/2024 to 2024-03-01.
    EXPECT_TRUE(pedido.body.contains("<dteDataInicial>2024-03-01</dteDataInicial><dteDataFinal>2024-03-05</dteDataFinal>"));
    EXPECT_TRUE(pedido.body.contains("<intExportada>1</intExportada>"));

    // An empty result is no error of the service, but the import returns false, notes "Sem
    // Registro" in the audit and opens the saved answer.
    server.route("POST", caminho, xml(respostaRodOdu("getPublicacoesNaoExportadas", "")));
    EXPECT_FALSE(ImportaPublicacoesRodOdu(&log, "ana", "s3nh@", "12", "", "", true));
    EXPECT_EQ(auditoria("importPubWJ", "Result"), "Sem Registro");
    // A single entry also shows that the failed login above opened nothing.
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].endsWith("_ret.XML"));
}

QByteArray respostaAdvise(const QByteArray& itens)
{
    // Uses other prefixes than the RodOdu answer and a plain "return" element, so the reader
    // cannot depend on a fixed prefix.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
           "<SOAP-ENV:Body><ns1:getPublicacoesResponse xmlns:ns1=\"urn:x\"><return>" + itens
           + "</return></ns1:getPublicacoesResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

TEST_P(ProvedoresTest, AdvisePeriodoGrupoEConfirmacao)
{
    server.route("POST", "/integracaoPublicacao.php",
                 QList<HttpTestServer::Answer>{
                     xml(respostaAdvise(publicacaoXml("item", 12, "0", 2023) + publicacaoXml("item", 15, "0", 2024))),
                     xml("<Envelope><Body><r><return xsi:type=\"xsd:int\">0</return></r></Body></Envelope>")});
    int qtd = 0;
    // Without dates the period runs from 2000-01-01 to 15 days after today. The group is not a
    // number, so intCodGrupo is left out of the request, yet the text is still saved for the next
    // time.
    EXPECT_TRUE(ImportaPublicacoesAdvise(&log, "ana", "s3nh@", "", "", "grupo A", false, qtd));
    EXPECT_EQ(qtd, 2);
    const auto pedidos = server.requests();
    ASSERT_EQ(pedidos.size(), 2);
    const QByteArray& envelope = pedidos[0].body;
    EXPECT_TRUE(xmlValido(envelope));
    EXPECT_TRUE(envelope.contains("soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\""));
    EXPECT_TRUE(envelope.contains("<dteDataInicial>2000-01-01</dteDataInicial><dteDataFinal>"
                                  + QDate::currentDate().addDays(15).toString("yyyy-MM-dd").toUtf8() + "</dteDataFinal>"));
    EXPECT_FALSE(envelope.contains("intCodGrupo"));
    EXPECT_TRUE(envelope.contains("<intExportada>0</intExportada>"));
    EXPECT_EQ(pedidos[0].header("SOAPAction"), "\"" + server.baseUrl() + "/integracaoPublicacao.php#getPublicacoes\"");
    // Each entry is code and year joined by a comma, with a vertical bar between entries; the
    // different years show that each code keeps its own.
    EXPECT_TRUE(pedidos[1].body.contains("<strCodAnoPublicacao>12,2023|15,2024</strCodAnoPublicacao>"));
    EXPECT_TRUE(xmlValido(pedidos[1].body));
    EXPECT_TRUE(log.contem(" Publicações confirmadas com sucesso\""));
    EXPECT_EQ(core::LeConfigLocal("AdviseIntegracao", "Grupo"), "grupo A");
    semSegredo("s3nh@");

    server.route("POST", "/integracaoPublicacao.php", xml(respostaAdvise("")));
    // A numeric group is sent, and the flag true turns intExportada from 0 to 1. The empty answer
    // also sets qtd back from 2 to 0.
    EXPECT_FALSE(ImportaPublicacoesAdvise(&log, "ana", "s3nh@", "01/03/2024", "05/03/2024", "7", true, qtd));
    EXPECT_EQ(qtd, 0);
    const QByteArray& segundo = server.requests().last().body;
    EXPECT_TRUE(segundo.contains("<intCodGrupo>7</intCodGrupo><intExportada>1</intExportada>"));
    EXPECT_TRUE(segundo.contains("<dteDataInicial>2024-03-01</dteDataInicial>"));
}

TEST_P(ProvedoresTest, ConfirmacaoSemRegistroGuardadoNaoEnvia)
{
    TListaPublicador lista;
    // Inserido keeps its default, so the item does not count as stored. Confirming it would tell
    // the provider that a publication was received when the store does not have it; both functions
    // return false, log the reason and send no request.
    lista.Add().CodPublicacao = "1";
    EXPECT_FALSE(ConfirmaPublicacoesAdvise(lista, &log, "ana", "x"));
    EXPECT_FALSE(ConfirmaPublicacoesRodOdu(&log, "ana", "x", lista));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(log.linhas.filter(" Nenhuma publicação para confirmar").size(), 2);
}

// Runs the TEST_P cases on both engines; KurierConfirmacao is a plain TEST and runs once without a
// database.
LAVRIX_INSTANTIATE_DB_TEST(ProvedoresTest);

} // namespace
