// Belo Horizonte's web service against the test city hall (HTTPS requiring
// a client certificate of the test CA): each operation's envelope read
// back, the documents checked with xmllint and xmlsec1, refusals, faults
// and the time-out.
#include "certificadosteste.h"
#include "core/routines/installation.h"
#include "documentosbhteste.h"
#include "nfse_transmission/rules/assinaturanfse.h"
#include "nfse_transmission/rules/wsnfse.h"
#include "platform/xml/xmldocument.h"

namespace lavrix::test {

using namespace nfse_transmission;

namespace {

// Used both as the XML namespace of each request element and as the prefix of the SOAP action:
// with CancelarNfse the action is this text, a slash and CancelarNfse. The slash is added by the
// tests, so the constant must stay without one.
const QString kServico = QStringLiteral("http://ws.bhiss.pbh.gov.br");

} // namespace

// Each test gets a fresh fixture, so the server starts with no requests recorded, and the settings
// point every address at that server. The serial and the wizard are fixture members because the
// client built by clienteTela works on them through this.
class WsNFSeTest : public CertificadosNFSeFixture {
protected:
    void SetUp() override
    {
        CertificadosNFSeFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the lines below would go on with a half-prepared fixture.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
        // The file is switched before the first setValue, so the values below land in the test's
        // own directory and not in the installation's settings.
        core::InstallationSettings::setFileName(m_dir.filePath(QStringLiteral("Lavrix.ini")));
        // The two addresses differ only in their path, which is enough for a test to tell from the
        // URL or from the recorded request which one was chosen.
        core::InstallationSettings::setValue(QStringLiteral("NFSeBH/EnderecoHomologacao"), servidor.url(QStringLiteral("/homologa")));
        core::InstallationSettings::setValue(QStringLiteral("NFSeBH/EnderecoOficial"), servidor.url(QStringLiteral("/oficial")));
        core::InstallationSettings::setValue(QStringLiteral("NFSeBH/ArquivoCA"), CityHallTestServer::caFile());
        core::InstallationSettings::setValue(QStringLiteral("NFSeBH/TempoConexaoMs"), 1000);
        // One second keeps the silent-server case short. Its answer is delayed by 3000 ms, so a
        // limit raised to that value or beyond would let the answer arrive and the case fail.
        core::InstallationSettings::setValue(QStringLiteral("NFSeBH/TempoRespostaMs"), 1000);
        const auto& a1 = testA1Certificate();
        registra(QStringLiteral("BH"), a1.pfxFile, a1.serialNumber, a1.password);
    }
    void TearDown() override
    {
        // The setting is static and would outlive the fixture, so it is reset before the base
        // class tears down.
        core::InstallationSettings::setFileName({});
        CertificadosNFSeFixture::TearDown();
    }

    // The NFS-e screen's client: the connection certificate before every post.
    ClienteSoapNFSe clienteTela()
    {
        // The lambda runs when the client asks for its key, not when the client is built, and it
        // reads edtSerial at that moment. It captures this, so a client must not outlive the
        // fixture.
        return {{}, [this]() -> std::optional<xml::SigningKey> { return CertificadoConexao(edtSerial, &wizard).chave; }};
    }

