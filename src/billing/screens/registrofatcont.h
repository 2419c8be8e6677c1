#pragma once
// Registration of the contract billing screen by name.
namespace lavrix::billing {

void registerFatCont();

} // namespace lavrix::billing
