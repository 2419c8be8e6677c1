#include "billing/registerbilling.h"

namespace lavrix::billing {

void registerBilling()
{
}

} // namespace lavrix::billing
