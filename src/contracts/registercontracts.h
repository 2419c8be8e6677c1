#pragma once
// The fee-contract subsystem's registration at start: the contract screen
// "TForm_Contratos" with its entries, the contract screen service the folder
// screen drives (core::TelaContratos) and the delete participants of the
// contract's own tables.
namespace lavrix::contracts {

void registerContracts();

} // namespace lavrix::contracts
