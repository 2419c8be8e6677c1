#pragma once
// What the fee-contract workflow tab asks of the catalogues' workflow
// dialogs, created by name with createScreenWith: the clone dialog
// ("TFrm_WorkFlow_Contrato_Clone") and the rule-group dialog
// ("TFrm_WorkFlow_Contrato_Cad_Regras").
#include <QString>

namespace lavrix::ui_common {

class TelaClonaWorkflow {
public:
    virtual ~TelaClonaWorkflow() = default;
    // The rules chosen in the dialog are cloned into this contract.
    virtual void defineContratoDestino(const QString& contrato) = 0;
};

class TelaRegrasWorkflow {
public:
    virtual ~TelaRegrasWorkflow() = default;
    // The group of the contract's rule `ident` (0: a new group of the
    // contract).
    virtual void carregaDoContrato(int ident, const QString& contrato) = 0;
};

} // namespace lavrix::ui_common
