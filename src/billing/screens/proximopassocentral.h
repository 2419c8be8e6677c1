#pragma once
// What the billing central does to open the screen of a row or of an
// invoice number: the invoicing screens open from the main menu closed,
// the screen created by name, filled and entered in central mode, shown
// beside the central.
#include "ui_common/telapassocentral.h"

#include <QString>

class QWidget;

namespace lavrix::billing {

// The screen of each kind ("T", "D", "P", "X").
QString TelaDoTipoCentral(const QString& tipo);

// Closes every invoicing screen open from the main menu (its item disabled).
void FechaTelasFaturamentoDoMenu();

// Creates the screen by name for the central, hands it the row and shows it
// as the central is shown; false when it is not available or its entry
// refused (nothing is left open).
bool AbreTelaCentral(QWidget* central, const QString& tela, const ui_common::DadosPassoCentral& dados);

} // namespace lavrix::billing
