#pragma once
// Opens the screen that owns an agenda entry (the folder, the client, the
// consultive folder, the fee contract or the client's instrument) through
// the typed entry each of those screens offers.
#include "agenda/rules/donoprazo.h"

class QWidget;

namespace lavrix::agenda {

void abreTelaDono(const DestinoDono& d, QWidget* pai);

} // namespace lavrix::agenda
