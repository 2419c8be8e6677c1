#pragma once
// "&Gerar CPR" of the reimbursement invoicing screen: the checks and
// questions before anything is written (in their order, each with its
// message), the request built from the screen, the generation, the storing
// and printouts offered after the commit, and the closing steps.
namespace lavrix::expenses {

class TForm_FaturaDeb;

void GeraFaturaDebDaTela(TForm_FaturaDeb& t);

} // namespace lavrix::expenses
