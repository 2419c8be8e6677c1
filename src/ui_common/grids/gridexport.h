#pragma once
// Export of a grid's records (all of them, in the order shown) to xlsx,
// CSV text, HTML and XML, and the commands that ask for the file and open
// it afterwards.
#include "ui_common/grids/grid.h"

class QProgressBar;

namespace lavrix::ui_common {

enum class ExportFormat { Xlsx, Text, Html, Xml };

// Writes the visible columns (in their order, captions first) and every
// record; xlsx keeps the values' types (text stays text, so codes keep
// their leading zeros; dates are dates; amounts numbers). Throws on failure.
void exportGrid(Grid* grid, const QString& path, ExportFormat format);

// "Exportar Dados": asks for the file, writes it by its extension (".xls"
// is written as an xlsx workbook under ".xlsx") and opens it. Returns the
// path written, empty when cancelled or for an unknown extension.
QString ExportaCxGrid(Grid* grid);
QString ExportaCxTreeList(Grid* grid);

// The spreadsheet export of a data grid: asks first, writes an xlsx workbook
// of sheets of at most 65000 rows (the caption row and 64999 records each)
// into the report folder and opens it; the gauge follows the records.
bool ExportaGridExcel(Grid* grid, int recordCount, QProgressBar* gauge);
// Where ExportaGridExcel writes (tests read it).
QString ultimaExportacaoExcel();

} // namespace lavrix::ui_common
