#pragma once
// Registration of the billing central by name.
namespace lavrix::billing {

void registraCentralFaturamento();

} // namespace lavrix::billing
