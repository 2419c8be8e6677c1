#pragma once
// A document file (PDF, image, plain text) printed on the workstation's
// default CUPS queue: lp started with an argument list, never through a
// shell. Tests install a recorder in its place.
#include <QString>
#include <QStringList>
#include <functional>

namespace lavrix::print {

// Sends the file to the queue (the default queue when empty); false with
// the reason in *error.
bool printFile(const QString& path, QString* error = nullptr, const QString& queue = {});

// The workstation's CUPS queues (lpstat -e); empty when none or no CUPS.
QStringList printQueues();

// What printFile does instead while set; nullptr restores lp.
using FilePrinter = std::function<bool(const QString& path, QString* error)>;
void setFilePrinter(FilePrinter printer);
// As setFilePrinter, also told the queue asked for; it takes precedence.
using QueuedFilePrinter = std::function<bool(const QString& path, const QString& queue, QString* error)>;
void setQueuedFilePrinter(QueuedFilePrinter printer);

} // namespace lavrix::print
