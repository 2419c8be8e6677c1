#pragma once
// Banco do Brasil (001): the nosso número by the agreement's size (4
// digits: agreement + 7, 6 digits: agreement + 5, both with a modulo 11
// digit, "X" for 10; 7 digits: agreement + 10, 17 digits without digit),
// the free field of each size, the agency and account digits "X"; the CNAB
// 400 collection files of the 7-digit agreements and the CNAB 240 ones.
#include "bankslips/rules/bancos/regrasbanco.h"

#include <memory>

namespace lavrix::bankslips {

std::unique_ptr<RegrasBanco> RegrasBancoDoBrasil();

} // namespace lavrix::bankslips
