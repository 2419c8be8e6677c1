#pragma once
// Whether the payables/receivables screen is open with a record being
// edited, for the service-invoice subsystem's "Inserir CPR", which must not
// link receivables under an unsaved edit. The payables subsystem installs
// it at start (core::installService<core::EdicaoCPR>); without it the
// screen counts as not open.
#include "core/serviceregistry.h"

namespace lavrix::core {

class EdicaoCPR {
public:
    virtual ~EdicaoCPR() = default;
    virtual bool CPREmEdicao() = 0;
};

} // namespace lavrix::core