    CityHallTestServer servidor;
    // Empty at the start, so the first connection has to ask for a certificate. The serial chosen
    // there is kept here and serves the later connections, even those of another client.
    QString edtSerial;
    CertificadoWizardNFSe wizard;
};

TEST_F(WsNFSeTest, EachOperationPostsItsRequestElementWithBothTextsAndReadsOutputXml)
{
    using Chamada = std::function<QString(nfse&, const QString&)>;
    // The request types differ per operation, so each row hides its own type behind a function
    // that takes and returns plain text.
    struct Caso {
        QString operacao;
        Chamada chama;
    };
    // Generic over the request type: it relies only on the two text fields that all seven requests
    // share.
    auto req = [](auto r, const QString& dados) {
        r.nfseCabecMsg = CabecalhoNFSe();
        r.nfseDadosMsg = dados;
        return r;
    };
    const QList<Caso> casos{
        {QStringLiteral("CancelarNfse"), [&](nfse& s, const QString& d) { return s.CancelarNfse(req(CancelarNfseRequest{}, d)).outputXML; }},
        {QStringLiteral("ConsultarLoteRps"),
         [&](nfse& s, const QString& d) { return s.ConsultarLoteRps(req(ConsultarLoteRpsRequest{}, d)).outputXML; }},
        {QStringLiteral("ConsultarNfse"), [&](nfse& s, const QString& d) { return s.ConsultarNfse(req(ConsultarNfseRequest{}, d)).outputXML; }},
        {QStringLiteral("ConsultarNfsePorRps"),
         [&](nfse& s, const QString& d) { return s.ConsultarNfsePorRps(req(ConsultarNfsePorRpsRequest{}, d)).outputXML; }},
        {QStringLiteral("ConsultarSituacaoLoteRps"),
         [&](nfse& s, const QString& d) { return s.ConsultarSituacaoLoteRps(req(ConsultarSituacaoLoteRpsRequest{}, d)).outputXML; }},
        {QStringLiteral("RecepcionarLoteRps"),
         [&](nfse& s, const QString& d) { return s.RecepcionarLoteRps(req(RecepcionarLoteRpsRequest{}, d)).outputXML; }},
        {QStringLiteral("GerarNfse"), [&](nfse& s, const QString& d) { return s.GerarNfse(req(GerarNfseRequest{}, d)).outputXML; }},
    };
    // One signed batch serves all the operations, since this test looks at the transport and not
    // at whether the content suits the operation. The RPS is signed before the batch that encloses
    // it; signing it afterwards would change content already covered by the batch's signature.
    QString lote;
    ASSERT_TRUE(ExecutaAssinatura(loteBHTeste(ModeloAssinatura::Lote), CertificadosDisponiveis().value(0), lote,
                                  {QStringLiteral("rps:201100000000791ABCDZ"), QStringLiteral("lote")}));
    seletor->escolhas.enqueue(testA1Certificate().serialNumber); // the first post asks once
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.operacao.toStdString());
        // Both %1 marks are replaced by the same name. The &amp; must come back as it is: the
        // reader has to undo the envelope's escaping exactly once, and a second pass would turn it
        // into a bare ampersand.
        const QString resposta = QStringLiteral("<%1Resposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">a &amp; b</%1Resposta>").arg(c.operacao);
        servidor.answer(kServico + QLatin1Char('/') + c.operacao, {respostaSoapBH(c.operacao, resposta)});
        // A new service and client on every pass, so the single question counted below is due to
        // edtSerial and not to a reused connection. The caller's address is empty, which makes the
        // last argument the one used.
        const auto servico = GetNfseUrl(false, QString(), clienteTela(), servidor.url(QStringLiteral("/oficial")));
        EXPECT_EQ(c.chama(*servico, lote), resposta);
        const CityHallTestServer::Request r = servidor.requests().last();
        EXPECT_EQ(r.action, kServico + QLatin1Char('/') + c.operacao);
        EXPECT_EQ(r.path, QStringLiteral("/oficial"));
        EXPECT_TRUE(r.contentType.contains(QStringLiteral("charset=UTF-8"), Qt::CaseInsensitive)) << r.contentType.toStdString();
        // The subject comes from the certificate presented on the connection, which shows that the
        // client's key was really used in the handshake.
        EXPECT_TRUE(r.subject.contains(QStringLiteral("ESCRITORIO TESTE ADVOGADOS"))) << r.subject.toStdString();
        const auto envelope = xml::parseXml(r.body);
        ASSERT_TRUE(envelope);
        const xml::XmlElement* pedido = envelope->find(c.operacao + QStringLiteral("Request"));
        ASSERT_TRUE(pedido);
        EXPECT_EQ(pedido->namespaceUri, kServico);
        // Fatal, because the lines below index both children.
        ASSERT_EQ(pedido->children.size(), 2);
        EXPECT_EQ(pedido->children[0].name, QStringLiteral("nfseCabecMsg"));
        // Only the request element is in the service's namespace; its two children carry none.
        EXPECT_EQ(pedido->children[0].namespaceUri, QString());
        EXPECT_EQ(pedido->children[0].text, CabecalhoNFSe());
        EXPECT_EQ(pedido->children[1].name, QStringLiteral("nfseDadosMsg"));
        // The batch travels as escaped text, not as nested elements, so the parsed text must equal
        // the signed string character by character. Any reformatting on the way would break the
        // signatures.
        EXPECT_EQ(pedido->children[1].text, lote);
    }
    // Seven posts, one display of the selector.
    EXPECT_EQ(seletor->exibicoes.size(), 1);
    EXPECT_EQ(edtSerial, testA1Certificate().serialNumber);
    EXPECT_EQ(wizard.SerialCertificado, testA1Certificate().serialNumber);

