/*
 * Reads a worksheet of an .xls or .xlsx workbook into a sparse grid of typed cells, and lists the
 * sheets' names. readSheet() chooses the reader by the file's extension. For xlsx, the workbook
 * part leads through its relations to the sheet's part; shared texts and date styles are loaded
 * before the cells, which refer to them by index. For xls, FreeXL delivers the cells one by one.
 * Both ways build cells with numberCell(), dateCell() and textCell(), store them with Sheet::set()
 * and report trouble by throwing ReadError.
 */
#include "platform/spreadsheet/spreadsheetreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <freexl.h>
#include <unzip.h>

namespace lavrix::spreadsheet {

// A position outside the sheet or never set gives one shared empty cell, so callers need no range
// test. A reference to a stored cell should not be kept across a later set().
const Cell& Sheet::cell(int row, int col) const
{
    static const Cell empty;
    if (row < 0 || row >= m_rows || col < 0 || col >= m_columns) return empty;
    // Row and column form one key: with 16,384 columns, row 2 and column 5 give 2 * 16384 + 5 =
    // 32773. The cast comes first because the largest row times the columns does not fit in 32
    // bits.
    const auto i = m_cells.constFind(qint64(row) * kMaxColumns + col);
    return i == m_cells.cend() ? empty : i.value();
}

void Sheet::set(int row, int col, const Cell& c)
{
    // A position outside the limits is dropped without an error; the readers refuse such cells
    // before they come here.
    if (row < 0 || col < 0 || row >= kMaxRows || col >= kMaxColumns) return;
    m_rows = qMax(m_rows, row + 1);
    m_columns = qMax(m_columns, col + 1);
    m_cells.insert(qint64(row) * kMaxColumns + col, c);
}

// Gives an invalid date for a serial that is not finite, lies below 1 or falls after 31 December
// 9999 (2958465). readXlsx() relies on this to choose between a date and a number.
QDate dateFromSerial(double serial)
{
    // Day 60 is the 29th of February 1900 that never was; days after it are
    // one too many, which the epoch of 30 December 1899 absorbs.
    if (!std::isfinite(serial) || serial < 1 || serial >= 2958466) return {};
    // The fraction is the time of day and is dropped. Serial 59 gives 28 February 1900 and 61
    // gives 1 March; 60 itself falls on 28 February as well.
    const qint64 dias = qint64(std::floor(serial));
    if (dias < 60) return QDate(1899, 12, 31).addDays(dias);
    return QDate(1899, 12, 30).addDays(dias);
}

namespace {

QString numeroComoTexto(double v)
{
    // Below 1e15 a whole number converts exactly to an integer. Others get at most 15 significant
    // digits, which hides binary residue: 0.1 + 0.2 reads 0.3.
    if (std::floor(v) == v && std::fabs(v) < 1e15) return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

} // namespace

Cell numberCell(double v)
{
    Cell c;
    c.type = Cell::Type::Number;
    c.number = v;
    c.text = numeroComoTexto(v);
    return c;
}

Cell dateCell(const QDate& d)
{
    Cell c;
    // An invalid date gives a default cell, as an empty text does in textCell(); the readers store
    // only cells whose type is not Empty.
    if (!d.isValid()) return c;
    c.type = Cell::Type::Date;
    c.date = d;
    c.text = d.toString(QStringLiteral("dd/MM/yyyy"));
    return c;
}

Cell textCell(const QString& t)
{
    Cell c;
    if (t.isEmpty()) return c;
    c.type = Cell::Type::Text;
    c.text = t;
    return c;
}

namespace {

// ---- xlsx ----------------------------------------------------------------

// The zip package; closed on every path.
struct Pacote {
    unzFile zip = nullptr;
    ~Pacote()
    {
        if (zip) unzClose(zip);
    }
};

// Unpacks a whole part into memory. A missing part throws when it is required and otherwise gives
// empty bytes, which the parsers of styles and shared texts take as an empty table. A part that
// exists but cannot be read throws in both cases.
QByteArray leEntrada(unzFile zip, const QString& nome, bool obrigatoria)
{
    // 2: names compared without regard to case.
    if (unzLocateFile(zip, nome.toUtf8().constData(), 2) != UNZ_OK) {
        if (obrigatoria) throw ReadError("missing part " + nome.toStdString());
        return {};
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK) throw ReadError("cannot read part " + nome.toStdString());
    QByteArray dados;
    char bloco[65536];
    int lidos = 0;
    while ((lidos = unzReadCurrentFile(zip, bloco, sizeof bloco)) > 0) dados.append(bloco, lidos);
    // The entry is closed before the result is tested, so that a read error, which shows as a
    // negative count, does not leave it open.
    unzCloseCurrentFile(zip);
    if (lidos < 0) throw ReadError("cannot read part " + nome.toStdString());
    return dados;
}

// To be called after a parse loop: the XML reader also reports its end on an error, so without
// this test a part cut short would pass for a complete one.
void verificaXml(const QXmlStreamReader& x, const char* parte)
{
    if (x.hasError()) throw ReadError(std::string("malformed ") + parte + ": " + x.errorString().toStdString());
}

// Built-in number formats that show dates (ECMA-376, 18.8.30).
bool formatoInternoData(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// A custom format shows a date when, outside quoted texts and bracketed
// parts, it holds a day, month or year code.
bool formatoPersonalizadoData(const QString& codigo)
{
    // "dd/MM/yyyy" is a date at its first letter. "[Red]0.00" is not, because its d stands in
    // brackets, and neither is a format whose only such letters are quoted.
    bool aspas = false;
    int colchete = 0;
    for (int i = 0; i < codigo.size(); ++i) {
        const QChar c = codigo.at(i);
        // A backslash makes the next character literal, so both are passed over: the d in "0\d" is
        // no day code.
        if (c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('"')) aspas = !aspas;
        else if (aspas) continue;
        else if (c == QLatin1Char('[')) ++colchete;
        else if (c == QLatin1Char(']')) colchete = qMax(0, colchete - 1);
        else if (colchete == 0) {
            // The m of minutes passes too. Under "h:mm" a value of 0.5 still stays a number,
            // because dateFromSerial() refuses serials below 1.
            const QChar l = c.toLower();
            if (l == QLatin1Char('d') || l == QLatin1Char('y') || l == QLatin1Char('m')) return true;
        }
    }
    return false;
}

// Collects the positions in cellXfs whose number format shows a date; a cell's s attribute is such
// a position. Without a styles part the set is empty and numbers stay numbers.
QSet<int> estilosDeData(const QByteArray& xml)
{
    QSet<int> datas;
    if (xml.isEmpty()) return datas;
    // The custom formats stand before cellXfs in the part, so their codes are known by the time
    // the xf elements refer to them.
    QHash<int, QString> personalizados;
    QXmlStreamReader x(xml);
    // The part also has xf elements in cellStyleXfs; counting those would shift the positions that
    // cells refer to.
    bool emCellXfs = false;
    int indice = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const auto nome = x.name();
            if (nome == QLatin1String("numFmt")) {
                personalizados.insert(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                                      x.attributes().value(QLatin1String("formatCode")).toString());
            } else if (nome == QLatin1String("cellXfs")) {
                emCellXfs = true;
            } else if (emCellXfs && nome == QLatin1String("xf")) {
                const int id = x.attributes().value(QLatin1String("numFmtId")).toInt();
                const bool data = personalizados.contains(id) ? formatoPersonalizadoData(personalizados.value(id))
                                                              : formatoInternoData(id);
                if (data) datas.insert(indice);
                ++indice;
                x.skipCurrentElement();
            }
        } else if (x.isEndElement() && x.name() == QLatin1String("cellXfs")) {
            emCellXfs = false;
        }
    }
    verificaXml(x, "styles");
    return datas;
}

// Returns the shared texts in file order, since cells name them by index. The formatted runs of
// one si are joined into a single text.
QStringList textosCompartilhados(const QByteArray& xml)
{
    QStringList textos;
    if (xml.isEmpty()) return textos;
    QXmlStreamReader x(xml);
    QString atual;
    bool emSi = false;
    // rPh holds the phonetic reading of a text; its t elements are left out, or the reading would
    // be mixed into the text.
    int fonetica = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("si")) {
                emSi = true;
                atual.clear();
            } else if (x.name() == QLatin1String("rPh")) {
                ++fonetica;
            } else if (emSi && fonetica == 0 && x.name() == QLatin1String("t")) {
                atual += x.readElementText();
            }
        } else if (x.isEndElement()) {
            if (x.name() == QLatin1String("si")) {
                // Added even when empty, because leaving one out would shift the index of every
                // text after it.
                textos.append(atual);
                emSi = false;
            } else if (x.name() == QLatin1String("rPh")) {
                --fonetica;
            }
        }
    }
    verificaXml(x, "shared strings");
    return textos;
}

