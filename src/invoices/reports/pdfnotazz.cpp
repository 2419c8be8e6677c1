/*
 * Fetches a document from a gateway link and, for a PDF, stores it on disk. BaixaLinkNotazz does
 * the bounded HTTPS request, and BaixaPDFNotazz checks its body and writes the file. Failures
 * travel as Portuguese texts, and an empty text means success.
 */
#include "invoices/reports/pdfnotazz.h"

#include "core/routines/installation.h"
#include "platform/net/httpclient.h"
#include "platform/pdf/pdfappend.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace lavrix::invoices {

QString CaFileNotazz()
{
    return core::InstallationSettings::value(QStringLiteral("Notazz/CaFile")).toString().trimmed();
}

QByteArray BaixaLinkNotazz(const QString& link, const QString& caFile, QString* erro)
{
    // erro may be null; the caller then sees only the empty body.
    const auto falha = [erro](const QString& motivo) {
        if (erro) *erro = motivo;
        return QByteArray();
    };
    const QUrl url(link.trimmed());
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return falha(QStringLiteral("o endereço não é HTTPS: %1").arg(link));
    net::HttpRequest pedido;
    pedido.url = url.toString();
    pedido.caFile = caFile;
    pedido.headers = {{"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"}};
    pedido.connectTimeoutMs = 30000;
    pedido.receiveTimeoutMs = 60000;
    // A document link is data from outside: its answer is bounded in size and time.
    pedido.maxBodyBytes = kTamanhoMaximoDocumentoNotazz;
    pedido.totalTimeoutMs = 120000;
    const net::HttpResponse r = net::httpExchange(pedido);
    // Tested before completed so that an oversized answer gets its own reason.
    if (r.tooLarge) return falha(QStringLiteral("o arquivo passa do tamanho permitido."));
    if (!r.completed) return falha(r.error.isEmpty() ? QStringLiteral("falha na comunicação.") : r.error);
    if (r.status != 200) return falha(QStringLiteral("o servidor respondeu %1.").arg(r.status));
    // BaixaPDFNotazz recognises success by this text being empty, so an earlier reason must not
    // remain in it.
    if (erro) erro->clear();
    return r.body;
}

QString BaixaPDFNotazz(const QString& link, const QString& destino, const QString& caFile)
{
    QString erro;
    const QByteArray corpo = BaixaLinkNotazz(link, caFile, &erro);
    if (!erro.isEmpty()) return erro;
    if (!corpo.startsWith("%PDF")) return QStringLiteral("a resposta não é um arquivo PDF.");
    {
        // QSaveFile replaces destino only at commit, so a failed or short write leaves what was
        // there.
        QSaveFile f(destino);
        if (!f.open(QIODevice::WriteOnly) || f.write(corpo) != corpo.size() || !f.commit())
            return QStringLiteral("não foi possível gravar o arquivo %1.").arg(destino);
    }
    // The page count reads from a path, so it has to follow the commit; a file without a readable
    // page is removed again.
    if (pdf::pdfPageCount(destino) < 1) {
        QFile::remove(destino);
        return QStringLiteral("a resposta não é um arquivo PDF legível.");
    }
    return {};
}

} // namespace lavrix::invoices
