#pragma once
// Joins PDF files: every page of each input, in order, copied into a new
// document written to the output path (replaced when it exists). No page
// content is interpreted (libqpdf).
#include <QString>
#include <QStringList>

#include <functional>

namespace lavrix::pdf {

// The reason of a failure, empty when the output was written. At least
// one input; the output's folder must exist. A cancel test, when given, is
// asked between inputs and while the output is written; once it answers
// true the join stops and answers cancelReason.
QString appendPdfFiles(const QStringList& inputs, const QString& output, const std::function<bool()>& cancelled = {},
                       const QString& cancelReason = {});

// Pages of a PDF file; -1 when it cannot be read.
int pdfPageCount(const QString& file);

} // namespace lavrix::pdf
