/*
 * Turns documents and their numbers into the addresses, check values and multipart bytes of the
 * GED service, and turns its answers back into values; it neither opens a file nor touches the
 * network. The functions keep no state and depend on their arguments alone. For an upload,
 * LimiteEnvioGed supplies the boundary that MontaCorpoEnvioGed puts into the content type and
 * before every part, and the file's bytes belong between the two halves it returns. The answer
 * readers strip square brackets from the body before they parse what is left.
 */
#include "documents/rules/webserviceged.h"

#include "core/files/registrotransferencia.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace lavrix::documents {

namespace {

const char* const kMetodosGed = "/datasnap/rest/TServerMethods_App/";

// The text between the first "[" and the first "]" after it (the whole
// text when there is no such pair), every bracket left removed.
QByteArray entreColchetesGed(const QByteArray& corpo)
{
    QByteArray t = corpo;
    const qsizetype abre = t.indexOf('[');
    if (abre >= 0) {
        // The search starts after the "[", so an earlier "]" is ignored. For "[[5]]" the cut
        // between positions 0 and 3 leaves "[5", and the removal below turns it into "5".
        const qsizetype fecha = t.indexOf(']', abre + 1);
        if (fecha > abre) t = t.mid(abre + 1, fecha - abre - 1);
    }
    t.replace('[', QByteArray()).replace(']', QByteArray());
    return t;
}

QByteArray parteTextoGed(const QByteArray& limite, const QByteArray& nome, const QByteArray& valor)
{
    // A part opens with its own line break and ends right after the value, so parts can simply be
    // joined: the break that opens the next one closes this one.
    return "\r\n--" + limite + "\r\nContent-Disposition: form-data; name=\"" + nome + "\"\r\n\r\n" + valor;
}

} // namespace

QString EnderecoEnvioGed(const QString& texto)
{
    QString t = texto;
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.remove(QLatin1Char('\n'));
    return t;
}

QString BaseServicoGed(const QString& endereco, bool permiteHttp, QString* recusa)
{
    const QString http = QStringLiteral("http://");
    const QString https = QStringLiteral("https://");
    if (endereco.startsWith(https, Qt::CaseInsensitive)) return https + endereco.mid(https.size());
    if (endereco.startsWith(http, Qt::CaseInsensitive)) {
        if (permiteHttp) return http + endereco.mid(http.size());
        if (recusa)
            *recusa = QStringLiteral("O serviço GED está configurado com um endereço http://, sem criptografia, e esta "
                                     "instalação não o permite ([GED] PermiteHttp).");
        return {};
    }
    return (permiteHttp ? http : https) + endereco;
}

QString CaminhoEnvioGed() { return QLatin1String(kMetodosGed) + QStringLiteral("Upload"); }

QString CaminhoDownloadGed(int idDoc, int versao, const QByteArray& valor)
{
    return QLatin1String(kMetodosGed) + QStringLiteral("Download/") + QString::number(idDoc) + QLatin1Char('/')
         + QString::number(versao) + QLatin1Char('/') + QString::fromLatin1(valor);
}

QString CaminhoTamanhoGed(int idDoc, int versao)
{
    return QLatin1String(kMetodosGed) + QStringLiteral("RetTamanhoArquivo/") + QString::number(idDoc) + QLatin1Char('/')
         + QString::number(versao);
}

QString CaminhoDocsGed(const QString& resultado)
{
    QStringList partes;
    // Splitting comes before encoding so that the slashes survive: "a b/c.pdf" gives
    // "/docs/a%20b/c.pdf".
    for (const QString& p : resultado.split(QLatin1Char('/')))
        partes << QString::fromLatin1(QUrl::toPercentEncoding(p));
    return QStringLiteral("/docs/") + partes.join(QLatin1Char('/'));
}

QByteArray Base64Ged(const QString& texto) { return core::ParaWindows1252(texto).toBase64(); }

QByteArray HashEnvioGed(const QString& link, const QString& nomeArquivo, const QString& marcador)
{
    const QByteArray interno = (Base64Ged(nomeArquivo) + core::ParaWindows1252(marcador)).toBase64();
    return (Base64Ged(link) + interno).toBase64();
}

QByteArray ValorDownloadGed(int idDoc, int versao, const QString& marcador)
{
    // The sum is widened to 64 bits first, so two large int values cannot overflow. Id 120 and
    // version 3 put "123" in front of the marker.
    return Base64Ged(QString::number(qint64(idDoc) + versao) + marcador);
}