// The workbook's sheets in order: each name with its relation id.
QList<QPair<QString, QString>> planilhasDoLivro(unzFile zip)
{
    QList<QPair<QString, QString>> planilhas;
    QXmlStreamReader x(leEntrada(zip, QStringLiteral("xl/workbook.xml"), true));
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("sheet")) {
            QString relacao;
            // Matched by local name, so the prefix of r:id does not matter; sheetId is a different
            // name and is not taken.
            for (const auto& a : x.attributes())
                if (a.name() == QLatin1String("id")) relacao = a.value().toString();
            planilhas.append({x.attributes().value(QLatin1String("name")).toString(), relacao});
        }
    }
    verificaXml(x, "workbook");
    return planilhas;
}

// The part of a sheet, through the workbook's relations.
QString parteDaPlanilha(unzFile zip, const QString& relacao)
{
    if (relacao.isEmpty()) throw ReadError("sheet without relation");
    QXmlStreamReader x(leEntrada(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), true));
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("Relationship") &&
            x.attributes().value(QLatin1String("Id")) == relacao) {
            // A target from the package root, "/xl/worksheets/sheet1.xml", only loses its slash; a
            // relative "worksheets/sheet1.xml" is taken from the xl folder.
            QString alvo = x.attributes().value(QLatin1String("Target")).toString();
            if (alvo.startsWith(QLatin1Char('/'))) return alvo.mid(1);
            return QStringLiteral("xl/") + alvo;
        }
    }
    // Comes before the final throw so that a broken relations part is reported as malformed, not
    // as a sheet that was not found.
    verificaXml(x, "workbook relations");
    throw ReadError("sheet not found");
}

