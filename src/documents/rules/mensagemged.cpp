/*
 * Turns raw mail data into a readable subject and a file on disk. GravaMensagemGed asks
 * AssuntoMensagemGed for the subject, which decodes each encoded word through
 * decodificaPalavraGed, then cleans it and looks for a free name. The message bytes themselves are
 * written unchanged.
 */
#include "documents/rules/mensagemged.h"

#include "documents/rules/insercaoged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace lavrix::documents {

namespace {

// Bytes are collected first and decoded together at the end, because one character may span
// several: in UTF-8 "=C3=A9" is two bytes but a single "é".
QString decodificaPalavraGed(const QString& charset, const QString& codificacao, const QString& texto)
{
    QByteArray bytes;
    if (codificacao.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0) {
        const auto r = QByteArray::fromBase64Encoding(texto.toLatin1());
        if (!r) return {};
        bytes = *r;
    } else {
        const QByteArray q = texto.toLatin1();
        for (int i = 0; i < q.size(); ++i) {
            if (q[i] == '_') bytes += ' ';
            else if (q[i] == '=' && i + 2 < q.size()) {
                bytes += char(q.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else bytes += q[i];
        }
    }
    QStringDecoder dec(charset.toLatin1().constData());
    // An unknown charset gives empty text, so that word drops out of the subject while the rest
    // stays.
    if (!dec.isValid()) return {};
    return dec.decode(bytes);
}

} // namespace

QString AssuntoMensagemGed(const QByteArray& mensagem)
{
    // The header block ends at the first empty line.
    QByteArray cabecalho = mensagem;
    const qsizetype fim = cabecalho.indexOf("\r\n\r\n");
    const qsizetype fimLf = cabecalho.indexOf("\n\n");
    // The earlier of the two blank-line forms wins, since the body may contain the other one. With
    // neither, the whole message is read as header.
    if (fim >= 0 && (fimLf < 0 || fim < fimLf)) cabecalho.truncate(fim);
    else if (fimLf >= 0) cabecalho.truncate(fimLf);
    const QString texto = QString::fromUtf8(cabecalho).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    QString assunto;
    bool achou = false;
    for (const QString& l : linhas) {
        if (achou) {
            // A line starting with a blank or tab continues the subject. Its leading blank is kept
            // and separates the joined parts.
            if (l.startsWith(QLatin1Char(' ')) || l.startsWith(QLatin1Char('\t'))) {
                assunto += l;
                continue;
            }
            break;
        }
        if (l.startsWith(QLatin1String("Subject:"), Qt::CaseInsensitive)) {
            assunto = l.mid(8).trimmed();
            achou = true;
        }
    }
    if (!achou) return {};
    // The last group takes the blanks after a word only when another "=?" follows. "=?UTF-8?Q?a?=
    // =?UTF-8?Q?b?=" thus gives "ab", while the blank before plain text survives.
    static const QRegularExpression palavra(QStringLiteral("=\\?([^?]+)\\?([BbQq])\\?([^?]*)\\?=(\\s+(?==\\?))?"));
    QString r;
    qsizetype desde = 0;
    for (auto it = palavra.globalMatch(assunto); it.hasNext();) {
        const auto m = it.next();
        r += assunto.mid(desde, m.capturedStart() - desde);
        r += decodificaPalavraGed(m.captured(1), m.captured(2), m.captured(3));
        desde = m.capturedEnd();
    }
    r += assunto.mid(desde);
    return r.trimmed();
}

// The path is filled in even on failure, so callers must look at erro to know the outcome. A
// message without a subject is named ".eml", then "_1_.eml".
MensagemGravadaGed GravaMensagemGed(const QString& pasta, const QByteArray& mensagem)
{
    MensagemGravadaGed g;
    // No working folder configured: nothing is written outside one.
    if (pasta.trimmed().isEmpty()) {
        g.caminho = LimpaNomeArquivoGed(AssuntoMensagemGed(mensagem)) + QStringLiteral(".eml");
        g.erro = QStringLiteral("Erro ao criar mensagem no disco ") + g.caminho;
        return g;
    }
    QDir().mkpath(pasta);
    const QString base = LimpaNomeArquivoGed(AssuntoMensagemGed(mensagem));
    g.caminho = CaminhoLivreGed(pasta, base, QStringLiteral(".eml"), [](const QString& c) { return QFileInfo::exists(c); });
    QFile f(g.caminho);
    // NewOnly makes the open fail if the name was taken after the search. The flush brings write
    // errors out of the buffer before success is reported.
    if (!f.open(QIODevice::NewOnly | QIODevice::WriteOnly) || f.write(mensagem) != mensagem.size() || !f.flush()) {
        g.erro = QStringLiteral("Erro ao criar mensagem no disco ") + g.caminho;
        f.close();
        return g;
    }
    return g;
}

} // namespace lavrix::documents
