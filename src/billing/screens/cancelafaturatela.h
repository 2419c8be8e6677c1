#pragma once
// The page "Cancela/Reimprime Fatura" of the time-sheet invoicing screen:
// the issued invoice's search (its time sheets into the screen's list, its
// figures restored) and its cancellation.
namespace lavrix::billing {

class TForm_Fatura;

// "&Procurar".
void ProcuraFaturaEmitida(TForm_Fatura& t);
// "&Cancelar Fatura".
void CancelaFaturaDaTela(TForm_Fatura& t);

} // namespace lavrix::billing