[[noreturn]] void foraDosLimites()
{
    throw ReadError("A planilha ultrapassa o limite de 1.048.576 linhas por 16.384 colunas.");
}

[[noreturn]] void numeroInvalido()
{
    throw ReadError("Planilha danificada: número inválido numa célula.");
}

// A row number as the sheet writes it (from 1): its index from 0, refusing
// a number beyond the format's rows.
int indiceLinha(QStringView digitos)
{
    bool ok = false;
    // Read as 64 bits, so that a row number such as 4294967297 is reported as past the limit and
    // not as an invalid number.
    const qlonglong l = digitos.toLongLong(&ok);
    if (!ok || l < 1) throw ReadError("Planilha danificada: número de linha inválido.");
    if (l > kMaxRows) foraDosLimites();
    return int(l - 1);
}

// "BC12" → column 54, row 11 (from 0); false when it is no cell reference.
bool referencia(QStringView ref, int& linha, int& coluna)
{
    int i = 0;
    int c = 0;
    while (i < ref.size() && ((ref.at(i) >= QLatin1Char('A') && ref.at(i) <= QLatin1Char('Z')) ||
                              (ref.at(i) >= QLatin1Char('a') && ref.at(i) <= QLatin1Char('z')))) {
        // Three letters reach past the last column (XFD); a fourth is beyond it.
        if (i == 3) foraDosLimites();
        // Letters count as digits in base 26 with A as 1: "BC" gives 2 * 26 + 3 = 55, and one less
        // is the column from 0.
        c = c * 26 + (ref.at(i).toUpper().unicode() - 'A' + 1);
        ++i;
    }
    // No letters at all, or letters with nothing after them, is no cell reference.
    if (i == 0 || i == ref.size()) return false;
    // Three letters can still go too far: XFD is 24 * 676 + 6 * 26 + 4 = 16384, and XFE is one
    // more.
    if (c > kMaxColumns) foraDosLimites();
    for (int d = i; d < ref.size(); ++d)
        if (!ref.at(d).isDigit()) return false;
    linha = indiceLinha(ref.mid(i));
    coluna = c - 1;
    return true;
}

} // namespace

