#pragma once
// The one reader of the issue date the city halls return (rps_DataEmissao,
// kept as text): "dd/mm/yyyy hh:mm:ss" from the engine, "yyyy-mm-ddThh:mm:ss"
// from the document import. Blank or unreadable text gives an invalid value.
#include <QDateTime>
#include <QString>

namespace lavrix::invoices {

QDateTime LeDataEmissaoRps(const QString& texto);

} // namespace lavrix::invoices
