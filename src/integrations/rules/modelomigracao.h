#pragma once
// The template workbook of a migration target: the data sheet named as the
// target (headers, mandatory ones white on dark blue, a format and a
// validation per column by type) and the help sheet "Ajuda" describing
// every data column.
#include "integrations/rules/migracaoplanilha.h"

#include <QString>

namespace lavrix::integrations {


// Writes folder + target + ".xlsx"; throws spreadsheet::XlsxError when the
// file cannot be written. Returns the path.
QString gravaModeloMigracao(const DestinoMigracao& d, const QList<CampoModeloMigracao>& campos, const QString& pasta);

// The message of the date validation (its bound is the 31/12/2100 it names).
QString mensagemDataModeloMigracao();

} // namespace lavrix::integrations