QStringList readXlsxSheetNames(const QString& path)
{
    Pacote pacote;
    pacote.zip = unzOpen64(QFile::encodeName(path).constData());
    if (!pacote.zip) throw ReadError("cannot open " + path.toStdString());
    QStringList nomes;
    for (const auto& p : planilhasDoLivro(pacote.zip)) nomes.append(p.first);
    return nomes;
}

Sheet readXlsx(const QString& path, int index)
{
    Pacote pacote;
    pacote.zip = unzOpen64(QFile::encodeName(path).constData());
    if (!pacote.zip) throw ReadError("cannot open " + path.toStdString());
    unzFile zip = pacote.zip;
    const auto planilhas = planilhasDoLivro(zip);
    if (planilhas.isEmpty()) throw ReadError("workbook without sheets");
    // Checked before the relations are read, since the list is indexed right after; noSuchSheet()
    // throws.
    if (index < 0 || index >= planilhas.size()) noSuchSheet(path, index);
    const QString parte = parteDaPlanilha(zip, planilhas.at(index).second);
    // Both parts are optional: a workbook with only numbers may have no shared texts, and one
    // without styles has no date formats.
    const QStringList compartilhados = textosCompartilhados(leEntrada(zip, QStringLiteral("xl/sharedStrings.xml"), false));
    const QSet<int> datas = estilosDeData(leEntrada(zip, QStringLiteral("xl/styles.xml"), false));
    const QByteArray xml = leEntrada(zip, parte, true);

    Sheet sheet;
    QXmlStreamReader x(xml);
    // Rows and cells may leave out their r attribute; these two counters then give the position.
    // Starting at -1 makes the first unnumbered row 0.
    int linhaAtual = -1;
    int colunaSeguinte = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("row")) {
            const auto r = x.attributes().value(QLatin1String("r"));
            linhaAtual = r.isEmpty() ? linhaAtual + 1 : indiceLinha(r);
            // indiceLinha() has checked a written number; this catches a row that was only counted
            // on from the one before.
            if (linhaAtual >= kMaxRows) foraDosLimites();
            colunaSeguinte = 0;
            continue;
        }
        if (x.name() != QLatin1String("c")) continue;
        const auto atributos = x.attributes();
        int linha = linhaAtual;
        int coluna = colunaSeguinte;
        const auto ref = atributos.value(QLatin1String("r"));
        if (!ref.isEmpty() && !referencia(ref, linha, coluna)) throw ReadError("Planilha danificada: referência de célula inválida.");
        if (coluna >= kMaxColumns) foraDosLimites();
        // Counting goes on from the cell just read: after D3, a cell without a reference in the
        // same row is E3.
        colunaSeguinte = coluna + 1;
        const QString tipo = atributos.value(QLatin1String("t")).toString();
        // A cell without s gets 0 from toInt(), which is the first style, the format's default.
        const int estilo = atributos.value(QLatin1String("s")).toInt();
        QString valor;
        bool temValor = false;
        // Reads up to the cell's end tag, so the outer loop goes on with the next element. A
        // formula (f) is skipped and its stored result in v is used.
        while (x.readNextStartElement()) {
            if (x.name() == QLatin1String("v")) {
                valor = x.readElementText();
                temValor = true;
            } else if (x.name() == QLatin1String("is")) {
                while (x.readNextStartElement()) {
                    if (x.name() == QLatin1String("t")) valor += x.readElementText();
                    else if (x.name() == QLatin1String("r")) {
                        // An inline text with formatted runs has one t in each r; the pieces are
                        // joined in order.
                        while (x.readNextStartElement()) {
                            if (x.name() == QLatin1String("t")) valor += x.readElementText();
                            else x.skipCurrentElement();
                        }
                    } else x.skipCurrentElement();
                }
                temValor = true;
            } else {
                x.skipCurrentElement();
            }
        }
        // A cell that only carries formatting has no value and is left out, as is one outside a
        // row without a reference of its own.
        if (!temValor || linha < 0) continue;
        Cell c;
        if (tipo == QLatin1String("s")) {
            const int i = valor.toInt();
            // An index outside the shared texts gives an empty text, and so no cell is stored.
            c = textCell(i >= 0 && i < compartilhados.size() ? compartilhados.at(i) : QString());
        } else if (tipo == QLatin1String("inlineStr") || tipo == QLatin1String("str") || tipo == QLatin1String("e")) {
            c = textCell(valor);
        } else if (tipo == QLatin1String("b")) {
            c = numberCell(valor.toInt());
        } else if (tipo == QLatin1String("d")) {
            // Only the day is kept: "2024-03-15T08:30:00" is cut to its first ten characters.
            c = dateCell(QDate::fromString(valor.left(10), Qt::ISODate));
        } else {
            bool ok = false;
            const double v = valor.toDouble(&ok);
            if (!ok) c = textCell(valor);
            else if (!std::isfinite(v)) numeroInvalido();
            // A date-styled serial beyond the calendar stays the number it is.
            else if (datas.contains(estilo) && dateFromSerial(v).isValid()) c = dateCell(dateFromSerial(v));
            else c = numberCell(v);
        }
        if (c.type != Cell::Type::Empty) sheet.set(linha, coluna, c);
    }
    verificaXml(x, "worksheet");
    return sheet;
}

