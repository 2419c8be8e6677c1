#include "integrations/registerintegrations.h"

namespace lavrix::integrations {

void registerIntegrations()
{
    // Each screen and service of the integrations registers itself here.
}

} // namespace lavrix::integrations
