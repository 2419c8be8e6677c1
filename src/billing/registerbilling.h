#pragma once
// Registration of time-sheet and contract billing at the program's start:
// its screens by name in the screen registry and the services it installs.
namespace lavrix::billing {

void registerBilling();

} // namespace lavrix::billing
