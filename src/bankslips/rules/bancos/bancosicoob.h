#pragma once
// Sicoob (756): nosso número of 7 digits and its digit by the weights
// 3, 1, 9, 7 over the cooperative (the agency, 4), the client code (the
// assignor code, 10) and the number; the free field wallet (1),
// cooperative (4), modality (the account's modality, 2), client code (7),
// number and digit (8) and the installment (3); the bank's CNAB 240
// collection files, 09 the plain write-off.
#include "bankslips/rules/bancos/regrasbanco.h"

#include <memory>

namespace lavrix::bankslips {

std::unique_ptr<RegrasBanco> RegrasSicoob();

} // namespace lavrix::bankslips
