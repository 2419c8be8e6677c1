#include "registries/registerregistries.h"

#include "core/datamodule/tdatam_ger.h"
#include "registries/data/registrieslookups.h"
#include "registries/rename/trocacodigoregistros.h"

namespace lavrix::registries {

void registerRegistries()
{
    registraServicosTroca();
    registerRegistriesLookups(core::datamGer());
}

} // namespace lavrix::registries
