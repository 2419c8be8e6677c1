#pragma once
// The program's last word on a fatal signal (invalid memory access, bus
// error, arithmetic fault, illegal instruction, abort): one line
// "Situação inesperada no sistema " + the signal in the day's log, then the
// program ends as the signal demands. Nothing is shown to the user.
namespace lavrix::shell {

// Installs the handler; the log folder is the one in use at this call.
void instalaTratadorSinaisFatais();

} // namespace lavrix::shell