    // What arrived is what the schema and the verifier take.
    const QByteArray dados = xml::parseXml(servidor.requests().last().body)->find(QStringLiteral("nfseDadosMsg"))->text.toUtf8();
    EXPECT_EQ(validaSchemaBH(dados).toStdString(), "");
    // The batch holds two signatures, the RPS's and its own, and each is verified by its position.
    EXPECT_EQ(verificaAssinaturaBH(dados, 1), 0);
    EXPECT_EQ(verificaAssinaturaBH(dados, 2), 0);
}

TEST_F(WsNFSeTest, TheHeaderIsOneLineTheSchemaTakes)
{
    // The adjacent literals join with no line break between them, and the comparison is exact,
    // down to the space before the closing of the XML declaration.
    EXPECT_EQ(CabecalhoNFSe(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><cabecalho "
                                              "xmlns=\"http://www.abrasf.org.br/nfse.xsd\" versao=\"1.00\"><versaoDados>1.00"
                                              "</versaoDados></cabecalho>"));
    EXPECT_EQ(validaSchemaBH(CabecalhoNFSe().toUtf8()).toStdString(), "");
}

TEST_F(WsNFSeTest, AddressesComeFromTheCallerOrTheSettings)
{
    // With no address from the caller, the homologation entry of the settings is used.
    EXPECT_EQ(GetNfse(false, QString())->cliente().url, servidor.url(QStringLiteral("/homologa")));
    EXPECT_EQ(GetNfse(false, QStringLiteral("https://x/ws"))->cliente().url, QStringLiteral("https://x/ws"));
    // Here the fallback is the address passed by the caller, and the one in the settings is not
    // consulted.
    EXPECT_EQ(GetNfseUrl(false, QString(), {}, QStringLiteral("https://padrao/ws"))->cliente().url, QStringLiteral("https://padrao/ws"));
    QFile wsdl(m_dir.filePath(QStringLiteral("nfse.wsdl")));
    ASSERT_TRUE(wsdl.open(QIODevice::WriteOnly));
    wsdl.write("<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\">"
               "<service name=\"Outro\"><port name=\"nfseSOAP\"><soap:address location=\"https://outro/ws\"/></port></service>"
               "<service name=\"NfseWSService\"><port name=\"nfseSOAP\"><soap:address location=\"https://wsdl/ws\"/></port></service>"
               "</definitions>");
    // Closing writes out the buffered text before the file is read through its path.
    wsdl.close();
    core::InstallationSettings::setValue(QStringLiteral("NFSeBH/Wsdl"), wsdl.fileName());
    EXPECT_EQ(GetNfse(true, QString())->cliente().url, QStringLiteral("https://wsdl/ws"));
}

