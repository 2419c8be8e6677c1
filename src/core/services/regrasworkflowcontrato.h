#pragma once
// The rule groups of the contract workflow rows, as the catalogues
// subsystem installs them at start: the fee contracts' workflow tab asks it
// to copy a principal row onto the rows of its group after the row or one
// of its dependencies changed. While none is installed nothing is copied.
#include "platform/db/database.h"

namespace lavrix::core {

class RegrasWorkflowContrato {
public:
    virtual ~RegrasWorkflowContrato() = default;
    // Copies the principal row (its columns and dependencies) onto the
    // members of the group it heads; false for a row that heads none.
    virtual bool ReplicaRegraWorkflowContrato(db::Database& db, int ident) = 0;
};

} // namespace lavrix::core