bool NomeEnviavelGed(const QString& nomeArquivo)
{
    return !nomeArquivo.contains(QLatin1Char('%')) && !nomeArquivo.contains(QLatin1Char('#'));
}

QString TabelaEnvioGed(const QString& tabela)
{
    // Text that already holds a doubled backslash is returned untouched, so applying the function
    // twice does not double it again.
    if (tabela.contains(QStringLiteral("\\\\")) || !tabela.contains(QLatin1Char('\\'))) return tabela;
    QString t = tabela;
    return t.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
}

QByteArray LimiteEnvioGed(const QDateTime& agora)
{
    // 27 hyphens and 15 digits make 42 characters, within the 70 that multipart allows.
    return QByteArray(27, '-') + agora.toString(QStringLiteral("MMddyyhhmmsszzz")).toLatin1();
}

CorpoEnvioGed MontaCorpoEnvioGed(const CamposEnvioGed& c, qint64 tamanhoArquivo, const QByteArray& limite)
{
    const QString nomeArquivo = QFileInfo(c.arquivo).fileName();
    CorpoEnvioGed r;
    r.contentType = "multipart/form-data; boundary=" + limite + ";utf-8";
    // The hash is computed from the same link and bare file name that travel in "link" and "nome";
    // a change to one of these values must reach both places.
    r.antes = parteTextoGed(limite, "nome", Base64Ged(nomeArquivo))
            + parteTextoGed(limite, "iddoc", QByteArray::number(c.idDoc))
            + parteTextoGed(limite, "versao", QByteArray::number(c.versao))
            + parteTextoGed(limite, "link", core::ParaWindows1252(c.link))
            + parteTextoGed(limite, "tabela", core::ParaWindows1252(c.tabela))
            + parteTextoGed(limite, "hash", HashEnvioGed(c.link, nomeArquivo, c.marcador));
    // The length counts the file's bytes alone, so tamanhoArquivo must equal what is sent between
    // antes and depois. The empty line ends the part's head and the content starts directly after
    // it.
    r.antes += "\r\n--" + limite + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\""
             + core::ParaWindows1252(nomeArquivo) + "\"\r\nContent-Length: " + QByteArray::number(tamanhoArquivo)
             + "\r\nContent-Type: \r\n\r\n";
    // Its leading line break ends the file's content. Here the full local path is sent, while the
    // parts before carry the bare name.
    r.depois = parteTextoGed(limite, "file", Base64Ged(c.arquivo));
    return r;
}

std::optional<RespostaEnvioGed> LeRespostaEnvioGed(const QByteArray& corpo)
{
    const QJsonDocument d = QJsonDocument::fromJson(entreColchetesGed(corpo));
    if (!d.isObject()) return std::nullopt;
    const QJsonObject o = d.object();
    RespostaEnvioGed r;
    const QJsonValue status = o.value(QStringLiteral("status"));
    // The status may come as a number or as text such as " 1 "; when it is absent or not numeric
    // it is 0.
    if (status.isDouble()) r.status = status.toInt();
    else if (status.isString()) r.status = status.toString().trimmed().toInt();
    const QJsonValue msg = o.value(QStringLiteral("msg"));
    r.msg = msg.isString() ? msg.toString() : (msg.isDouble() ? QString::number(msg.toDouble()) : QString());
    return r;
}

std::optional<QString> LeRespostaDownloadGed(const QByteArray& corpo)
{
    QByteArray t = corpo;
    // Nothing is cut at the first "]" here, only the brackets go: {"result":["a/b.pdf"]} is read
    // as {"result":"a/b.pdf"}.
    t.replace('[', QByteArray()).replace(']', QByteArray());
    const QJsonDocument d = QJsonDocument::fromJson(t);
    if (!d.isObject()) return std::nullopt;
    // An object without a textual "result" gives an empty string, not nullopt, so a caller has to
    // tell the two apart.
    return d.object().value(QStringLiteral("result")).toString();
}

qint64 LeRespostaTamanhoGed(const QByteArray& corpo)
{
    bool ok = false;
    // "[ 2048 ]" gives 2048. A reported size of 0 looks the same as an unreadable answer.
    const qint64 n = entreColchetesGed(corpo).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

} // namespace lavrix::documents
