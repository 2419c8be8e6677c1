#pragma once

namespace lavrix::nfse_transmission {

// The NFS-e transmission screens, registered by name at start.
void registerNFSeTransmission();

} // namespace lavrix::nfse_transmission
