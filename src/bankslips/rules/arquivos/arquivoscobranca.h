#pragma once
// The collection files of a bank account on disk: the remittance written
// by the bank's writer for the account's layout into the caller's folder
// under the bank's default name, and the return file read by the bank's
// reader for the layout the file itself shows.
#include "bankslips/rules/bancos/regrasbanco.h"
#include "bankslips/rules/resultado.h"

#include <QString>

namespace lavrix::bankslips {

// Writes the remittance (whole, or nothing under the bank's name) and gives
// its full path. Refused with nothing written: a bank without a writer for
// the layout, a folder that does not exist, any refusal of the writer.
Resultado<QString> GravaRemessaCobranca(const RegrasBanco& regras, const PedidoRemessa& pedido, const QString& pasta);

// Reads a return file: 400-character records are CNAB 400, anything else
// is taken for CNAB 240 (whose reader refuses records of another length).
// Refused: a missing or empty file, a bank without a reader for the
// layout, any refusal of the reader (another bank's file among them).
Resultado<Retorno> LeRetornoCobranca(const RegrasBanco& regras, const QString& caminho);

} // namespace lavrix::bankslips
