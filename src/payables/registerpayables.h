#pragma once
// Registration of payables and receivables at the program's start: the
// finance lookup module (TDatam_fin) and the default apportionment that
// every writer of new records and payments applies.

namespace lavrix::payables {

void registerPayables();

} // namespace lavrix::payables
