#include "billing/registerbilling.h"

#include "billing/screens/registrofaturaficha.h"

namespace lavrix::billing {

void registerBilling()
{
    registraFaturaFicha();
}

} // namespace lavrix::billing
