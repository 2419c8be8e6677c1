#pragma once
// Caixa Econômica Federal (104), registered collection: nosso número of 17
// digits, the modality ("1" registered, "2" without registration), "4"
// issued by the firm and the 15 digits of the sequence, with its modulo 11
// digit; the free field of the assignor code (6) and its digit, the number
// in three pieces around the modality and issuer, and the field's own
// digit; the bank's CNAB 240 collection files. Its write-off occurrence is
// not the plain write-off.
#include "bankslips/rules/bancos/regrasbanco.h"

#include <memory>

namespace lavrix::bankslips {

std::unique_ptr<RegrasBanco> RegrasCaixa();

} // namespace lavrix::bankslips
