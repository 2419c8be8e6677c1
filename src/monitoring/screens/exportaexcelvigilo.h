#pragma once
// ExportaExcel of the rules window: a grid's columns and rows into a new
// xlsx workbook the user names, opened afterwards.
class QTableWidget;
class QString;

namespace lavrix::monitoring {

// Row 1 the column captions, then one row per grid row with every cell as
// text (codes keep their zeros), the columns fitted to what they hold.
// Throws when the file cannot be written.
void EscreveGradeExcel(const QTableWidget* grade, const QString& caminho);
// Asks for the file, writes it and opens it; nothing when cancelled.
void ExportaExcel(const QTableWidget* grade);

} // namespace lavrix::monitoring
