/*
 * Runs the billing screens' own registration functions, then installs two services under their
 * interface types.
 */
#include "billing/registerbilling.h"

#include "billing/screens/registrocentralfat.h"
#include "billing/screens/registrofatcont.h"
#include "billing/screens/registrofatcpr.h"
#include "billing/screens/previafatura.h"
#include "billing/screens/registrofaturaficha.h"
#include "billing/screens/tfrmfatminimopastas.h"
#include "billing/screens/tfrmrelquillon.h"
#include "billing/screens/tfrmselecionaunidade.h"
#include "core/serviceregistry.h"

namespace lavrix::billing {

void registerBilling()
{
    registraFaturaFicha();
    registerFatCont();
    registerFatMinimoPastas();
    registraCentralFaturamento();
    registerFatCpr();
    registerRelQuillon();
    // Installed under the interface and not the concrete class, so code that asks for
    // AcoesFaturaFicha does not have to know PreviaFaturaFicha.
    core::installService<AcoesFaturaFicha>(std::make_shared<PreviaFaturaFicha>());
    core::installService<core::SelecaoUnidade>(std::make_shared<SelecaoUnidadeDialogo>());
}

} // namespace lavrix::billing
