/*
 * Rewrites a zipped document in memory: the archive is unpacked into a list of entries, the XML of
 * chosen parts is edited, and the entries are packed into a new archive in the same order. The
 * editing works on the text of the part and not on a parsed tree, so markup outside the replaced
 * texts passes through unchanged. Text elements are collected by paragraph, replaced as one joined
 * string, and handed back to the elements they came from. A separate reader extracts plain text
 * from the main part. Failures leave as TemplateError with a message for the user.
 */
#include "platform/docx/docxtemplate.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QDir>
#include <QXmlStreamReader>
#include <vector>
#include <unzip.h>
#include <zip.h>

namespace lavrix::docx {

namespace {

QString docxText(const char* t) { return QString::fromUtf8(t); }

// One w:t element of the part: where its content lies and its text.
struct TextNode {
    // Both offsets count UTF-16 units in the decoded string, not bytes of the part, so they are
    // valid only against that string.
    qsizetype start = 0; // the element's start tag
    qsizetype end = 0;   // just past its end tag
    QString text;        // unescaped
    // Set on every text of a paragraph where something was replaced, even one whose own characters
    // stayed the same.
    bool changed = false;
};

QString docxCodePoint(uint cp)
{
    const char32_t c = cp;
    return QString::fromUcs4(&c, 1);
}

// Decodes in a single pass, so "&amp;lt;" gives "&lt;" and not "<". An unknown entity is kept as
// written, and an "&" with no semicolon after it ends the decoding, with the rest copied as it
// stands.
QString docxUnescape(QStringView raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != QLatin1Char('&')) {
            out += raw[i];
            continue;
        }
        const qsizetype semi = raw.indexOf(QLatin1Char(';'), i);
        if (semi < 0) {
            out += raw.mid(i);
            break;
        }
        const QStringView name = raw.mid(i + 1, semi - i - 1);
        if (name == QLatin1String("lt")) out += QLatin1Char('<');
        else if (name == QLatin1String("gt")) out += QLatin1Char('>');
        else if (name == QLatin1String("amp")) out += QLatin1Char('&');
        else if (name == QLatin1String("quot")) out += QLatin1Char('"');
        else if (name == QLatin1String("apos")) out += QLatin1Char('\'');
        else if (name.startsWith(QLatin1String("#x"))) out += docxCodePoint(name.mid(2).toUInt(nullptr, 16));
        else if (name.startsWith(QLatin1Char('#'))) out += docxCodePoint(name.mid(1).toUInt());
        else out += raw.mid(i, semi - i + 1);
        i = semi;
    }
    return out;
}

// The element's new text: escaped, each inserted line break closing the
// text, breaking the line and opening a new text in the same run.
QString docxElement(const QString& text, const std::vector<bool>& inserted)
{
    QString out = QStringLiteral("<w:t xml:space=\"preserve\">");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only a line break that came from a value becomes w:br; one already in the source XML is
        // plain white space there and stays a character. The flags must therefore be as long as
        // the text.
        if (c == QLatin1Char('\n') && inserted[size_t(i)]) out += QStringLiteral("</w:t><w:br/><w:t xml:space=\"preserve\">");
        else if (c == QLatin1Char('&')) out += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<')) out += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>')) out += QStringLiteral("&gt;");
        else out += c;
    }
    return out + QStringLiteral("</w:t>");
}

// One paragraph's text, character by character: the node each character
// belongs to and whether it was inserted by a replacement.
struct ParagraphText {
    QString text;
    std::vector<int> node;
    std::vector<bool> inserted;
};

