#pragma once
// Belo Horizonte documents for the signing and web-service tests: a batch
// of one RPS that the published ABRASF 1.00 schema takes, with the empty
// signature templates of the batch screen (Canonical XML 1.0 without
// comments, enveloped-signature transform) or of the NFS-e screen (with
// comments, named Signature); and the independent readers (xmllint with the
// published schema, xmlsec1 verifying each signature).
#include "platform/xml/xmlsignature.h"
#include "support/cityhallserver.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace lavrix::test {

enum class ModeloAssinatura { Lote, TelaNFSe };

inline QString templateAssinaturaBH(ModeloAssinatura modelo, const QString& referencia, const QString& nome)
{
    const bool tela = modelo == ModeloAssinatura::TelaNFSe;
    const QString c14n = tela ? QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315#WithComments")
                              : QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
    const QString transformC14n =
        tela ? QString() : QStringLiteral("<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />");
    return QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"") +
           (tela ? QStringLiteral(" Id=\"") + nome + QLatin1Char('"') : QString()) +
           QStringLiteral("><SignedInfo><CanonicalizationMethod Algorithm=\"") + c14n +
           QStringLiteral("\" /><SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"
                          "<Reference URI=\"#") +
           referencia +
           QStringLiteral("\"><Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />") +
           transformC14n +
           QStringLiteral("</Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\" />"
                          "<DigestValue /></Reference></SignedInfo><SignatureValue /><KeyInfo /></Signature>");
}

// The batch with RPS "201100000000791" series "ABCDZ"; discriminacao goes into the service's description.
inline QString loteBHTeste(ModeloAssinatura modelo, const QString& discriminacao = QStringLiteral("Honorarios advocaticios"))
{
    const QString rps = QStringLiteral("rps:201100000000791ABCDZ");
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"
               "<EnviarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><LoteRps Id=\"lote\" versao=\"1.00\">"
               "<NumeroLote>17</NumeroLote><Cnpj>12345678000195</Cnpj><InscricaoMunicipal>0123456001</InscricaoMunicipal>"
               "<QuantidadeRps>1</QuantidadeRps><ListaRps><Rps><InfRps Id=\"") +
           rps +
           QStringLiteral("\"><IdentificacaoRps><Numero>201100000000791</Numero><Serie>ABCDZ</Serie><Tipo>1</Tipo></IdentificacaoRps>"
                          "<DataEmissao>2026-12-19T10:15:00</DataEmissao><NaturezaOperacao>1</NaturezaOperacao>"
                          "<OptanteSimplesNacional>2</OptanteSimplesNacional><IncentivadorCultural>2</IncentivadorCultural>"
                          "<Status>1</Status><Servico><Valores><ValorServicos>4735.30</ValorServicos><IssRetido>2</IssRetido>"
                          "<ValorIss>236.77</ValorIss><Aliquota>0.0500</Aliquota></Valores><ItemListaServico>17.14</ItemListaServico>"
                          "<Discriminacao>") +
           discriminacao +
           QStringLiteral("</Discriminacao><CodigoMunicipio>3106200</CodigoMunicipio></Servico>"
                          "<Prestador><Cnpj>12345678000195</Cnpj><InscricaoMunicipal>0123456001</InscricaoMunicipal></Prestador>"
                          "<Tomador><IdentificacaoTomador><CpfCnpj><Cnpj>98765432000110</Cnpj></CpfCnpj></IdentificacaoTomador>"
                          "<RazaoSocial>Cliente Teste Ltda</RazaoSocial><Endereco><Endereco>Rua A</Endereco><Numero>10</Numero>"
                          "<CodigoMunicipio>3106200</CodigoMunicipio><Uf>MG</Uf><Cep>30110000</Cep></Endereco></Tomador>"
                          "</InfRps>") +
           templateAssinaturaBH(modelo, rps, QStringLiteral("Ass_rps_201100000000791ABCDZ")) + QStringLiteral("</Rps></ListaRps></LoteRps>") +
           templateAssinaturaBH(modelo, QStringLiteral("lote"), QStringLiteral("Ass_lote")) + QStringLiteral("</EnviarLoteRpsEnvio>");
}

inline QString gravaDocumentoBH(const QTemporaryDir& dir, const QByteArray& documento)
{
    const QString arquivo = dir.filePath(QStringLiteral("documento.xml"));
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(documento);
    return arquivo;
}

// xmllint --schema with the published Belo Horizonte schema; its output when it fails, empty when valid.
inline QString validaSchemaBH(const QByteArray& documento)
{
    QTemporaryDir dir;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                        QStringLiteral(LAVRIX_SOURCE_DIR "/Schemas/BHISS/nfse.xsd"), gravaDocumentoBH(dir, documento)});
    if (!p.waitForFinished(60000)) return QStringLiteral("xmllint não terminou");
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAll());
}

