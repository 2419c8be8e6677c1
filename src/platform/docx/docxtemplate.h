#pragma once
// Word templates filled as files: the "<V…>" placeholders of a .docx or
// .dotx are replaced in the main text, the headers and the footers, and a
// new .docx is written. The template itself is never changed, and nothing
// in it is run.
#include <QList>
#include <QString>
#include <stdexcept>

namespace lavrix::docx {

struct Placeholder {
    QString name;  // as typed in the document, e.g. "<VCLIENTE>"
    QString value; // plain text; line breaks become Word line breaks
};

// A template that cannot be read or a document that cannot be written; the
// message is the user's.
class TemplateError : public std::runtime_error {
public:
    explicit TemplateError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The message for a binary Word template (.doc or .dot), which is not read.
QString oldFormatMessage(const QString& path);
// Whether a path names a binary Word file by its extension (.doc, .dot).
bool isOldWordFormat(const QString& path);
// Whether a file is a binary Word file: by its extension, or by the
// compound-document signature its first bytes carry.
bool isOldWordFile(const QString& path, const QByteArray& firstBytes);

// One WordprocessingML part with the placeholders replaced. Each placeholder
// is found within a paragraph even when Word split it over several runs;
// every occurrence is replaced, in the given order, and text already
// inserted is not searched again. The value takes the formatting of the run
// where the placeholder starts. Names are compared with the given case
// sensitivity.
QByteArray fillPart(const QByteArray& xml, const QList<Placeholder>& values, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Reads the template, fills its main text, headers and footers and writes
// the document to outputPath (a template's content type becomes a
// document's). Throws TemplateError.
void fillTemplate(const QString& templatePath, const QString& outputPath, const QList<Placeholder>& values);

// The plain text of a .docx's main text: its paragraphs (table cells
// included) each on a line of its own, tabs as tabs and manual breaks as
// line breaks. Throws TemplateError for a file that is not a Word document.
QString plainText(const QString& path);

} // namespace lavrix::docx
