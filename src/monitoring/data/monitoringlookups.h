#pragma once
// The data module's cached lookup of the monitoring rules.
namespace lavrix::core {
class TDatam_Ger;
}

namespace lavrix::monitoring {

// Registers qryRegraVigilo (every rule, by code), opened by every Abre.
void registerMonitoringLookups(core::TDatam_Ger& dm);

} // namespace lavrix::monitoring
