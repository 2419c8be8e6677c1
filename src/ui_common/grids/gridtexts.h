#pragma once
// The Portuguese texts of the grid tools: a translation table by resource
// name, written as GridTradutor.ini under the per-user folder at start, and
// Qt's own Brazilian Portuguese texts for the standard dialogs and editors.
#include <QString>

namespace lavrix::ui_common {

// The translation text: section "[1046]" and one line per text,
// name="Portuguese text".
QString TextoTradutorGrid();
// Writes GridTradutor.ini into the per-user base folder (replacing an older
// file) and, when it exists afterwards, loads its texts and Qt's own
// Portuguese translation. Errors writing the file reach the caller.
void CarregaTradutorGrid();
// The text of a name (from the loaded file, else the built-in table); the
// name itself when unknown.
QString gridText(const QString& name);

// The notice beside a "Grid simplificado" option: the faster search costs
// the grid its sorting, filters and customisation.
QString avisoGridSimplificado();

} // namespace lavrix::ui_common
