#pragma once
// Banco do Nordeste (004): nosso número of 7 digits and its modulo 11
// digit of weights 2 to 8; the free field agency (4), account (7) and its
// digit, number and digit (8), wallet (2) and "000"; the FEBRABAN CNAB 240
// collection files.
#include "bankslips/rules/bancos/regrasbanco.h"

#include <memory>

namespace lavrix::bankslips {

std::unique_ptr<RegrasBanco> RegrasBancoDoNordeste();

} // namespace lavrix::bankslips
