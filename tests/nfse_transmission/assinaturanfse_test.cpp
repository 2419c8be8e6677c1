// ExecutaAssinatura over the Belo Horizonte documents, checked by the
// independent readers: xmlsec1 verifies every signature, xmllint validates
// the signed batch against the published schema.
#include "documentosbhteste.h"
#include "nfse_transmission/rules/assinaturanfse.h"
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>

namespace lavrix::test {

namespace {

using nfse_transmission::CertificadoDigital;
using nfse_transmission::ExecutaAssinatura;

const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>");
const QString kRps = QStringLiteral("rps:201100000000791ABCDZ");

CertificadoDigital certificadoDeTeste()
{
    const TestA1Certificate& a1 = testA1Certificate();
    return {a1.serialNumber, a1.cnpj, {}, a1.pfxFile, {a1.certificatePem, a1.keyPem}};
}

} // namespace

class AssinaturaNFSeTest : public ::testing::TestWithParam<ModeloAssinatura> {
protected:
    void SetUp() override { ASSERT_TRUE(testA1Certificate().ok); }
    ScriptedPrompts prompts;
};

TEST_P(AssinaturaNFSeTest, SignsTheRpsFirstAndTheBatchAfterBothVerifyAndTheSchemaTakesThem)
{
    QString assinado;
    ASSERT_TRUE(ExecutaAssinatura(loteBHTeste(GetParam()), certificadoDeTeste(), assinado, {kRps, QStringLiteral("lote")}));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_TRUE(assinado.startsWith(kDeclaracao + QStringLiteral("<EnviarLoteRpsEnvio"))) << assinado.left(80).toStdString();
    EXPECT_FALSE(assinado.contains(QLatin1Char('\n')) || assinado.contains(QLatin1Char('\r')));
    EXPECT_EQ(assinado.count(QStringLiteral("<X509Certificate>")), 2);
    const QByteArray bytes = assinado.toUtf8();
    EXPECT_EQ(verificaAssinaturaBH(bytes, 1), 0);
    EXPECT_EQ(verificaAssinaturaBH(bytes, 2), 0);
    EXPECT_EQ(validaSchemaBH(bytes).toStdString(), "");

    // One byte of the signed RPS changed: both digests fail.
    QByteArray alterado = bytes;
    alterado.replace("4735.30", "4735.31");
    EXPECT_NE(verificaAssinaturaBH(alterado, 1), 0);
    EXPECT_NE(verificaAssinaturaBH(alterado, 2), 0);
}

TEST_P(AssinaturaNFSeTest, TheBatchSignedAloneLeavesTheRpsTemplateEmpty)
{
    QString assinado;
    ASSERT_TRUE(ExecutaAssinatura(loteBHTeste(GetParam()), certificadoDeTeste(), assinado, {QStringLiteral("lote")}));
    EXPECT_EQ(assinado.count(QStringLiteral("<X509Certificate>")), 1);
    EXPECT_EQ(verificaAssinaturaBH(assinado.toUtf8(), 2), 0);
    EXPECT_NE(verificaAssinaturaBH(assinado.toUtf8(), 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Modelos, AssinaturaNFSeTest, ::testing::Values(ModeloAssinatura::Lote, ModeloAssinatura::TelaNFSe),
                         [](const auto& info) {
                             return std::string(info.param == ModeloAssinatura::Lote ? "SemComentarios" : "ComComentarios");
                         });

class AssinaturaNFSeTextoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testA1Certificate().ok); }
    ScriptedPrompts prompts;
};

