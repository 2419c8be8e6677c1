#pragma once
// Registration of the time-sheet invoicing screen by name.
namespace lavrix::billing {

void registraFaturaFicha();

} // namespace lavrix::billing
