/*
 * Supports a document viewer from listing to display. The stored kind switches become a filter on
 * the listing, whose rows are then folded in one pass into a flat node list linked by indexes,
 * with a parallel list of entries for the documents; stepping between documents walks that same
 * list. Further helpers choose the display and the names by file extension or path. Mail messages
 * have their own small MIME reader: a part is split into headers and body, walked recursively
 * through its multiparts, and its transfer encoding and charset are decoded only when its text is
 * taken.
 */
#include "documents/rules/visualizadorged.h"

#include "core/routines/localsettings.h"
#include "platform/db/sqltext.h"

#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace lavrix::documents {

namespace {

const QString kSecaoVisualizadorGed = QStringLiteral("VisualizadorGED");

// One MIME part; corpo is still transfer-encoded, and decodificaVis undoes that on demand.
struct ParteMimeVis {
    QMap<QByteArray, QByteArray> cabecalhos; // lower-case names
    QByteArray corpo;
};

// Splits at the first blank line; without one, everything counts as headers and the body stays
// empty. Line ends are reduced to LF first, which the blank-line search here and the soft-break
// removal in decodificaVis rely on. A repeated header keeps its last value.
ParteMimeVis separaParteVis(const QByteArray& bruto)
{
    ParteMimeVis p;
    QByteArray texto = bruto;
    texto.replace("\r\n", "\n");
    const qsizetype fim = texto.indexOf("\n\n");
    const QByteArray cab = fim < 0 ? texto : texto.left(fim);
    p.corpo = fim < 0 ? QByteArray() : texto.mid(fim + 2);
    QByteArray nome;
    for (const QByteArray& linha : cab.split('\n')) {
        // A line starting with a blank continues the previous header, joined by one space, so a
        // folded boundary or file name stays reachable under its header.
        if ((linha.startsWith(' ') || linha.startsWith('\t')) && !nome.isEmpty()) {
            p.cabecalhos[nome] += ' ' + linha.trimmed();
            continue;
        }
        const qsizetype dp = linha.indexOf(':');
        if (dp <= 0) continue;
        nome = linha.left(dp).trimmed().toLower();
        p.cabecalhos[nome] = linha.mid(dp + 1).trimmed();
    }
    return p;
}

// A parameter of a header ("boundary", "name", "filename").
QByteArray parametroVis(const QByteArray& cabecalho, const char* nome)
{
    // The value runs to the next quote or semicolon: charset="utf-8"; format=flowed gives utf-8.
    // The optional star also accepts filename*=.
    const QRegularExpression re(QStringLiteral("%1\\*?=\\s*\"?([^\";]*)\"?").arg(QLatin1String(nome)),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromLatin1(cabecalho));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// Gives the part's raw bytes, not yet text; encodings other than base64 and quoted-printable
// return the body as it stands.
QByteArray decodificaVis(const ParteMimeVis& p)
{
    const QByteArray cte = p.cabecalhos.value("content-transfer-encoding").toLower();
    if (cte == "base64") return QByteArray::fromBase64(p.corpo);
    if (cte == "quoted-printable") {
        QByteArray s = p.corpo;
        // Soft line breaks go first, so an escape or word split across lines is whole again before
        // the scan.
        s.replace("=\n", "");
        QByteArray out;
        for (qsizetype i = 0; i < s.size(); ++i) {
            // "=C3=A9" becomes the two bytes C3 A9; an equals sign not followed by two hex digits
            // is kept literally.
            if (s[i] == '=' && i + 2 < s.size()) {
                bool ok = false;
                const int v = s.mid(i + 1, 2).toInt(&ok, 16);
                if (ok) {
                    out += char(v);
                    i += 2;
                    continue;
                }
            }
            out += s[i];
        }
        return out;
    }
    return p.corpo;
}

// Undoes the transfer encoding before the charset, since the charset applies to the decoded bytes.
// No charset is read as UTF-8, and one Qt doesn't know as Latin-1, so some text still comes out.
QString textoVis(const ParteMimeVis& p)
{
    const QByteArray charset = parametroVis(p.cabecalhos.value("content-type"), "charset");
    QStringDecoder dec(charset.isEmpty() ? QByteArray("UTF-8").constData() : charset.constData());
    if (!dec.isValid()) dec = QStringDecoder(QStringDecoder::Latin1);
    return dec.decode(decodificaVis(p));
}

// RFC 2047 words of a header (=?charset?B|Q?text?=).
QString cabecalhoLegivelVis(const QByteArray& valor)
{
    static const QRegularExpression re(QStringLiteral("=\\?([^?]+)\\?([bBqQ])\\?([^?]*)\\?="));
    const QString v = QString::fromLatin1(valor);
    QString out;
    qsizetype pos = 0;
    for (auto it = re.globalMatch(v); it.hasNext();) {
        const auto m = it.next();
        const QString entre = v.mid(pos, m.capturedStart() - pos);
        // Blanks between two encoded words are only separators and are dropped:
        // "=?UTF-8?Q?Ol=C3=A1?= =?UTF-8?Q?_mundo?=" gives "Olá mundo", its space coming from the
        // underscore. Text before the first word is kept as it is.
        if (!entre.trimmed().isEmpty() || pos == 0) out += entre;
        QByteArray bytes = m.captured(3).toLatin1();
        if (m.captured(2).toUpper() == QLatin1String("B")) bytes = QByteArray::fromBase64(bytes);
        else {
            // Underscores must turn into spaces before the escapes are decoded, or an underscore
            // written as =5F would be lost too.
            bytes.replace('_', ' ');
            ParteMimeVis p;
            p.cabecalhos["content-transfer-encoding"] = "quoted-printable";
            p.corpo = bytes;
            bytes = decodificaVis(p);
        }
        QStringDecoder dec(m.captured(1).toLatin1().constData());
        out += dec.isValid() ? dec.decode(bytes) : QString::fromLatin1(bytes);
        pos = m.capturedEnd();
    }
    return out + v.mid(pos);
}

// Adds to texto and anexos across the whole recursion: the first text part that yields something
// wins, and a part with a file name counts as an attachment even when it is text.
void percorreVis(const ParteMimeVis& p, QString& texto, QStringList& anexos)
{
    const QByteArray tipo = p.cabecalhos.value("content-type", "text/plain").toLower();
    const QByteArray disp = p.cabecalhos.value("content-disposition");
    QByteArray nome = parametroVis(disp, "filename");
    if (nome.isEmpty()) nome = parametroVis(p.cabecalhos.value("content-type"), "name");
    if (tipo.startsWith("multipart/")) {
        // The boundary is read from the untouched header, not from the lower-cased tipo, because
        // boundaries are case-sensitive.
        const QByteArray limite = "--" + parametroVis(p.cabecalhos.value("content-type"), "boundary");
        QByteArray corpo = p.corpo;
        corpo.replace("\r\n", "\n");
        const QByteArrayList pedacos = corpo.split('\n');
        QByteArray atual;
        bool dentro = false;
        for (const QByteArray& linha : pedacos) {
            if (linha.startsWith(limite)) {
                if (dentro) percorreVis(separaParteVis(atual), texto, anexos);
                atual.clear();
                // The closing delimiter ends in two more dashes and switches collecting off, so
                // what follows the last part is ignored, as is the text before the first
                // delimiter.
                dentro = !linha.startsWith(limite + "--");
                continue;
            }
            if (dentro) atual += linha + '\n';
        }
        return;
    }
    if (!nome.isEmpty() || disp.toLower().startsWith("attachment")) {
        anexos << cabecalhoLegivelVis(nome.isEmpty() ? QByteArray("(sem nome)") : nome);
        return;
    }
    if (tipo.startsWith("text/plain") && texto.isEmpty()) texto = textoVis(p);
    else if (tipo.startsWith("text/html") && texto.isEmpty())
        texto = textoVis(p).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

} // namespace

// Position i here, in extensoes() and in exibe is the same kind; the settings loops and the fixed
// indexes of the listing condition depend on that order.
const std::array<const char*, 5>& TiposVisualizadorGed::chaves()
{
    static const std::array<const char*, 5> c{"PDF", "DOC", "DOCX", "MSG", "IMG"};
    return c;
}

const std::array<const char*, 5>& TiposVisualizadorGed::extensoes()
{
    static const std::array<const char*, 5> e{".PDF", ".DOC", ".DOCX", ".MSG", ".PNG"};
    return e;
}

bool TiposVisualizadorGed::algum() const
{
    for (bool b : exibe)
        if (b) return true;
    return false;
}

TiposVisualizadorGed LeTiposVisualizadorGed()
{
    TiposVisualizadorGed t;
    for (std::size_t i = 0; i < 5; ++i) {
        const QString v = core::LeConfigLocal(kSecaoVisualizadorGed, QString::fromLatin1(TiposVisualizadorGed::chaves()[i]));
        // A missing or empty setting keeps the default (PDF alone shown); a present one shows the
        // kind only when it is -1.
        if (!v.isEmpty()) t.exibe[i] = v.trimmed() == QLatin1String("-1");
    }
    return t;
}

void GravaTiposVisualizadorGed(const TiposVisualizadorGed& t)
{
    for (std::size_t i = 0; i < 5; ++i)
        core::GravaConfigLocal(kSecaoVisualizadorGed, QString::fromLatin1(TiposVisualizadorGed::chaves()[i]),
                               t.exibe[i] ? QStringLiteral("-1") : QStringLiteral("0"));
}

db::SqlCondition CondicaoTiposVisualizadorGed(const TiposVisualizadorGed& t)
{
    QList<db::SqlCondition> partes;
    auto termina = [&partes](const char* ext) {
        // With no wildcard after the extension, "%.DOC" doesn't match "A.DOCX", which keeps the
        // two Word kinds separate. The patterns are upper case to match UPPER().
        partes << db::SqlCondition(QStringLiteral("UPPER(G.Arq_nick) LIKE ?"), {QStringLiteral("%") + QLatin1String(ext)});
    };
    if (t.exibe[0]) termina(".PDF");
    if (t.exibe[1]) termina(".DOC");
    if (t.exibe[2]) termina(".DOCX");
    if (t.exibe[3]) {
        termina(".MSG");
        termina(".EML");
    }
    if (t.exibe[4])
        for (const char* e : {".PNG", ".BMP", ".JPG", ".JPEG"}) termina(e);
    return db::SqlCondition::anyOf(partes);
}

QStringList CodigosVisualizadorGed(const QString& codigos, bool pastas)
{
    if (!pastas) return {QString(codigos).remove(QLatin1Char('\'')).trimmed()};
    QStringList l;
    for (const QString& c : codigos.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString t = c.trimmed();
        // A lone quote both starts and ends the text, hence the length test before stripping.
        // Doubled quotes inside then become one: 'O''B' gives O'B.
        if (t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\'')) && t.size() >= 2) t = t.mid(1, t.size() - 2);
        t.replace(QStringLiteral("''"), QStringLiteral("'"));
        if (!t.isEmpty()) l << t;
    }
    return l;
}

