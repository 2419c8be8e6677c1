#pragma once
// The default fee contract of a client, as the fee-contract subsystem
// installs it. While none is installed a client has no default contract.
#include <QString>

namespace lavrix::core {

class ContratoDefault {
public:
    virtual ~ContratoDefault() = default;
    // The contract number for the client, its account (PRConta), the client
    // type ("Cliente") and optionally a folder code; empty when none fits.
    virtual QString Get_Contrato_Default(const QString& cliente, const QString& prConta, const QString& tipoCliente,
                                         const QString& pasta) = 0;
};

// The installed answer; empty while none is installed.
QString Get_Contrato_Default(const QString& cliente, const QString& prConta, const QString& tipoCliente,
                             const QString& pasta);

} // namespace lavrix::core
