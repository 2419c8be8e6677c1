#pragma once
// A Word document assembled from packages, as files: the main text of
// further .docx packages appended after everything in a base document, with
// the parts the appended text needs, and "<<name>>" variables replaced in
// the main text. Nothing in a package is run; a binary Word file (.doc,
// .dot) is refused with oldFormatMessage.
#include "platform/docx/docxtemplate.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

namespace lavrix::docx {

class Package {
public:
    // Reads the package; throws TemplateError (a binary Word file: the
    // old-format message; anything else that is not a Word document: the
    // read message).
    static Package open(const QString& path);

    // Appends the item's main text after everything in this document,
    // starting on a new paragraph: its paragraphs and tables, without its
    // section properties (this document keeps its own), with the images,
    // media and hyperlinks they point at (relationships and parts copied
    // under new ids and names), and the styles and numbering definitions
    // this document lacks (a style already here keeps its own definition;
    // the item's lists get new numbering ids). Throws TemplateError.
    void appendBody(const Package& item);

    // Replaces "<<" + name + ">>" of every variable in the main text only
    // (headers and footers stay as they are), found across Word's runs and
    // with names compared without regard to case; values of any length.
    // Each name is given without the brackets.
    void replaceVariables(const QList<Placeholder>& variables);

    // Writes the package to path (beside it first, moved over it when
    // complete). Throws TemplateError.
    void save(const QString& path) const;

    QString path() const { return m_path; }

private:
    struct Entry {
        QByteArray name;
        QByteArray data;
        unsigned long dosDate = 0;
        unsigned long externalAttributes = 0;
    };
    Entry* entry(const QByteArray& name);
    const Entry* entry(const QByteArray& name) const;
    Entry& ensureEntry(const QByteArray& name);

    QString m_path;
    std::vector<Entry> m_entries;
};


} // namespace lavrix::docx
