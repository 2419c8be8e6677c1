#pragma once
// A document file (PDF, image, plain text) printed on the workstation's
// default CUPS queue: lp started with an argument list, never through a
// shell. Tests install a recorder in its place.
#include <QString>
#include <functional>

namespace lavrix::print {

// Sends the file to the default queue; false with the reason in *error.
bool printFile(const QString& path, QString* error = nullptr);

// What printFile does instead while set; nullptr restores lp.
using FilePrinter = std::function<bool(const QString& path, QString* error)>;
void setFilePrinter(FilePrinter printer);

} // namespace lavrix::print