// Joins the paragraph's texts, replaces in the joined string while two parallel arrays track each
// character's node and origin, then deals the characters back. With "Sr. <VCLI" in node 0 and
// "ENTE>, ok" in node 1, the value "Ana" leaves "Sr. Ana" in node 0 and ", ok" in node 1.
void docxFillParagraph(std::vector<TextNode>& nodes, const std::vector<int>& ids, const QList<Placeholder>& values,
                       std::vector<std::vector<bool>>& insertedOf, Qt::CaseSensitivity cs)
{
    ParagraphText p;
    for (int id : ids) {
        p.text += nodes[size_t(id)].text;
        p.node.insert(p.node.end(), size_t(nodes[size_t(id)].text.size()), id);
    }
    p.inserted.assign(size_t(p.text.size()), false);
    bool any = false;
    for (const Placeholder& ph : values) {
        // An empty name would match at every position and the search below would never end.
        if (ph.name.isEmpty()) continue;
        QString value = ph.value;
        // The pair goes first; otherwise "\r\n" would turn into two line breaks.
        value.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = p.text.indexOf(ph.name, from, cs);
            if (at < 0) break;
            bool fresh = true;
            // A match touching even one inserted character is rejected, so a value that happens to
            // contain a later placeholder's name stays literal. The search then resumes one
            // character on, since a genuine match may begin inside the rejected one.
            for (qsizetype k = at; k < at + ph.name.size(); ++k) fresh = fresh && !p.inserted[size_t(k)];
            if (!fresh) {
                from = at + 1;
                continue;
            }
            // Must be read before the arrays are edited. The whole value goes to the node of the
            // name's first character; the text and both arrays then change by the same range to
            // stay aligned.
            const int owner = p.node[size_t(at)];
            p.text.replace(at, ph.name.size(), value);
            p.node.erase(p.node.begin() + at, p.node.begin() + at + ph.name.size());
            p.node.insert(p.node.begin() + at, size_t(value.size()), owner);
            p.inserted.erase(p.inserted.begin() + at, p.inserted.begin() + at + ph.name.size());
            p.inserted.insert(p.inserted.begin() + at, size_t(value.size()), true);
            from = at + value.size();
            any = true;
        }
    }
    // Without a replacement the nodes stay unmarked, and their original markup is kept.
    if (!any) return;
    for (int id : ids) {
        nodes[size_t(id)].text.clear();
        nodes[size_t(id)].changed = true;
        insertedOf[size_t(id)].clear();
    }
    // A node whose characters were all consumed by a name ends up empty but is still written, as
    // an empty text element.
    for (qsizetype i = 0; i < p.text.size(); ++i) {
        const size_t id = size_t(p.node[size_t(i)]);
        nodes[id].text += p.text[i];
        insertedOf[id].push_back(p.inserted[size_t(i)]);
    }
}

struct ZipEntry {
    QByteArray name;
    QByteArray data;
    // Kept from reading to writing so that the new archive repeats each entry's date and external
    // attributes.
    unz_file_info64 info{};
};

QString docxMessageRead(const QString& path)
{
    return docxText("Não foi possível ler o modelo \"%1\": o arquivo não é um documento do Word (.docx ou .dotx) "
                    "ou está danificado.")
        .arg(QDir::toNativeSeparators(path));
}

// Loads every entry whole into memory, in archive order. Each error path closes the archive before
// throwing, because the handle is a plain pointer with no destructor.
std::vector<ZipEntry> docxReadAll(const QString& path)
{
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip) throw TemplateError(docxMessageRead(path));
    std::vector<ZipEntry> entries;
    bool ok = unzGoToFirstFile(zip) == UNZ_OK;
    while (ok) {
        ZipEntry e;
        char name[1024];
        if (unzGetCurrentFileInfo64(zip, &e.info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zip) != UNZ_OK) {
            unzClose(zip);
            throw TemplateError(docxMessageRead(path));
        }
        e.name = name;
        char block[16384];
        int n = 0;
        while ((n = unzReadCurrentFile(zip, block, sizeof block)) > 0) e.data.append(block, n);
        // A negative count is a read or decompression error. Closing also matters: it reports a
        // checksum mismatch once the entry has been read to its end.
        const bool closed = unzCloseCurrentFile(zip) == UNZ_OK;
        if (n < 0 || !closed) {
            unzClose(zip);
            throw TemplateError(docxMessageRead(path));
        }
        entries.push_back(std::move(e));
        ok = unzGoToNextFile(zip) == UNZ_OK;
    }
    unzClose(zip);
    return entries;
}

// Accepts names such as word/document.xml, word/header2.xml and word/footer1.xml; other parts,
// footnotes for instance, are left alone.
bool docxFilledPart(const QByteArray& name)
{
    static const QRegularExpression parts(QStringLiteral("^word/(document|header\\d*|footer\\d*)\\.xml$"));
    return parts.match(QString::fromUtf8(name)).hasMatch();
}

} // namespace

