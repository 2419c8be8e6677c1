#pragma once
// Banco Safra (422): nosso número of 8 digits and its modulo 11 digit; the
// free field system "7", agency and digit (5), account and digit (9),
// number and digit (9), "2" registered; the FEBRABAN CNAB 240 collection
// files, 09 the plain write-off.
#include "bankslips/rules/bancos/regrasbanco.h"

#include <memory>

namespace lavrix::bankslips {

std::unique_ptr<RegrasBanco> RegrasSafra();

} // namespace lavrix::bankslips