TEST_F(WsNFSeTest, FailuresOfTheNFSeScreenReadErroAndTheirMessage)
{
    struct Caso {
        const char* nome;
        QString endereco;
        bool comCertificado;
        QList<QByteArray> respostas;
        QString inicio;
    };
    // The first two rows fail on the address alone. An empty answer list makes the server reply
    // with the fault "sem resposta". The last row pads its answer with 16,777,216 spaces, well
    // past the 8 MB limit.
    const QList<Caso> casos{
        {"sem endereço", QString(), true, {}, QStringLiteral("Erro : Endereço do serviço de NFS-e não informado.")},
        {"sem https", QStringLiteral("http://127.0.0.1/ws"), true, {}, QStringLiteral("Erro : Endereço do serviço de NFS-e sem https")},
        {"sem certificado de cliente", servidor.url(), false, {respostaSoapBH(QStringLiteral("GerarNfse"), QStringLiteral("x"))},
         QStringLiteral("Erro : ")},
        {"falha SOAP", servidor.url(), true, {}, QStringLiteral("Erro : sem resposta")},
        {"erro HTTP sem envelope", servidor.url(), true, {"HTTP-STATUS:503\nfora do ar"},
         QStringLiteral("Erro : A prefeitura respondeu com o código HTTP 503.")},
        {"servidor calado", servidor.url(), true, {"HTTP-DELAY:3000\n" + respostaSoapBH(QStringLiteral("GerarNfse"), QStringLiteral("x"))},
         QStringLiteral("Erro : Tempo de espera esgotado")},
        {"resposta de 16 MB", servidor.url(), true,
         {respostaSoapBH(QStringLiteral("GerarNfse"), QStringLiteral("x") + QString(16 * 1024 * 1024, QLatin1Char(' ')))},
         QStringLiteral("Erro : A resposta da prefeitura passa de 8 MB e foi recusada.")},
    };
    // With the serial already filled in, no row needs the selector, and no choice is queued for
    // it.
    edtSerial = testA1Certificate().serialNumber;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        servidor.answer(kServico + QStringLiteral("/GerarNfse"), c.respostas);
        const qsizetype antes = servidor.requests().size();
        ClienteSoapNFSe cliente = c.comCertificado ? clienteTela() : ClienteSoapNFSe{};
        try {
            // The wrapper turns whatever fails inside into a FalhaWsNFSe whose text starts with
            // "Erro : ". The service is created inside it too, so address failures take the same
            // path.
            ChamadaTelaNFSe([&] {
                GerarNfseRequest r;
                r.nfseCabecMsg = CabecalhoNFSe();
                r.nfseDadosMsg = QStringLiteral("<GerarNfseEnvio/>");
                return GetNfseUrl(false, c.endereco, cliente, QString())->GerarNfse(r).outputXML;
            });
            ADD_FAILURE() << "no failure";
        } catch (const FalhaWsNFSe& e) {
            EXPECT_TRUE(e.texto().startsWith(c.inicio)) << e.texto().toStdString();
            // The row without a client certificate expects only the prefix, since its wording is
            // not fixed here. This makes sure that some message follows it.
            EXPECT_GT(e.texto().size(), QStringLiteral("Erro : ").size());
        }
        if (!c.comCertificado) {
            EXPECT_EQ(servidor.requests().size(), antes); // refused before any request
        }
    }
}

TEST_F(WsNFSeTest, ACertificateRefusalIsTheCallsFailureAndNothingIsPosted)
{
    // An empty choice stands for a selector closed without picking, and the serial FFFF matches no
    // registered certificate, so neither way yields a key.
    seletor->escolhas.enqueue(std::nullopt);
    edtSerial = QStringLiteral("FFFF");
    try {
        ChamadaTelaNFSe([&] { return GetNfseUrl(false, servidor.url(), clienteTela(), QString())->GerarNfse({}).outputXML; });
        ADD_FAILURE() << "no failure";
    } catch (const FalhaWsNFSe& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Erro : Certificado Digital não encontrado!"));
    }
    // The key is obtained before anything is sent, so a refusal leaves the server without a single
    // request.
    EXPECT_TRUE(servidor.requests().isEmpty());
}

} // namespace lavrix::test
