#pragma once
// The reimbursement invoicing screen's two buttons over the selection
// dialog: "Selecionar Debites" (selection mode with the listed expenses)
// and "Selecionar Debites \ Aguardando Documentos" (status-change mode with
// the listed expenses of status 0 or 4, then the list read again with its
// kept restriction).
namespace lavrix::expenses {

class TForm_FaturaDeb;

void SelecionaDebitesDaTela(TForm_FaturaDeb& t);
void AguardandoDocumentosDaTela(TForm_FaturaDeb& t);

} // namespace lavrix::expenses
