#include "registries/registerregistries.h"

#include "registries/rename/trocacodigoregistros.h"

namespace lavrix::registries {

void registerRegistries() { registraServicosTroca(); }

} // namespace lavrix::registries