namespace {

// An open .xls file; closed on every path.
struct LivroXls {
    const void* handle = nullptr;
    explicit LivroXls(const QString& path)
    {
        const QByteArray nome = QFile::encodeName(path);
        // The destructor does not run when a constructor throws, so a handle left by a failed open
        // is closed here.
        if (freexl_open(nome.constData(), &handle) != FREEXL_OK) {
            if (handle) freexl_close(handle);
            handle = nullptr;
            throw ReadError("cannot open " + path.toStdString());
        }
    }
    ~LivroXls() { freexl_close(handle); }
    // A copy would close the same handle a second time.
    LivroXls(const LivroXls&) = delete;
    LivroXls& operator=(const LivroXls&) = delete;

    int planilhas() const
    {
        unsigned int n = 0;
        if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &n) != FREEXL_OK) throw ReadError("cannot count the sheets");
        // FreeXL takes the sheet's index as an unsigned short, so the count is kept within that
        // range before callers cast their index.
        return int(std::min(n, 65535u));
    }
};

} // namespace

QStringList readXlsSheetNamesInProcess(const QString& path)
{
    const LivroXls livro(path);
    QStringList nomes;
    for (int i = 0, n = livro.planilhas(); i < n; ++i) {
        const char* nome = nullptr;
        if (freexl_get_worksheet_name(livro.handle, (unsigned short)i, &nome) != FREEXL_OK || !nome)
            throw ReadError("cannot read a sheet name");
        nomes.append(QString::fromUtf8(nome));
    }
    return nomes;
}