QString oldFormatMessage(const QString& path)
{
    return docxText("O modelo \"%1\" está no formato antigo do Word (.doc ou .dot), que o Lavrix não preenche. "
                    "Abra-o no Word, salve-o como \"Documento do Word (*.docx)\" e escolha o novo arquivo.")
        .arg(QDir::toNativeSeparators(path));
}

// Works in three steps: scan the tags into nodes grouped by paragraph, replace within each
// paragraph, then copy the document with only the changed elements rewritten. The lookahead in the
// pattern keeps w:pPr, w:tab and w:tbl from being taken for w:p or w:t.
QByteArray fillPart(const QByteArray& xml, const QList<Placeholder>& values, Qt::CaseSensitivity cs)
{
    const QString doc = QString::fromUtf8(xml);
    // Paragraph starts and ends, and text elements; a paragraph inside a
    // text box nests in the run of its outer paragraph.
    static const QRegularExpression tokens(
        QStringLiteral("<w:p(?=[\\s>/])[^>]*>|</w:p>|<w:t(?=[\\s>/])[^>]*>"));
    std::vector<TextNode> nodes;
    // Used as a stack. If an outer paragraph has text 0, then a text box holding text 1, then text
    // 2, the closed list receives {1} first and {0, 2} after it, so a name is never matched across
    // the box's border.
    std::vector<std::vector<int>> open;   // the node ids of each open paragraph
    std::vector<std::vector<int>> closed; // paragraphs, as they end
    auto it = tokens.globalMatch(doc);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QStringView tag = m.capturedView(0);
        if (tag.endsWith(QLatin1String("/>"))) continue; // empty paragraph or text
        if (tag.startsWith(QLatin1String("</w:p"))) {
            if (!open.empty()) {
                closed.push_back(std::move(open.back()));
                open.pop_back();
            }
        } else if (tag.startsWith(QLatin1String("<w:p"))) {
            open.emplace_back();
        } else {
            const qsizetype content = m.capturedEnd(0);
            const qsizetype close = doc.indexOf(QLatin1String("</w:t>"), content);
            // A text outside any paragraph is not collected, and so is copied unchanged.
            if (close < 0 || open.empty()) continue;
            TextNode n;
            n.start = m.capturedStart(0);
            // The 6 is the length of "</w:t>".
            n.end = close + 6;
            n.text = docxUnescape(QStringView(doc).mid(content, close - content));
            open.back().push_back(int(nodes.size()));
            nodes.push_back(std::move(n));
        }
    }
    // Runs parallel to the nodes by index: one flag per character of a changed node's new text.
    std::vector<std::vector<bool>> insertedOf(nodes.size());
    for (const std::vector<int>& ids : closed) docxFillParagraph(nodes, ids, values, insertedOf, cs);

    QString out;
    out.reserve(doc.size());
    qsizetype at = 0;
    // Nodes were collected in document order, so one forward pass can alternate between copying
    // the stretch before a changed element and writing its replacement.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].changed) continue;
        out += QStringView(doc).mid(at, nodes[i].start - at);
        out += docxElement(nodes[i].text, insertedOf[i]);
        at = nodes[i].end;
    }
    // The end of a changed element is always above zero, so zero means nothing was replaced and
    // the original bytes can be returned without re-encoding.
    if (at == 0) return xml;
    out += QStringView(doc).mid(at);
    return out.toUtf8();
}

bool isOldWordFormat(const QString& path)
{
    const QString s = QFileInfo(path).suffix().toLower();
    return s == QLatin1String("doc") || s == QLatin1String("dot");
}

// Either sign is enough: with a .doc name the content is not considered at all.
bool isOldWordFile(const QString& path, const QByteArray& firstBytes)
{
    // Binary Word files start with the compound-document signature.
    return isOldWordFormat(path) || firstBytes.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1"));
}

