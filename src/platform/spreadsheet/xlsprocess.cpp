/*
 * Runs the .xls reading in a child process and turns what the child prints back into cells or
 * sheet names. The readers resolve the helper's path and go through one launcher, which starts the
 * child under resource limits, waits for it and hands back its raw output and exit status.
 * Encoders and decoders are the two ends of one line format, used by helper and program, so they
 * must change together. A failed run or a malformed answer reaches the caller as a ReadError that
 * names the file.
 */
#include "platform/spreadsheet/xlsprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cmath>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define LAVRIX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LAVRIX_ASAN 1
#endif
#endif

namespace lavrix::spreadsheet {

namespace {

// Shared by the whole process without a lock, so the folder is to be set before reading starts.
// Empty means not set.
QString& pastaAjudante()
{
    static QString pasta;
    return pasta;
}

const QByteArray kCabecalho = QByteArrayLiteral("LAVRIXSHEET 1");

[[noreturn]] void ilegivel(const QString& path)
{
    throw ReadError(QStringLiteral("Arquivo ilegível: %1").arg(QDir::toNativeSeparators(path)).toStdString());
}

[[noreturn]] void malformada() { throw ReadError("Planilha ilegível: resposta do leitor de .xls malformada."); }

// Accepts 0 to limite - 1: against kMaxColumns, 16383 passes and 16384 is refused. Empty text,
// stray characters and overflow leave ok false.
int indice(const QByteArray& texto, int limite)
{
    bool ok = false;
    const int v = texto.toInt(&ok);
    if (!ok || v < 0 || v >= limite) malformada();
    return v;
}

} // namespace

void setHelperFolder(const QString& folder) { pastaAjudante() = folder; }

QString helperPath()
{
    const QString pasta = pastaAjudante().isEmpty() ? QCoreApplication::applicationDirPath() : pastaAjudante();
    return QDir(pasta).filePath(QLatin1String(kXlsHelperName));
}

Sheet readXls(const QString& path, int index) { return readXlsThrough(helperPath(), path, index, {}); }

QStringList readXlsSheetNames(const QString& path) { return readXlsSheetNamesThrough(helperPath(), path); }

namespace {

// Runs the helper with its arguments under the limits; its standard output
// when it ends well, its exit status in status.
QByteArray rodaAjudante(const QString& helper, const QStringList& arguments, const QString& path,
                        const HelperLimits& limits, int& status)
{
    // Tested before the start so that a missing helper is reported by its own path; the failures
    // further down blame the spreadsheet.
    if (!QFileInfo(helper).isExecutable())
        throw ReadError(QStringLiteral("O leitor de planilhas .xls (%1) não foi encontrado.").arg(helper).toStdString());
    QProcess p;
    p.setProgram(helper);
    p.setArguments(arguments);
    p.setStandardInputFile(QProcess::nullDevice());
    // Captured by value, so the child reads plain numbers and allocates nothing before exec.
    const HelperLimits l = limits;
    // Between fork and exec: only setrlimit, which is safe there.
    p.setChildProcessModifier([l] {
        // Soft and hard limit get the same value, so the helper cannot lift the soft one again.
        const auto limita = [](int recurso, rlim_t valor) {
            const rlimit r{valor, valor};
            setrlimit(recurso, &r);
        };
        limita(RLIMIT_CPU, rlim_t(l.cpuSeconds));
        limita(RLIMIT_CORE, 0);
        // No regular file may grow by a single byte; the standard output is a pipe, which this
        // limit does not touch.
        limita(RLIMIT_FSIZE, 0);
#if !defined(LAVRIX_ASAN)
        // The address sanitizer reserves far more address space than it uses.
        limita(RLIMIT_AS, rlim_t(l.memoryBytes));
#endif
    });
    p.start();
    if (!p.waitForStarted(l.timeoutMs)) ilegivel(path);
    // Waiting also drains the pipe into QProcess's buffer, so a large sheet cannot block the
    // helper on a full pipe. Start and finish each get the full timeout.
    if (!p.waitForFinished(l.timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        ilegivel(path);
    }
    // A fault or an exceeded CPU limit ends the helper by a signal, which shows here and not in
    // the exit code.
    if (p.exitStatus() != QProcess::NormalExit) ilegivel(path);
    status = p.exitCode();
    return p.readAllStandardOutput();
}

} // namespace

Sheet readXlsThrough(const QString& helper, const QString& path, const HelperLimits& limits)
{
    return readXlsThrough(helper, path, 0, limits);
}

Sheet readXlsThrough(const QString& helper, const QString& path, int index, const HelperLimits& limits)
{
    if (index < 0) noSuchSheet(path, index);
    int status = 0;
    const QStringList argumentos =
        index == 0 ? QStringList{path} : QStringList{QStringLiteral("--sheet"), QString::number(index), path};
    const QByteArray saida = rodaAjudante(helper, argumentos, path, limits, status);
    // Status 3 for index 2 becomes the missing-sheet error; for index 0 it falls through to the
    // unreadable-file error.
    if (status == kXlsHelperNoSuchSheet && index > 0) noSuchSheet(path, index);
    if (status != 0) ilegivel(path);
    try {
        return decodeSheet(saida);
    } catch (const ReadError&) {
        // The decoder does not know the path, so its message is replaced by one that names the
        // file.
        ilegivel(path);
    }
}

QStringList readXlsSheetNamesThrough(const QString& helper, const QString& path, const HelperLimits& limits)
{
    int status = 0;
    const QByteArray saida = rodaAjudante(helper, {QStringLiteral("--names"), path}, path, limits, status);
    if (status != 0) ilegivel(path);
    try {
        return decodeSheetNames(saida);
    } catch (const ReadError&) {
        ilegivel(path);
    }
}

QByteArray encodeSheet(const Sheet& sheet)
{
    QByteArray r = kCabecalho + '\n';
    int n = 0;
    // The hash gives the cells in no fixed order; decodeSheet places them by the row and column on
    // each line.
    sheet.forEachCell([&](int row, int col, const Cell& c) {
        QByteArray valor;
        switch (c.type) {
        // 17 significant digits restore a double exactly: 0.1 goes out as 0.10000000000000001 and
        // comes back as the same value.
        case Cell::Type::Number: valor = "N " + QByteArray::number(c.number, 'g', 17); break;
        // Base64 has no space or newline, so the text cannot upset the splitting into lines and
        // fields.
        case Cell::Type::Text: valor = "T " + c.text.toUtf8().toBase64(); break;
        case Cell::Type::Date: valor = "D " + c.date.toString(Qt::ISODate).toLatin1(); break;
        // Leaves the lambda for this cell only, before it is written or counted.
        case Cell::Type::Empty: return;
        }
        r += QByteArray::number(row) + ' ' + QByteArray::number(col) + ' ' + valor + '\n';
        ++n;
    });
    r += "END " + QByteArray::number(n) + '\n';
    return r;
}

Sheet decodeSheet(const QByteArray& data)
{
    QList<QByteArray> linhas = data.split('\n');
    // The final newline leaves one empty piece; nothing may follow the end line.
    if (linhas.size() < 3 || !linhas.last().isEmpty() || linhas.first() != kCabecalho) malformada();
    linhas.removeLast();
    const QList<QByteArray> fim = linhas.last().split(' ');
    if (fim.size() != 2 || fim.at(0) != "END") malformada();
    // Header and end line are taken off: with one cell, 3 lines remain and celulas is 1.
    const qsizetype celulas = linhas.size() - 2;
    bool ok = false;
    // A count that differs means cut or extra output. ok matters because a failed conversion
    // returns 0, which would match a sheet without cells.
    if (fim.at(1).toLongLong(&ok) != celulas || !ok) malformada();
    Sheet sheet;
    for (qsizetype i = 1; i <= celulas; ++i) {
        const QList<QByteArray> partes = linhas.at(i).split(' ');
        if (partes.size() != 4 || partes.at(2).size() != 1) malformada();
        const int linha = indice(partes.at(0), kMaxRows);
        const int coluna = indice(partes.at(1), kMaxColumns);
        const QByteArray& valor = partes.at(3);
        Cell c;
        switch (partes.at(2).at(0)) {
        case 'N': {
            const double v = valor.toDouble(&ok);
            if (!ok || !std::isfinite(v)) malformada();
            c = numberCell(v);
            break;
        }
        case 'T': {
            const auto texto = QByteArray::fromBase64Encoding(valor, QByteArray::AbortOnBase64DecodingErrors);
            if (!texto) malformada();
            c = textCell(QString::fromUtf8(*texto));
            break;
        }
        case 'D': c = dateCell(QDate::fromString(QString::fromLatin1(valor), Qt::ISODate)); break;
        default: malformada();
        }
        // Catches a bad date too: fromString gives an invalid QDate, and dateCell turns that into
        // an empty cell.
        if (c.type == Cell::Type::Empty) malformada();
        sheet.set(linha, coluna, c);
    }
    return sheet;
}

} // namespace lavrix::spreadsheet

namespace lavrix::spreadsheet {

namespace {

// Differs from the sheet header, so cell output can never be decoded as names.
const QByteArray kCabecalhoNomes = QByteArrayLiteral("LAVRIXSHEET NAMES 1");

} // namespace

QByteArray encodeSheetNames(const QStringList& names)
{
    QByteArray r = kCabecalhoNomes + '\n';
    // The order of the lines is the order of the sheets; an empty name still takes a line and is
    // counted.
    for (const QString& n : names) r += n.toUtf8().toBase64() + '\n';
    r += "END " + QByteArray::number(names.size()) + '\n';
    return r;
}

QStringList decodeSheetNames(const QByteArray& data)
{
    QList<QByteArray> linhas = data.split('\n');
    if (linhas.size() < 3 || !linhas.last().isEmpty() || linhas.first() != kCabecalhoNomes) malformada();
    linhas.removeLast();
    const QList<QByteArray> fim = linhas.last().split(' ');
    const qsizetype quantos = linhas.size() - 2;
    bool ok = false;
    if (fim.size() != 2 || fim.at(0) != "END" || fim.at(1).toLongLong(&ok) != quantos || !ok) malformada();
    QStringList nomes;
    for (qsizetype i = 1; i <= quantos; ++i) {
        const auto nome = QByteArray::fromBase64Encoding(linhas.at(i), QByteArray::AbortOnBase64DecodingErrors);
        if (!nome) malformada();
        nomes.append(QString::fromUtf8(*nome));
    }
    return nomes;
}

} // namespace lavrix::spreadsheet
