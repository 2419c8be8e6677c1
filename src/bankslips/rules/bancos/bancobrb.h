#pragma once
// BRB (070): the ASBACE key "000", agency (3), account (7), wallet (1),
// sequence (6), "070" and its double digit; nosso número the wallet,
// sequence, "070" and the digits; the FEBRABAN CNAB 240 collection files.
#include "bankslips/rules/bancos/regrasbanco.h"

#include <memory>

namespace lavrix::bankslips {

std::unique_ptr<RegrasBanco> RegrasBrb();

} // namespace lavrix::bankslips
