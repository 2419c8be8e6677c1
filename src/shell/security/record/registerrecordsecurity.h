#pragma once
// Record-level security at start: the rule engine installed as
// core::SegurancaRegistro and the rule editor registered as "TFrm_Seguranca".
namespace lavrix::shell {

void registerRecordSecurity();

} // namespace lavrix::shell
