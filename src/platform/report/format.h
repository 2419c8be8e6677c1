#pragma once
// Display texts of report and grid values, in the Brazilian form.
#include <QString>
#include <QVariant>

namespace lavrix::report {

// Formats a value by a display mask:
// - numbers and amounts by a numeric mask in the usual notation: "#" and "0"
//   digits, "," marks thousands grouping, "." the decimals ("#,##0.00",
//   "##,#####0.00", "R$ ###,##0.00 "); text before and after the mask is kept.
//   The result uses Brazilian separators ("1.234,56"). Amounts
//   (lavrix::Currency) are formatted exactly.
// - dates and moments by a Qt date format ("dd/MM/yyyy", "dd/MM/yy");
//   the default is dd/MM/yyyy (and hh:mm when the moment has a time).
// - anything else as its text.
// A null value gives an empty text.
QString formatValue(const QVariant& value, const QString& mask = {});

// True when the value is a number or an amount (summable).
bool isNumeric(const QVariant& value);

} // namespace lavrix::report
