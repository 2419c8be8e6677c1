#include "mail/caixacorreio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace lavrix::mail {

namespace {

QString decodificaPalavra(const QString& charset, QChar codificacao, const QString& texto)
{
    QByteArray bytes;
    if (codificacao.toUpper() == QLatin1Char('B')) {
        bytes = QByteArray::fromBase64(texto.toLatin1());
    } else {
        const QByteArray t = texto.toLatin1();
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == '_') {
                bytes += ' ';
            } else if (t[i] == '=' && i + 2 < t.size()) {
                bool ok = false;
                const int v = t.mid(i + 1, 2).toInt(&ok, 16);
                if (ok) {
                    bytes += char(v);
                    i += 2;
                } else {
                    bytes += t[i];
                }
            } else {
                bytes += t[i];
            }
        }
    }
    // "charset*language" (RFC 2231) keeps the charset.
    const QString nome = charset.section(QLatin1Char('*'), 0, 0).trimmed();
    QStringDecoder dec(nome.toLatin1().constData());
    if (!dec.isValid()) return QString::fromLatin1(bytes);
    return dec.decode(bytes);
}

// Raw header bytes as text: UTF-8 when valid, else Latin-1.
QString textoCabecalho(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString t = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : t;
}

QString desfazAspas(const QString& frase)
{
    QString r;
    bool aspas = false;
    for (qsizetype i = 0; i < frase.size(); ++i) {
        const QChar c = frase[i];
        if (c == QLatin1Char('\\') && i + 1 < frase.size()) {
            r += frase[++i];
        } else if (c == QLatin1Char('"')) {
            aspas = !aspas;
        } else {
            r += c;
        }
    }
    return r.simplified();
}

// One mailbox of a list: "frase <endereço>", or "endereço (comentário)".
std::optional<EnderecoCorreio> caixaDaLista(const QString& parte)
{
    QString frase, angulo, comentario, nu;
    bool aspas = false, emAngulo = false, temAngulo = false;
    int parenteses = 0;
    for (qsizetype i = 0; i < parte.size(); ++i) {
        const QChar c = parte[i];
        if (parenteses > 0) {
            if (c == QLatin1Char('\\') && i + 1 < parte.size()) comentario += parte[++i];
            else if (c == QLatin1Char('(')) ++parenteses, comentario += c;
            else if (c == QLatin1Char(')')) {
                if (--parenteses > 0) comentario += c;
            } else comentario += c;
            continue;
        }
        if (aspas) {
            frase += c;
            if (c == QLatin1Char('\\') && i + 1 < parte.size()) frase += parte[++i];
            else if (c == QLatin1Char('"')) aspas = false;
            continue;
        }
        if (emAngulo) {
            if (c == QLatin1Char('>')) emAngulo = false;
            else angulo += c;
            continue;
        }
        if (c == QLatin1Char('"')) {
            aspas = true;
            frase += c;
        } else if (c == QLatin1Char('(')) {
            parenteses = 1;
            if (!comentario.isEmpty()) comentario += QLatin1Char(' ');
        } else if (c == QLatin1Char('<')) {
            emAngulo = temAngulo = true;
        } else {
            frase += c;
            nu += c;
        }
    }
    EnderecoCorreio e;
    if (temAngulo) {
        e.endereco = angulo.trimmed();
        e.nome = desfazAspas(frase);
        if (e.nome.isEmpty()) e.nome = comentario.simplified();
    } else {
        e.endereco = nu.trimmed();
        e.nome = comentario.simplified();
    }
    e.nome = DecodificaPalavrasCodificadas(e.nome).simplified();
    if (e.endereco.isEmpty()) return std::nullopt;
    return e;
}

void acrescentaEmlDaPasta(const QString& pasta, QList<CabecalhoCorreio>& mensagens)
{
    const QDir d(pasta);
    for (const QFileInfo& f : d.entryInfoList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
        QFile arq(f.absoluteFilePath());
        if (!arq.open(QIODevice::ReadOnly)) continue;
        QByteArray cabecalho;
        while (!arq.atEnd()) {
            const QByteArray linha = arq.readLine();
            if (linha.trimmed().isEmpty()) break;
            cabecalho += linha;
        }
        mensagens << LeCabecalhoCorreio(cabecalho);
    }
}

bool pastaTemEml(const QString& pasta)
{
    return !QDir(pasta).entryList({QStringLiteral("*.eml")}, QDir::Files).isEmpty();
}

// Whether a file reads as a mailbox in mbox form: empty, or its first line
// is a "From " line.
bool ehMbox(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return false;
    if (f.size() == 0) return true;
    return f.readLine(256).startsWith("From ");
}

} // namespace

QString DecodificaPalavrasCodificadas(const QString& texto)
{
    static const QRegularExpression palavra(QStringLiteral(R"(=\?([^?\s]+)\?([BbQq])\?([^?\s]*)\?=)"));
    QString r;
    qsizetype pos = 0;
    bool anteriorCodificada = false;
    QRegularExpressionMatchIterator it = palavra.globalMatch(texto);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString entre = texto.mid(pos, m.capturedStart() - pos);
        if (!(anteriorCodificada && entre.trimmed().isEmpty())) r += entre;
        r += decodificaPalavra(m.captured(1), m.captured(2).at(0), m.captured(3));
        pos = m.capturedEnd();
        anteriorCodificada = true;
    }
    r += texto.mid(pos);
    return r;
}