qint64 TamanhoArquivoGuardadoGed(const QString& caminho)
{
    if (caminho.isEmpty() || !QFileInfo::exists(caminho)) return 0;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return f.size();
}

// Compares each row only with the one before, so rows of one folder and group must arrive
// together; a folder that returns later gets a second node.
ArvoreVisualizadorGed MontaArvoreVisualizadorGed(const QList<LinhaVisualizadorGed>& linhas, bool pastas,
                                               const QString& tabela, const TamanhoGed& tamanho)
{
    ArvoreVisualizadorGed a;
    int pasta = -1, grupo = -1;
    QString pastaAnt, grupoAnt, nickAnt;
    bool primeira = true;
    for (const LinhaVisualizadorGed& l : linhas) {
        bool novaPasta = false;
        // The first row needs its own test: pastaAnt starts empty and would equal an empty folder
        // code.
        if (pastas && (primeira || db::fold(l.codigoOr) != pastaAnt)) {
            a.nos << NoVisualizadorGed{NivelNoGed::Pasta, l.codigoOr, -1, -1};
            pasta = int(a.nos.size()) - 1;
            pastaAnt = db::fold(l.codigoOr);
            novaPasta = true;
        }
        QString textoGrupo = tabela;
        if (pastas)
            textoGrupo = l.tipo == QLatin1String("Pasta")
                             ? QStringLiteral("Pasta")
                             : QStringLiteral("Mov : ") + l.movDesc + QStringLiteral(" - ") + l.dataMov.toString(QStringLiteral("dd/MM/yyyy"));
        // A new folder forces a new group even under the same text, since "Pasta" recurs in folder
        // after folder. Clearing nickAnt lets a file already listed in the previous group appear
        // here again.
        if (primeira || novaPasta || textoGrupo != grupoAnt) {
            a.nos << NoVisualizadorGed{NivelNoGed::Grupo, textoGrupo, pastas ? pasta : -1, -1};
            grupo = int(a.nos.size()) - 1;
            grupoAnt = textoGrupo;
            nickAnt.clear();
        } else if (!l.arqNick.isEmpty() && l.arqNick == nickAnt) {
            continue;
        }
        primeira = false;
        nickAnt = l.arqNick;
        EntradaVisualizadorGed e;
        e.nomeArq = l.nomeArq;
        e.nome = l.nome;
        e.arqNick = l.arqNick;
        const QFileInfo fi(l.link.isEmpty() ? l.arqNick : l.link);
        // Only the suffix changes case: "X/Nota.PDF" becomes "X/Nota.pdf".
        e.link = l.link.isEmpty() || fi.suffix().isEmpty() ? l.link : l.link.left(l.link.size() - fi.suffix().size()) + fi.suffix().toLower();
        e.idDoc = l.idDoc;
        e.responsavel = (l.responsavelNome.isEmpty() ? l.responsavel : l.responsavelNome).toUpper();
        e.dataGed = l.dataGed;
        e.arqVersao = l.arqVersao;
        e.codigoOr = l.codigoOr;
        try {
            e.tamanho = tamanho ? tamanho(l) : 0;
        } catch (const std::exception&) {
            e.tamanho = 0;
        }
        // The entry goes in before its node, whose index is taken from the new list size.
        a.entradas << e;
        a.nos << NoVisualizadorGed{NivelNoGed::Documento, l.nomeArq + QStringLiteral(" (") + fi.suffix().toUpper() + QLatin1Char(')'),
                                   grupo, int(a.entradas.size()) - 1};
    }
    return a;
}

