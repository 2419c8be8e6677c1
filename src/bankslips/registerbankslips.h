#pragma once
// Registration of the bank slips and bank files at the program's start.

namespace lavrix::bankslips {

void registerBankslips();

} // namespace lavrix::bankslips
