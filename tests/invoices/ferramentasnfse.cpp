#include "ferramentasnfse.h"

#include "support/cityhallserver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {

namespace ferramentasdetail {

QString gravaTemporario(const QTemporaryDir& dir, const QByteArray& documento)
{
    const QString arquivo = dir.filePath(QStringLiteral("documento.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(documento);
    return arquivo;
}

} // namespace ferramentasdetail

QString ValidaComXmllint(const QByteArray& documento, const QString& xsd)
{
    QTemporaryDir dir;
    const QString arquivo = ferramentasdetail::gravaTemporario(dir, documento);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), xsd, arquivo});
    if (!p.waitForFinished(60000)) return QStringLiteral("xmllint não terminou");
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAll());
}

int VerificaComXmlsec1(const QByteArray& documento, const QStringList& idAttrs)
{
    QTemporaryDir dir;
    const QString arquivo = ferramentasdetail::gravaTemporario(dir, documento);
    QStringList argumentos{QStringLiteral("--verify")};
    for (qsizetype i = 0; i + 1 < idAttrs.size(); i += 2)
        argumentos << QStringLiteral("--id-attr:") + idAttrs[i] << idAttrs[i + 1];
    argumentos << QStringLiteral("--trusted-pem") << testA1Certificate().certificateFile << arquivo;
    QProcess p;
    p.start(QStringLiteral("xmlsec1"), argumentos);
    if (!p.waitForFinished(60000)) return -1;
    return p.exitCode();
}

void CopiaSchemasNFSe(const QString& pastaPrograma, const QString& provedor)
{
    const QString origem = QStringLiteral(LAVRIX_SOURCE_DIR "/Schemas/") + provedor + QLatin1Char('/');
    const QString destino = pastaPrograma + QStringLiteral("/Schemas/") + provedor + QLatin1Char('/');
    QDir().mkpath(destino);
    for (const QString& f : QDir(origem).entryList(QDir::Files)) QFile::copy(origem + f, destino + f);
}

invoices::LoteNFSe LoteBHISSTeste()
{
    invoices::LoteNFSe l;
    l.numeroLote = QStringLiteral("42");
    l.prestador = {QStringLiteral("12345678000195"), QStringLiteral("0123456001")};
    for (const char* numero : {"101", "102"}) {
        invoices::RpsNFSe r;
        r.numero = QString::fromLatin1(numero);
        r.serie = QStringLiteral("A");
        r.dataEmissao = QDateTime(QDate(2026, 3, 10), QTime(9, 30));
        r.valorServicos = Currency::fromDouble(1500.5);
        r.valorIss = Currency::fromDouble(75.03);
        r.aliquota = 0.05;
        r.itemListaServico = QStringLiteral("17.14");
        r.codigoTributacaoMunicipio = QStringLiteral("171400188");
        r.discriminacao = QStringLiteral("Honorários advocatícios – março & abril <contrato 7>");
        r.codigoMunicipio = QStringLiteral("3106200");
        r.tomador.cpfCnpj = QStringLiteral("11222333000181");
        r.tomador.razaoSocial = QStringLiteral("Cliente Exemplo S/A");
        r.tomador.endereco = QStringLiteral("Av. Afonso Pena");
        r.tomador.numero = QStringLiteral("1000");
        r.tomador.bairro = QStringLiteral("Centro");
        r.tomador.codigoMunicipio = QStringLiteral("3106200");
        r.tomador.uf = QStringLiteral("MG");
        r.tomador.cep = QStringLiteral("30130003");
        r.tomador.email = QStringLiteral("financeiro@cliente.com.br");
        l.rps.append(r);
    }
    return l;
}

QByteArray RespostaSoapBHISS(const QByteArray& documento, const QString& operacao)
{
    return cityHallAnswer(operacao, QStringLiteral("http://ws.bhiss.pbh.gov.br"), documento);
}

} // namespace lavrix::test
