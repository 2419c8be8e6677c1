#pragma once
// Saved searches: what a user typed or chose in the filter controls of a
// screen is stored per user, form and control (Rirod_Pesquisa_Usuario) and
// put back when the screen opens.
//
// Controls and their stored values:
//   QLineEdit            its text; with an input mask and the property
//                        "tag" 547 (a date field) only a valid date
//   QDateEdit            its date as dd/MM/yyyy
//   QComboBox            its index; with the property "lookup" true (a
//                        lookup list) its current key (itemData)
//   QGroupBox of radios  the index of the checked radio button
//   QCheckBox            "True" or "False"
//   QListWidget          the indexes of the checked items joined by ","
#include <QString>

class QWidget;

namespace lavrix::ui_common {

// Stores the values of the form's controls inside the named container
// (any depth); false when an error occurred.
bool GravaFiltrosPesquisa(QWidget* form, const QString& container);
// Puts back every stored value of the form for the logged user; errors are
// ignored.
void CarregaFiltrosPesquisa(QWidget* form);
// Empties the search controls placed, at any depth, inside the named
// container: edits are emptied, combo boxes go to their first item, lookup
// combo boxes (property "lookup") to no value, radio groups to their first
// radio button. Controls elsewhere on the form are left alone.
void LimpaFiltrosPesquisa(QWidget* form, const QString& container);
// Deletes the form's stored values for the logged user; true when a row was
// deleted.
bool ApagaFiltrosPesquisa(QWidget* form);

} // namespace lavrix::ui_common
