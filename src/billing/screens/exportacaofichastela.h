#pragma once
// The page "Exportar Fichas" of the time-sheet invoicing screen: the file
// chooser, "&Abrir" and "&Transferir" (the records, the marking, the
// voucher, the credit entry and the audit row).
namespace lavrix::billing {

class TForm_Fatura;

void EscolheArquivoTransferencia(TForm_Fatura& t);
void AbreArquivoTransferencia(TForm_Fatura& t);
void TransfereFichas(TForm_Fatura& t);

} // namespace lavrix::billing
