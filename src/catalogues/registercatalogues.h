#pragma once
// Registration of the legal catalogues at the program's start: the rename
// services of movement codes and courts and the process data module.
namespace lavrix::catalogues {

void registerCatalogues();

} // namespace lavrix::catalogues