// xmlsec1 --verify of the n-th signature (1-based, document order), trusting only the test certificate.
inline int verificaAssinaturaBH(const QByteArray& documento, int n)
{
    QTemporaryDir dir;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("xmlsec1"),
            {QStringLiteral("--verify"), QStringLiteral("--id-attr:Id"), QStringLiteral("http://www.abrasf.org.br/nfse.xsd:InfRps"),
             QStringLiteral("--id-attr:Id"), QStringLiteral("http://www.abrasf.org.br/nfse.xsd:LoteRps"),
             QStringLiteral("--id-attr:Id"), QStringLiteral("http://www.abrasf.org.br/nfse.xsd:InfPedidoCancelamento"),
             QStringLiteral("--node-xpath"), QStringLiteral("(//*[local-name()='Signature'])[%1]").arg(n),
             QStringLiteral("--trusted-pem"), testA1Certificate().certificateFile, gravaDocumentoBH(dir, documento)});
    if (!p.waitForFinished(60000)) return -1;
    return p.exitCode();
}

// The city hall's SOAP answer: the document escaped in outputXML of the operation's response.
inline QByteArray respostaSoapBH(const QString& operacao, const QString& documento)
{
    return cityHallAnswer(operacao, QStringLiteral("http://ws.bhiss.pbh.gov.br"), documento.toUtf8());
}

// A city answer of Belo Horizonte: the root in the ABRASF namespace around conteudo.
inline QString respostaBH(const QString& raiz, const QString& conteudo)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + raiz + QStringLiteral(" xmlns=\"") + QStringLiteral("http://www.abrasf.org.br/nfse.xsd") +
           QStringLiteral("\">") + conteudo + QStringLiteral("</") + raiz + QLatin1Char('>');
}

// One NFS-e of the city, its InfNfse Id "nfse" + number, with an empty signature template.
inline QString compNfseBH(const QString& numero, const QString& codigo, const QString& rps, const QString& emissao,
                   const QString& discriminacao = QStringLiteral("Honorarios"))
{
    const QString id = QStringLiteral("nfse") + numero;
    return QStringLiteral("<CompNfse><Nfse versao=\"1.00\"><InfNfse Id=\"") + id + QStringLiteral("\"><Numero>") + numero +
           QStringLiteral("</Numero><CodigoVerificacao>") + codigo + QStringLiteral("</CodigoVerificacao><DataEmissao>") + emissao +
           QStringLiteral("</DataEmissao><IdentificacaoRps><Numero>") + rps +
           QStringLiteral("</Numero><Serie>ABCDZ</Serie><Tipo>1</Tipo></IdentificacaoRps><DataEmissaoRps>2026-12-19</DataEmissaoRps>"
                          "<NaturezaOperacao>1</NaturezaOperacao><OptanteSimplesNacional>2</OptanteSimplesNacional>"
                          "<IncentivadorCultural>1</IncentivadorCultural><Competencia>2026-12-01T00:00:00</Competencia>"
                          "<Servico><Valores><ValorServicos>617.28</ValorServicos><IssRetido>2</IssRetido></Valores>"
                          "<ItemListaServico>17.14</ItemListaServico><Discriminacao>") +
           discriminacao +
           QStringLiteral("</Discriminacao><CodigoMunicipio>3106200</CodigoMunicipio></Servico><PrestadorServico>"
                          "<IdentificacaoPrestador><Cnpj>12345678000195</Cnpj><InscricaoMunicipal>0123456001</InscricaoMunicipal>"
                          "</IdentificacaoPrestador><RazaoSocial>Escritorio</RazaoSocial><Endereco><Endereco>Av. Afonso Pena"
                          "</Endereco><Numero>1000</Numero><Uf>MG</Uf></Endereco></PrestadorServico><OrgaoGerador>"
                          "<CodigoMunicipio>3106200</CodigoMunicipio><Uf>MG</Uf></OrgaoGerador></InfNfse>") +
           templateAssinaturaBH(ModeloAssinatura::Lote, id, id) + QStringLiteral("</Nfse></CompNfse>");
}

// The city's signatures over every NFS-e of the answer.
inline QByteArray assinaNfses(QByteArray documento, const QStringList& numeros)
{
    const xml::SigningKey chave{testA1Certificate().certificatePem, testA1Certificate().keyPem};
    // The city signs the NFS-e it issues: the empty template replaced by the real signature.
    for (const QString& n : numeros)
        documento.replace(templateAssinaturaBH(ModeloAssinatura::Lote, QStringLiteral("nfse") + n, {}).toUtf8(), QByteArray());
    for (const QString& n : numeros)
        if (documento.contains("Id=\"nfse" + n.toUtf8() + '"')) documento = xml::signElement(documento, QStringLiteral("nfse") + n, chave);
    return documento;
}

} // namespace lavrix::test
