#pragma once
// Registers the invoice print screen "TForm_FatCpr" by name: the
// receivables, the billing generations and the cover letters open it.
namespace lavrix::billing {

void registerFatCpr();

} // namespace lavrix::billing
