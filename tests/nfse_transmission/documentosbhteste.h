#pragma once
// Belo Horizonte documents for the signing and web-service tests: a batch
// of one RPS that the published ABRASF 1.00 schema takes, with the empty
// signature templates of the batch screen (Canonical XML 1.0 without
// comments, enveloped-signature transform) or of the NFS-e screen (with
// comments, named Signature); and the independent readers (xmllint with the
// published schema, xmlsec1 verifying each signature).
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
           templateAssinaturaBH(modelo, rps, QStringLiteral("Ass_") + rps) + QStringLiteral("</Rps></ListaRps></LoteRps>") +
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
             QStringLiteral("--node-xpath"), QStringLiteral("(//*[local-name()='Signature'])[%1]").arg(n),
             QStringLiteral("--trusted-pem"), testA1Certificate().certificateFile, gravaDocumentoBH(dir, documento)});
    if (!p.waitForFinished(60000)) return -1;
    return p.exitCode();
}

// The city hall's SOAP answer: the document escaped in outputXML of the operation's response.
inline QByteArray respostaSoapBH(const QString& operacao, const QString& documento)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope "
                          "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><ns2:%1Response "
                          "xmlns:ns2=\"http://ws.bhiss.pbh.gov.br\"><outputXML>%2</outputXML></ns2:%1Response></soap:Body>"
                          "</soap:Envelope>")
        .arg(operacao, documento.toHtmlEscaped())
        .toUtf8();
}

} // namespace lavrix::test
