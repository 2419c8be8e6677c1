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

} // namespace lavrix::test
