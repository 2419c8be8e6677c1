#pragma once
// The Word receipt's template check: the template path of the parameter
// CaminhoReciboReembolsoDespesas must be set and name a file.
#include <QString>

namespace lavrix::expenses {

// The warning that stops the Word receipt; empty when the template exists.
QString AvisoModeloReciboWordDeb(const QString& caminho);

} // namespace lavrix::expenses