void fillTemplate(const QString& templatePath, const QString& outputPath, const QList<Placeholder>& values)
{
    QFile arquivo(templatePath);
    if (!arquivo.open(QIODevice::ReadOnly)) throw TemplateError(docxMessageRead(templatePath));
    // Eight bytes cover the signature. Testing them before the archive is opened gives an old file
    // its own message instead of the general read error.
    const QByteArray inicio = arquivo.read(8);
    arquivo.close();
    if (isOldWordFile(templatePath, inicio)) throw TemplateError(oldFormatMessage(templatePath));

    std::vector<ZipEntry> entries = docxReadAll(templatePath);
    bool temDocumento = false;
    for (ZipEntry& e : entries) {
        if (docxFilledPart(e.name)) e.data = fillPart(e.data, values);
        if (e.name == "word/document.xml") temDocumento = true;
        // A .dotx declares its main part as a template; the output is a document, so the declared
        // type has to follow. For a .docx nothing matches and the entry is unchanged.
        if (e.name == "[Content_Types].xml")
            e.data.replace("wordprocessingml.template.main+xml", "wordprocessingml.document.main+xml");
    }
    if (!temDocumento) throw TemplateError(docxMessageRead(templatePath));

    const QString falha = docxText("Não foi possível gravar o documento \"%1\".").arg(QDir::toNativeSeparators(outputPath));
    // Written beside the target and moved over it only when complete.
    const QString parcial = outputPath + QStringLiteral(".parcial");
    zipFile zip = zipOpen64(QFile::encodeName(parcial).constData(), APPEND_STATUS_CREATE);
    if (!zip) throw TemplateError(falha);
    bool ok = true;
    for (const ZipEntry& e : entries) {
        zip_fileinfo zi{};
        zi.dosDate = e.info.dosDate;
        zi.external_fa = e.info.external_fa;
        // After the first failure the remaining steps are skipped by short-circuit, and the loop
        // merely runs out.
        ok = ok && zipOpenNewFileInZip64(zip, e.name.constData(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, e.data.constData(), unsigned(e.data.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    // The close stands before "&& ok" so that it runs even after a failure; it also writes the
    // central directory, so its result counts.
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    if (ok) {
        // QFile::rename does not overwrite an existing file, so the old output has to be removed
        // first.
        QFile::remove(outputPath);
        ok = QFile::rename(parcial, outputPath);
    }
    if (!ok) {
        QFile::remove(parcial);
        throw TemplateError(falha);
    }
}

QString plainText(const QString& path)
{
    QFile arquivo(path);
    if (!arquivo.open(QIODevice::ReadOnly)) throw TemplateError(docxMessageRead(path));
    // No path is given, so only the signature decides here: a zipped document under a .doc name is
    // still read.
    if (isOldWordFile(QString(), arquivo.read(8))) throw TemplateError(oldFormatMessage(path));
    arquivo.close();
    for (const ZipEntry& e : docxReadAll(path)) {
        if (e.name != "word/document.xml") continue;
        QString texto;
        QXmlStreamReader xml(e.data);
        bool dentroTexto = false;
        int runs = 0; // tab stops of a paragraph's properties are no text
        while (!xml.atEnd()) {
            xml.readNext();
            const QStringView nome = xml.name();
            if (xml.isStartElement()) {
                // Counted rather than flagged, because a text box puts runs inside a run. Deleted
                // text (delText) never switches collection on, so tracked deletions are left out.
                if (nome == QLatin1String("r")) ++runs;
                else if (nome == QLatin1String("t") || nome == QLatin1String("delText")) dentroTexto = nome == QLatin1String("t");
                else if (runs == 0) continue;
                else if (nome == QLatin1String("tab")) texto += QLatin1Char('\t');
                else if (nome == QLatin1String("br") || nome == QLatin1String("cr")) texto += QLatin1Char('\n');
            } else if (xml.isEndElement()) {
                if (nome == QLatin1String("r")) runs = qMax(0, runs - 1);
                else if (nome == QLatin1String("t") || nome == QLatin1String("delText")) dentroTexto = false;
                else if (nome == QLatin1String("p")) texto += QLatin1Char('\n');
            } else if (xml.isCharacters() && dentroTexto) {
                texto += xml.text();
            }
        }
        // Tested after the loop, since a parse error also ends it; text gathered up to the error
        // is discarded.
        if (xml.hasError()) throw TemplateError(docxMessageRead(path));
        return texto;
    }
    throw TemplateError(docxMessageRead(path));
}

} // namespace lavrix::docx
