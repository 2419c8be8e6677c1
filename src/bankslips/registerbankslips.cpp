#include "bankslips/registerbankslips.h"

namespace lavrix::bankslips {

// Nothing to register yet: the slip record, its screens and the bank files
// register here as they come.
void registerBankslips() {}

} // namespace lavrix::bankslips
