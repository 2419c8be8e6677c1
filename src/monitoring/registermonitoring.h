#pragma once
// Registration of the court-monitoring robot at the program's start: the
// menu window TFrm_Vigilo_Menu ("Configurações" of the monitoring menu) and
// the configuration window TFrm_Configura_Pluvo.
namespace lavrix::monitoring {

void registerMonitoring();

} // namespace lavrix::monitoring
