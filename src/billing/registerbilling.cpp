#include "billing/registerbilling.h"

#include "billing/screens/registrofatcpr.h"

namespace lavrix::billing {

void registerBilling()
{
    registerFatCpr();
}

} // namespace lavrix::billing
