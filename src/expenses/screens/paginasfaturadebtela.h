#pragma once
// The pages "Cancela/Reimprime Fatura" and "Exportar debites" of the
// reimbursement invoicing screen: the issued-invoice search, the
// cancellation, and the transfer file's choice, opening and export.
namespace lavrix::expenses {

class TForm_FaturaDeb;

// "&Procura".
void ProcuraFaturaEmitidaDeb(TForm_FaturaDeb& t);
// "&Cancela Fatura".
void CancelaFaturaDebDaTela(TForm_FaturaDeb& t);
// The path's dialog, "&Abrir" and "&Transferir".
void EscolheArquivoTransferenciaDeb(TForm_FaturaDeb& t);
void AbreArquivoTransferenciaDeb(TForm_FaturaDeb& t);
void TransfereDebites(TForm_FaturaDeb& t);

} // namespace lavrix::expenses