TEST_F(AssinaturaNFSeTextoTest, TabsAndLineBreaksGoEverywhereAndTheBuildersDeclarationComesBack)
{
    QString documento = loteBHTeste(ModeloAssinatura::Lote, QStringLiteral("Honorarios\tde\r\njaneiro"));
    documento.replace(QStringLiteral("<ListaRps>"), QStringLiteral("\n\t<ListaRps>\n"));
    QString assinado;
    ASSERT_TRUE(ExecutaAssinatura(documento, certificadoDeTeste(), assinado, {kRps, QStringLiteral("lote")}));
    EXPECT_TRUE(assinado.contains(QStringLiteral("<Discriminacao>Honorariosdejaneiro</Discriminacao>")));
    EXPECT_TRUE(assinado.contains(QStringLiteral("<QuantidadeRps>1</QuantidadeRps><ListaRps><Rps>")));
    EXPECT_FALSE(assinado.contains(QLatin1Char('\t')));
    EXPECT_TRUE(assinado.startsWith(kDeclaracao));
    EXPECT_EQ(verificaAssinaturaBH(assinado.toUtf8(), 2), 0);

    // Without a declaration nothing is put in front.
    QString semDeclaracao;
    ASSERT_TRUE(ExecutaAssinatura(loteBHTeste(ModeloAssinatura::Lote).mid(kDeclaracao.size()), certificadoDeTeste(), semDeclaracao,
                                  {QStringLiteral("lote")}));
    EXPECT_TRUE(semDeclaracao.startsWith(QStringLiteral("<EnviarLoteRpsEnvio")));
}

TEST_F(AssinaturaNFSeTextoTest, EscapedTextsStayEscapedAndSigned)
{
    QString assinado;
    ASSERT_TRUE(ExecutaAssinatura(loteBHTeste(ModeloAssinatura::Lote, QStringLiteral("A &amp; B &lt;C&gt; Conceição")),
                                  certificadoDeTeste(), assinado, {kRps, QStringLiteral("lote")}));
    EXPECT_TRUE(assinado.contains(QStringLiteral("<Discriminacao>A &amp; B &lt;C&gt; Conceição</Discriminacao>")));
    EXPECT_EQ(verificaAssinaturaBH(assinado.toUtf8(), 1), 0);
}

TEST_F(AssinaturaNFSeTextoTest, EachStopIsAnInformationBoxAndNothingComesBack)
{
    struct Caso {
        const char* nome;
        QString documento;
        QStringList referencias;
        bool comCertificado;
        QString mensagem;
    };
    const QString lote = loteBHTeste(ModeloAssinatura::Lote);
    QString semSignedInfo = lote;
    semSignedInfo.replace(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"),
                          QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><Info>"));
    semSignedInfo.replace(QStringLiteral("</SignedInfo>"), QStringLiteral("</Info>"));
    const QList<Caso> casos{
        {"em branco", QStringLiteral("  \r\n "), {kRps}, true, QStringLiteral("Não existe informação para fazer a Assinatura Digital")},
        {"não é XML", QStringLiteral("<EnviarLoteRpsEnvio><LoteRps>"), {kRps}, true,
         QStringLiteral("Não foi possível carregar o \"texto\" XML")},
        {"referência sem assinatura", lote, {QStringLiteral("rps:999")}, true, QStringLiteral("Falha ao setar assinatura.")},
        {"modelo sem SignedInfo", semSignedInfo, {kRps}, true, QStringLiteral("É preciso carregar o template antes de assinar.")},
        {"sem certificado", lote, {kRps}, false, QStringLiteral("Erro ao criar a chave do CSP.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prompts.clear();
        QString resultado = QStringLiteral("intocado");
        const std::optional<CertificadoDigital> certificado =
            c.comCertificado ? std::optional(certificadoDeTeste()) : std::nullopt;
        EXPECT_FALSE(ExecutaAssinatura(c.documento, certificado, resultado, c.referencias));
        EXPECT_EQ(resultado, QStringLiteral("intocado"));
        ASSERT_EQ(prompts.records().size(), 1);
        EXPECT_EQ(prompts.records().first().kind, ui::PromptKind::Information);
        EXPECT_EQ(prompts.records().first().text, c.mensagem);
    }
}

TEST_F(AssinaturaNFSeTextoTest, AKeyThatIsNotOneStopsAtTheKey)
{
    CertificadoDigital c = certificadoDeTeste();
    c.chave.privateKeyPem = "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n";
    QString resultado;
    EXPECT_FALSE(ExecutaAssinatura(loteBHTeste(ModeloAssinatura::Lote), c, resultado, {QStringLiteral("lote")}));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Erro ao criar a chave do CSP."));
}

} // namespace lavrix::test
