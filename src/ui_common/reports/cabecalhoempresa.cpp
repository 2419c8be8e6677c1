/*
 * Keeps one provider in a function-local static, built on first use, and asks it afresh on each
 * cabecalhoEmpresa call, caching no header.
 */
#include "ui_common/reports/cabecalhoempresa.h"

namespace lavrix::ui_common {

namespace {
std::function<report::FirmHeader()>& provedor()
{
    static std::function<report::FirmHeader()> p;
    return p;
}
} // namespace

void setCabecalhoEmpresa(std::function<report::FirmHeader()> provider) { provedor() = std::move(provider); }

report::FirmHeader cabecalhoEmpresa() { return provedor() ? provedor()() : report::FirmHeader(); }

} // namespace lavrix::ui_common
