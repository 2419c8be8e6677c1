#pragma once
// Banco Mercantil (389): nosso número of 10 digits and its modulo 11 digit
// over the agency and the number; the free field agency (4), number and
// digit (11), contract (the assignor code, 9) and the discount flag; the
// FEBRABAN CNAB 240 collection files.
#include "bankslips/rules/bancos/regrasbanco.h"

#include <memory>

namespace lavrix::bankslips {

std::unique_ptr<RegrasBanco> RegrasMercantil();

} // namespace lavrix::bankslips
