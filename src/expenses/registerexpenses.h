#pragma once
// Registration of the expense subsystem at the program's start: the
// service-code registry for its menu row.

namespace lavrix::expenses {

void registerExpenses();

} // namespace lavrix::expenses
