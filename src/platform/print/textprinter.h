#pragma once
// Plain-text printing for dot-matrix printers on pre-printed forms: the
// lines are encoded to the printer's code page and sent as one raw job to
// a CUPS queue (lp -d <queue> -o raw, started with an argument list), or
// written to a file when the target names one. Whether the queue accepts
// jobs is asked before anything is sent.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lavrix::print {

struct TextPrinterTarget {
    QString queue;                          // the CUPS queue
    QString file;                           // when set, the job is written here instead
    QString codePage = QStringLiteral("CP850");  // "CP850", "ISO-8859-1" or "UTF-8"
};

// The text in the code page; a character the page lacks becomes "?".
QByteArray encodeForPrinter(const QString& text, const QString& codePage);

class TextPrinter {
public:
    explicit TextPrinter(TextPrinterTarget target) : m_target(std::move(target)) {}

    // True when the queue exists and accepts jobs (a file target: when its
    // folder exists); otherwise why not in *why.
    bool isReady(QString* why = nullptr) const;
    // Appends one printed line (ended by CR LF on the job).
    void addLine(const QString& line) { m_lines << line; }
    const QStringList& lines() const { return m_lines; }
    // The job's bytes: every line encoded and ended by CR LF.
    QByteArray job() const;
    // Sends the job; false with the reason in *error.
    bool print(QString* error = nullptr) const;

private:
    TextPrinterTarget m_target;
    QStringList m_lines;
};

} // namespace lavrix::print
