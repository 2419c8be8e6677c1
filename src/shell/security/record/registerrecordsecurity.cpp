/*
 * Wires the record security into the program at start, so that code asking for
 * core::SegurancaRegistro gets the rule engine and a request for the screen "TFrm_Seguranca" gets
 * a new editor with the given parent.
 */
#include "shell/security/record/registerrecordsecurity.h"

#include "core/serviceregistry.h"
#include "shell/security/record/tfrm_seguranca.h"
#include "shell/security/record/u_seguranca_regras.h"
#include "ui_common/screenregistry.h"

#include <memory>

namespace lavrix::shell {

void registerRecordSecurity()
{
    core::installService<core::SegurancaRegistro>(std::make_shared<SegurancaRegras>());
    ui_common::registerScreen(QStringLiteral("TFrm_Seguranca"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_Seguranca(parent);
                              });
}

} // namespace lavrix::shell
