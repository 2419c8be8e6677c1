#pragma once
// A printed invoice written as PDF into a folder for a caller that attaches
// it: the folder made when missing; a failure is only logged, the missing
// file being the caller's signal.
#include <QString>

namespace lavrix::report {
class Report;
}

namespace lavrix::expenses {

// True when the file was written.
bool ExportaFaturaPDF(report::Report& relatorio, const QString& pasta, const QString& arquivo);

} // namespace lavrix::expenses
