#pragma once
// Santander (033): nosso número of 12 digits with its modulo 11 digit; the
// free field "9", assignor code (7), nosso número and digit (13), IOS and
// wallet (3); the CNAB 400 and CNAB 240 collection files, 09 the plain
// write-off, and the interest its CNAB 240 remittance takes.
#include "bankslips/rules/bancos/regrasbanco.h"

#include <memory>

namespace lavrix::bankslips {

std::unique_ptr<RegrasBanco> RegrasSantander();

} // namespace lavrix::bankslips