// Passes over folder and group nodes. With folder 0, group 1, document 2, group 3, document 4,
// forward from 2 gives 4 and backward gives -1; starting on folder 0, forward gives 2.
int ProximoDocumentoGed(const ArvoreVisualizadorGed& a, int no, bool frente)
{
    if (no < 0 || no >= a.nos.size()) return -1;
    for (int i = frente ? no + 1 : no - 1; i >= 0 && i < a.nos.size(); i += frente ? 1 : -1)
        if (a.nos[i].nivel == NivelNoGed::Documento) return i;
    return -1;
}

// Extensions "doc" and "msg" fall through to Outro, although AceitaEmailGed takes them; the two
// lists are independent.
ExibicaoGed ExibicaoPorExtensaoGed(const QString& arquivo)
{
    const QString e = QFileInfo(arquivo).suffix().toLower();
    if (e == QLatin1String("pdf")) return ExibicaoGed::Pdf;
    if (e == QLatin1String("png") || e == QLatin1String("bmp") || e == QLatin1String("jpg") || e == QLatin1String("jpeg"))
        return ExibicaoGed::Imagem;
    if (e == QLatin1String("eml")) return ExibicaoGed::Mensagem;
    if (e == QLatin1String("txt") || e == QLatin1String("csv") || e == QLatin1String("xml") || e == QLatin1String("log"))
        return ExibicaoGed::Texto;
    if (e == QLatin1String("docx")) return ExibicaoGed::Word;
    return ExibicaoGed::Outro;
}

