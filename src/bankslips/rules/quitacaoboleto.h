#pragma once
// A slip kept in step with the payments of its receivables made elsewhere:
// paid once every receivable is, open again when a payment goes. Both run
// inside the caller's transaction and never end it.
#include "platform/db/database.h"

namespace lavrix::bankslips {

inline constexpr const char* MsgBoletoQuitado = "Boleto quitado com sucesso !";

// An open slip whose receivables are all settled (status 4) becomes paid
// (kind 2): the amounts paid above their values are its interest, below
// them its discount, the latest payment date its settlement date. True
// when it was marked paid.
bool QuitaBoletoCPRsBaixadas(db::Database& db, int codigoBoleto);

// The slip open again with its own value and manual interest, whatever its
// situation.
void ReabreBoleto(db::Database& db, int codigoBoleto);

} // namespace lavrix::bankslips
