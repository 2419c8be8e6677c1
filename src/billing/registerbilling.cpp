#include "billing/registerbilling.h"

#include "billing/screens/registrofatcont.h"

namespace lavrix::billing {

void registerBilling()
{
    registerFatCont();
}

} // namespace lavrix::billing
