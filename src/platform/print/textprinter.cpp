/*
 * Encodes lines of text for a printer and delivers them as one job, written to a file or piped to
 * lp. job builds the bytes through encodeForPrinter, and print sends them. In both isReady and
 * print a file target wins over the queue. print does not call isReady, so a caller who wants the
 * early answer asks for it first.
 */
#include "platform/print/textprinter.h"
#include "platform/print/printcommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lavrix::print {

namespace {

// Code page 850, characters 0x80 to 0xFF.
constexpr char16_t kCp850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC,
    0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8,
    0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE,
    0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C,
    0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF,
    0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2,
    0x25A0, 0x00A0};

QByteArray encodeCp850(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out.append(char(u));
            continue;
        }
        char b = '?';
        // The table's index plus 0x80 is the byte: 0x00E9 stands at index 2 and goes out as 0x82.
        for (int i = 0; i < 128; ++i)
            if (kCp850[i] == u) {
                b = char(0x80 + i);
                break;
            }
        out.append(b);
    }
    return out;
}

} // namespace

QByteArray encodeForPrinter(const QString& text, const QString& codePage)
{
    // Case, outer spaces and hyphens do not matter: " utf-8 " is compared as "UTF8". An empty name
    // means code page 850.
    const QString page = codePage.trimmed().toUpper().remove(QLatin1Char('-'));
    if (page.isEmpty() || page == QLatin1String("CP850") || page == QLatin1String("IBM850") || page == QLatin1String("850"))
        return encodeCp850(text);
    if (page == QLatin1String("UTF8")) return text.toUtf8();
    // Any other name, known or not, ends up here as ISO-8859-1, whose bytes equal the first 256
    // Unicode values.
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) out.append(c.unicode() < 0x100 ? char(c.unicode()) : '?');
    return out;
}

bool TextPrinter::isReady(QString* why) const
{
    auto recusa = [why](const QString& motivo) {
        if (why) *why = motivo;
        return false;
    };
    if (!m_target.file.isEmpty()) {
        const QFileInfo f(m_target.file);
        // A relative name is resolved against the current folder. The file itself need not exist,
        // since print creates it.
        if (!f.absoluteDir().exists()) return recusa(QStringLiteral("A pasta de %1 não existe.").arg(m_target.file));
        return true;
    }
    if (m_target.queue.trimmed().isEmpty()) return recusa(QStringLiteral("Nenhuma fila de impressão configurada."));
    const detail::PrintCommandRun lpstat =
        detail::runPrintCommand(QStringLiteral("lpstat"), {QStringLiteral("-a"), m_target.queue.trimmed()});
    if (!lpstat.started) return recusa(QStringLiteral("O programa lpstat não pôde ser executado."));
    if (!lpstat.finished) return recusa(QStringLiteral("A fila de impressão não respondeu."));
    // lpstat can end with code 0 for a queue that rejects jobs, so its text is searched as well.
    if (!lpstat.succeeded || QString::fromLocal8Bit(lpstat.output).contains(QLatin1String("not accepting")))
        return recusa(QStringLiteral("A fila %1 não está aceitando impressões.").arg(m_target.queue.trimmed()));
    return true;
}

// The last line is ended too, so the next job starts at the left edge of a new line; without lines
// the job is empty.
QByteArray TextPrinter::job() const
{
    QByteArray out;
    for (const QString& l : m_lines) {
        out += encodeForPrinter(l, m_target.codePage);
        out += "\r\n";
    }
    return out;
}

bool TextPrinter::print(QString* error) const
{
    auto falha = [error](const QString& motivo) {
        if (error) *error = motivo;
        return false;
    };
    const QByteArray dados = job();
    if (!m_target.file.isEmpty()) {
        QFile f(m_target.file);
        // Truncating replaces an earlier job in the file instead of adding to it.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return falha(f.errorString());
        if (f.write(dados) != dados.size()) return falha(f.errorString());
        f.close();
        // QFile buffers its writes, so a full disk may show up only when close flushes them; the
        // error is therefore read after it.
        return f.error() == QFileDevice::NoError || falha(f.errorString());
    }
    // "raw" makes CUPS pass the bytes on unfiltered, which keeps the encoding chosen above. No
    // file is named, so lp reads the job from its standard input.
    const detail::PrintCommandRun lp = detail::runPrintCommand(
        QStringLiteral("lp"), {QStringLiteral("-d"), m_target.queue.trimmed(), QStringLiteral("-o"), QStringLiteral("raw")},
        &dados);
    if (!lp.started) return falha(QStringLiteral("O programa lp não pôde ser executado."));
    if (!lp.finished) return falha(QStringLiteral("A fila de impressão não respondeu."));
    if (!lp.succeeded) return falha(QString::fromLocal8Bit(lp.errors).trimmed());
    return true;
}

} // namespace lavrix::print
