#pragma once
// Whether a receivable is an item of an issued service invoice, for the
// payables and receivables subsystem, which comes before the service-invoice
// subsystem; that one installs it at start
// (core::installService<core::NotaFiscalCPR>). Without it no receivable is
// in an invoice.
#include "core/serviceregistry.h"

#include <QtGlobal>

namespace lavrix::core {

class NotaFiscalCPR {
public:
    virtual ~NotaFiscalCPR() = default;
    // The receivable is an item of an invoice neither cancelled nor with its RPS cancelled.
    virtual bool CPREmNotaFiscalAtiva(qint64 cprIdent) = 0;
};

} // namespace lavrix::core
