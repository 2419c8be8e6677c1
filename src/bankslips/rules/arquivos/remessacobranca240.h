#pragma once
// The FEBRABAN CNAB 240 collection file of the older collection road (every
// bank without a CNAB 400 layout of its own, and every bank but 001 under
// "Forçar CNAB-240"): the file header, one batch header, segments P and Q
// of each title (P numbered 2k - 1 and Q 2k for the k-th title), the batch
// trailer counting 2n + 2 records and the file trailer 2n + 4. The agency
// and account of a segment P are those of the agreement of the row's Conta;
// the headers', those of the chosen agreement. Every record goes through
// the fixed-width record kit, so a value that does not fit stops the file
// with the field named and nothing is written.
#include "bankslips/rules/arquivos/remessacobranca400.h"

namespace lavrix::bankslips {

// The records of the run (240 characters each), or the refusal: a row
// whose Conta no agreement has ("Ocorreu um erro de checagem de dados. Os
// dados estao inconsistentes. Operacao terminada"), a composed nosso
// número longer than its 20 positions, any field that does not fit.
Resultado<QStringList> EscreveRemessaCobranca240(ContextoRemessaCobranca& ctx, QList<TituloRemessaCobranca>& titulos);

// The message of a row without its agreement.
QString MensagemConvenioInconsistente();

} // namespace lavrix::bankslips
