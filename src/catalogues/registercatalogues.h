#pragma once
// Registration of the legal catalogues at the program's start: the rename
// services of movement codes and courts, the process data module, the
// security groups screen and the contract workflows of new movements.
namespace lavrix::catalogues {

void registerCatalogues();

} // namespace lavrix::catalogues