bool AceitaEmailGed(const QString& arquivo)
{
    static const QStringList aceitas{QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("pdf"), QStringLiteral("png"),
                                     QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("msg"),
                                     QStringLiteral("eml")};
    return aceitas.contains(QFileInfo(arquivo).suffix().toLower());
}

QString NomeCopiaVisualizacaoGed(int idDoc, int versao, const QString& link)
{
    QString nome = link;
    // Backslashes are converted first because QFileInfo splits on them only on Windows. Only the
    // last path part is kept, and dot names are replaced, so the result is a plain file name.
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    nome = QFileInfo(nome).fileName();
    if (nome.isEmpty() || nome == QLatin1String("..") || nome == QLatin1String(".")) nome = QStringLiteral("documento");
    // The name is filled in last, so a "%1" inside it is not taken for a placeholder. Document 12,
    // version 3, "ged\Nota.pdf" gives "12_v3_Nota.pdf".
    return QStringLiteral("%1_v%2_%3").arg(idDoc).arg(versao).arg(nome);
}

QString TextoMensagemGed(const QByteArray& mensagem)
{
    const ParteMimeVis p = separaParteVis(mensagem);
    QString out;
    const std::pair<const char*, const char*> cab[] = {
        {"from", "De"}, {"to", "Para"}, {"cc", "Cc"}, {"date", "Data"}, {"subject", "Assunto"}};
    for (const auto& [nome, rotulo] : cab)
        if (p.cabecalhos.contains(nome))
            out += QString::fromLatin1(rotulo) + QStringLiteral(": ") + cabecalhoLegivelVis(p.cabecalhos.value(nome)) + QLatin1Char('\n');
    QString texto;
    QStringList anexos;
    // Must run before the attachment line is built, as it fills both the text and the names.
    percorreVis(p, texto, anexos);
    if (!anexos.isEmpty()) out += QStringLiteral("Anexos: ") + anexos.join(QStringLiteral("; ")) + QLatin1Char('\n');
    return out + QLatin1Char('\n') + texto;
}

QString AssuntoEmailGed(const QString& nomeArq)
{
    QString n = nomeArq;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString nome = QFileInfo(n).fileName();
    // A path ending in a separator has no file name, so the given text is returned unchanged.
    return nome.isEmpty() ? nomeArq : nome;
}

} // namespace lavrix::documents
