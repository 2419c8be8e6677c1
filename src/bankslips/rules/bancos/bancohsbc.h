#pragma once
// HSBC (399), registered collection: nosso número of 10 digits and its
// modulo 11 digit of weights 2 to 7; the free field number and digit (11),
// agency (4), account (7), wallet "00" and "1"; the FEBRABAN CNAB 240
// collection files.
#include "bankslips/rules/bancos/regrasbanco.h"

#include <memory>

namespace lavrix::bankslips {

std::unique_ptr<RegrasBanco> RegrasHsbc();

} // namespace lavrix::bankslips
