#include "billing/registerbilling.h"

#include "billing/screens/registrofatcont.h"
#include "billing/screens/registrofatcpr.h"
#include "billing/screens/registrofaturaficha.h"

namespace lavrix::billing {

void registerBilling()
{
    registraFaturaFicha();
    registerFatCont();
    registerFatCpr();
}

} // namespace lavrix::billing
