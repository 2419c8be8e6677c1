#pragma once
// Registration of the court-monitoring robot at the program's start: the
// menu window TFrm_Vigilo_Menu ("Configurações" of the monitoring menu) and
// the configuration window TFrm_Configura_Pluvo, the rules window
// TFrm_Processos_Usa_Pluvo and the data module's lookup of the rules.
namespace lavrix::monitoring {

void registerMonitoring();

} // namespace lavrix::monitoring
