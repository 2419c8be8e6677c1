#pragma once
// Banestes (021): nosso número of 8 digits and two modulo 11 digits (weights
// 2 to 9, then 2 to 10 over the number and the first); the ASBACE free field
// number (8), account (11), collection kind, "021" and its two digits; the
// FEBRABAN CNAB 240 collection files.
#include "bankslips/rules/bancos/regrasbanco.h"

#include <memory>

namespace lavrix::bankslips {

std::unique_ptr<RegrasBanco> RegrasBanestes();

} // namespace lavrix::bankslips
