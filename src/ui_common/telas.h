#pragma once
// Small screen helpers: drop-down widths, focusing a bound control,
// centring a window built in code.
#include <QString>

class QComboBox;
class QWidget;

namespace lavrix::ui_common {

// With the parameter AutoDropDownWidth on, a lookup's drop-down list gets 7
// pixels per character of its longest item, never less than the control's
// own width. Nothing for an empty list.
void AjustaLarguraLookup(QComboBox* lookup);
// The same rule without the parameter, for a given switch (tests, callers
// that read it once).
void AjustaLarguraLookup(QComboBox* lookup, bool autoDropDownWidth);
// When the widest item (text width + 8 pixels) is wider than the box, the
// drop-down list gets that width, plus a scroll bar's when the box holds more
// items than it shows at once.
void AjustaLarguraCombo(QComboBox* combo);
// Focuses a bound lookup combo box when visible and enabled, or a bound edit
// when visible, enabled and able to take the focus.
void FocaCampo(QWidget* controle);

// Places a window built in code at the centre of its screen.
void centralizaNaTela(QWidget* janela);
// Gives a shown top-level window the whole of its screen's work area below
// the main window's menu bar, frame included, so the menu stays in view.
void ocupaAreaAbaixoDoMenu(QWidget* janela);

} // namespace lavrix::ui_common
