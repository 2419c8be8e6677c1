#pragma once
// Itaú (341): nosso número of 8 digits with its modulo 10 DAC, printed
// wallet "/" number "-" DAC; the free field wallet, nosso número, DAC,
// agency, account, the agency/account DAC and "000" (the wallets of the
// firm's own number their own field); the CNAB 400 and CNAB 240 collection
// files.
#include "bankslips/rules/bancos/regrasbanco.h"

#include <memory>

namespace lavrix::bankslips {

std::unique_ptr<RegrasBanco> RegrasItau();

} // namespace lavrix::bankslips
