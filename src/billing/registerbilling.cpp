#include "billing/registerbilling.h"

#include "billing/screens/registrofatcont.h"
#include "billing/screens/registrofaturaficha.h"

namespace lavrix::billing {

void registerBilling()
{
    registraFaturaFicha();
    registerFatCont();
}

} // namespace lavrix::billing
