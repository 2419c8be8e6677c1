#pragma once
// Printing issued NFS-e for the screens of subsystems that come before the
// service-invoice subsystem (payables and receivables, bank slips, NFS-e
// transmission), which installs it at start
// (core::installService<core::ImpressaoNFSe>).
#include "core/serviceregistry.h"

#include <QString>
#include <QStringList>

namespace lavrix::core {

class ImpressaoNFSe {
public:
    virtual ~ImpressaoNFSe() = default;
    // The entry every screen calls: per business unit with UsaNFSePorUnidade,
    // else the city layouts (the billing address when asked). Answers the
    // PDF written, if any.
    virtual QString ImprimeNFSe(const QStringList& notas, bool enderecoCobranca, const QString& arquivoPdf) = 0;
    // The generic layout in an order ("Cliente,*Valor NF"); saida 0 the file
    // (else the report viewer), 1 a PDF opened, 2 the preview.
    virtual QString ImprimeNFSePorUnidade(const QStringList& notas, const QString& arquivoPdf, const QString& ordem,
                                          int saida) = 0;
};

} // namespace lavrix::core
