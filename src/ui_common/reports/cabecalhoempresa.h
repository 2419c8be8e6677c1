#pragma once
// The firm's name, address line and logo for the standard listings. The
// application shell, which reads the installation profile, installs the
// provider at start; without one the header is empty.
#include "platform/report/bandedreport.h"

#include <functional>

namespace lavrix::ui_common {

void setCabecalhoEmpresa(std::function<report::FirmHeader()> provider);
report::FirmHeader cabecalhoEmpresa();

} // namespace lavrix::ui_common
