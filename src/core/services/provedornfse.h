#pragma once
// The NFS-e provider of a municipality, answered by the service-invoice
// subsystem, which installs its implementation at start
// (core::installService<core::ProvedorNFSe>).
#include "core/serviceregistry.h"

#include <QString>

namespace lavrix::core {

class ProvedorNFSe {
public:
    virtual ~ProvedorNFSe() = default;
    // The provider name the NFS-e rules assign to an IBGE municipality code
    // ("Recife", "BHISS", "Prodam", "ISSDigital", ...); "Nenhum" for a
    // municipality no provider serves or a code that is not a number.
    virtual QString RetornaProvedorNFSe(const QString& codigoMunicipio) = 0;
};

// The installed provider's answer; empty while none is installed.
inline QString RetornaProvedorNFSe(const QString& codigoMunicipio)
{
    ProvedorNFSe* p = service<ProvedorNFSe>();
    return p ? p->RetornaProvedorNFSe(codigoMunicipio) : QString();
}

} // namespace lavrix::core
