#pragma once
// Registration of the service invoices at the program's start.
namespace lavrix::invoices {

void registerInvoices();

} // namespace lavrix::invoices