Sheet readXlsInProcess(const QString& path, int index)
{
    const LivroXls livro(path);
    const void* handle = livro.handle;
    if (index < 0 || index >= livro.planilhas()) noSuchSheet(path, index);
    unsigned int linhas = 0;
    unsigned short colunas = 0;
    // FreeXL reads cells from the active worksheet, so the sheet must be selected before its size
    // or any cell is asked for.
    if (freexl_select_active_worksheet(handle, (unsigned short)index) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &linhas, &colunas) != FREEXL_OK)
        throw ReadError("cannot read a sheet of " + path.toStdString());
    // Tested before the loops, so that a sheet declaring too large a size is refused without
    // visiting its cells.
    if (linhas > unsigned(kMaxRows) || colunas > kMaxColumns) foraDosLimites();
    Sheet sheet;
    for (unsigned int l = 0; l < linhas; ++l) {
        for (unsigned short c = 0; c < colunas; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(handle, l, c, &v) != FREEXL_OK) throw ReadError("cannot read a cell");
            Cell cel;
            switch (v.type) {
            case FREEXL_CELL_INT: cel = numberCell(v.value.int_value); break;
            case FREEXL_CELL_DOUBLE:
                if (!std::isfinite(v.value.double_value)) numeroInvalido();
                cel = numberCell(v.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT: cel = textCell(QString::fromUtf8(v.value.text_value)); break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
                // FreeXL hands dates over as text in the form YYYY-MM-DD, followed by the time for
                // a date with time; the first ten characters are the day.
                cel = dateCell(QDate::fromString(QString::fromLatin1(v.value.text_value).left(10), Qt::ISODate));
                break;
            case FREEXL_CELL_TIME: cel = textCell(QString::fromLatin1(v.value.text_value)); break;
            // Any other type leaves the cell empty, and it is not stored.
            default: break;
            }
            if (cel.type != Cell::Type::Empty) sheet.set(int(l), int(c), cel);
        }
    }
    return sheet;
}

namespace {

enum class Formato { Xls, Xlsx };

Formato formatoDoArquivo(const QString& path)
{
    // Only the extension decides, in upper or lower case; a file with any other extension is
    // refused before it is opened.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("xls")) return Formato::Xls;
    if (ext == QLatin1String("xlsx") || ext == QLatin1String("xlsm")) return Formato::Xlsx;
    throw ReadError("not a spreadsheet: " + path.toStdString());
}

} // namespace

void noSuchSheet(const QString& path, int index)
{
    // The message counts sheets from 1, so index 0 is shown as 1.
    throw ReadError(QStringLiteral("A pasta de trabalho %1 não tem a planilha %2.")
                        .arg(QDir::toNativeSeparators(path))
                        .arg(index + 1)
                        .toStdString());
}

void noSuchSheet(const QString& path, const QString& name)
{
    throw ReadError(QStringLiteral("A pasta de trabalho %1 não tem a planilha \"%2\".")
                        .arg(QDir::toNativeSeparators(path), name)
                        .toStdString());
}

Sheet readFirstSheet(const QString& path) { return readSheet(path, 0); }

QStringList readSheetNames(const QString& path)
{
    return formatoDoArquivo(path) == Formato::Xls ? readXlsSheetNames(path) : readXlsxSheetNames(path);
}

Sheet readSheet(const QString& path, int index)
{
    return formatoDoArquivo(path) == Formato::Xls ? readXls(path, index) : readXlsx(path, index);
}

Sheet readSheet(const QString& path, const QString& name)
{
    // The file is opened once for the names and again for the sheet. Case is ignored, and the
    // first name that matches wins.
    const QStringList nomes = readSheetNames(path);
    for (int i = 0; i < nomes.size(); ++i)
        if (nomes.at(i).compare(name, Qt::CaseInsensitive) == 0) return readSheet(path, i);
    noSuchSheet(path, name);
}

} // namespace lavrix::spreadsheet
