#pragma once
// User profile rules at start: the session cache installed as
// core::RegrasPerfil, the rule registry "TFrm_Cad_Perfil_Regra" and the
// selection dialog "TFrm_Perfil_Selecionar" in the screen registry.
namespace lavrix::shell {

void registerProfileRules();

} // namespace lavrix::shell
