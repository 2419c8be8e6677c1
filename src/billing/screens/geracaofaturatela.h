#pragma once
// "Gerar CPR" of the time-sheet invoicing screen: the checks before the
// generation (in their order, each with its message), the request built
// from the screen, the generation itself and the screen's closing steps.
namespace lavrix::billing {

class TForm_Fatura;

void GeraFaturaDaTela(TForm_Fatura& t);

} // namespace lavrix::billing
