#pragma once
// The document subsystem's fetch of a stored document version to a local
// file, beside the document store: that subsystem installs it at start;
// until it does, callers use the stored links.
#include <QString>

namespace lavrix::ui_common {

class DocumentFetch {
public:
    virtual ~DocumentFetch() = default;
    // Writes the version of the document to localPath; true when written.
    virtual bool fetch(int idDoc, int version, const QString& nick, const QString& localPath) = 0;
};

namespace detail {
inline DocumentFetch*& installedDocumentFetch()
{
    static DocumentFetch* fetch = nullptr;
    return fetch;
}
} // namespace detail

inline void setDocumentFetch(DocumentFetch* fetch) { detail::installedDocumentFetch() = fetch; }
// The installed fetch; nullptr while none is.
inline DocumentFetch* documentFetch() { return detail::installedDocumentFetch(); }

} // namespace lavrix::ui_common
