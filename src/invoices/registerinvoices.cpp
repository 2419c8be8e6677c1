#include "invoices/registerinvoices.h"

namespace lavrix::invoices {

// The invoice screens and the NFS-e engine register here as they come; the
// record, its tables and its rules need nothing at start.
void registerInvoices() {}

} // namespace lavrix::invoices