QList<EnderecoCorreio> ListaEnderecosCorreio(const QString& texto)
{
    QList<EnderecoCorreio> lista;
    QString atual;
    bool aspas = false, angulo = false;
    int parenteses = 0;
    const auto fecha = [&] {
        if (const auto e = caixaDaLista(atual)) lista << *e;
        atual.clear();
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == QLatin1Char('\\') && (aspas || parenteses > 0) && i + 1 < texto.size()) {
            atual += c;
            atual += texto[++i];
            continue;
        }
        if (parenteses > 0) {
            if (c == QLatin1Char('(')) ++parenteses;
            else if (c == QLatin1Char(')')) --parenteses;
        } else if (aspas) {
            if (c == QLatin1Char('"')) aspas = false;
        } else if (angulo) {
            if (c == QLatin1Char('>')) angulo = false;
        } else if (c == QLatin1Char('"')) {
            aspas = true;
        } else if (c == QLatin1Char('(')) {
            parenteses = 1;
        } else if (c == QLatin1Char('<')) {
            angulo = true;
        } else if (c == QLatin1Char(',') || c == QLatin1Char(';')) {
            fecha();
            continue;
        } else if (c == QLatin1Char(':')) {
            // A group's name: its members follow.
            atual.clear();
            continue;
        }
        atual += c;
    }
    fecha();
    return lista;
}

CabecalhoCorreio LeCabecalhoCorreio(const QByteArray& cabecalho)
{
    CabecalhoCorreio c;
    QList<QByteArray> campos;
    for (QByteArray linha : cabecalho.split('\n')) {
        if (linha.endsWith('\r')) linha.chop(1);
        if ((linha.startsWith(' ') || linha.startsWith('\t')) && !campos.isEmpty()) campos.last() += ' ' + linha.trimmed();
        else if (!linha.isEmpty()) campos << linha;
    }
    for (const QByteArray& campo : campos) {
        const qsizetype doisPontos = campo.indexOf(':');
        if (doisPontos <= 0) continue;
        const QByteArray nome = campo.left(doisPontos).trimmed().toLower();
        QList<EnderecoCorreio>* destino = nome == "from"       ? &c.de
                                          : nome == "reply-to" ? &c.responderPara
                                          : nome == "to"       ? &c.para
                                          : nome == "cc"       ? &c.cc
                                                               : nullptr;
        if (destino) *destino += ListaEnderecosCorreio(textoCabecalho(campo.mid(doisPontos + 1)));
    }
    return c;
}

std::optional<QList<CabecalhoCorreio>> LeCaixaCorreio(const QString& caminho)
{
    const QFileInfo info(caminho);
    QList<CabecalhoCorreio> mensagens;
    if (info.isDir()) {
        acrescentaEmlDaPasta(caminho, mensagens);
        return mensagens;
    }
    if (!info.isFile()) return std::nullopt;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // Each "From " line starts a message (a body's own are escaped ">From ");
    // its header block ends at the first empty line.
    QByteArray cabecalho;
    bool noCabecalho = false, temMensagem = false;
    while (!f.atEnd()) {
        const QByteArray linha = f.readLine();
        if (linha.startsWith("From ")) {
            if (temMensagem) mensagens << LeCabecalhoCorreio(cabecalho);
            cabecalho.clear();
            noCabecalho = temMensagem = true;
            continue;
        }
        if (!noCabecalho) continue;
        if (linha.trimmed().isEmpty()) noCabecalho = false;
        else cabecalho += linha;
    }
    if (temMensagem) mensagens << LeCabecalhoCorreio(cabecalho);
    return mensagens;
}

QList<PastaCorreio> PastasDeCorreio(const QString& pasta)
{
    QList<PastaCorreio> pastas;
    const QDir d(pasta);
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString nome = f.fileName();
        if (f.isDir()) {
            if (nome.endsWith(QLatin1String(".sbd"))) continue; // taken with its mailbox
            PastaCorreio p{nome, f.absoluteFilePath(), PastasDeCorreio(f.absoluteFilePath())};
            if (pastaTemEml(p.caminho) || !p.filhas.isEmpty()) pastas << p;
            continue;
        }
        if (nome.endsWith(QLatin1String(".msf")) || nome.endsWith(QLatin1String(".dat")) ||
            nome.endsWith(QLatin1String(".eml")) || nome.startsWith(QLatin1Char('.')) || !ehMbox(f.absoluteFilePath()))
            continue;
        PastaCorreio p{nome, f.absoluteFilePath(), {}};
        const QString sub = f.absoluteFilePath() + QStringLiteral(".sbd");
        if (QFileInfo(sub).isDir()) p.filhas = PastasDeCorreio(sub);
        pastas << p;
    }
    return pastas;
}

} // namespace lavrix::mail
