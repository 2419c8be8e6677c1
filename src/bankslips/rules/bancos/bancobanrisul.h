#pragma once
// Banrisul (041): nosso número of 8 digits and its double digit (modulo 10,
// then modulo 11 of weights 2 to 7); the free field product "2", "1",
// agency (4), assignor code (7), number (8), "40" and the field's double
// digit; the FEBRABAN CNAB 240 collection files.
#include "bankslips/rules/bancos/regrasbanco.h"

#include <memory>

namespace lavrix::bankslips {

std::unique_ptr<RegrasBanco> RegrasBanrisul();

} // namespace lavrix::bankslips
