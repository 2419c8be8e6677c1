#pragma once
// What a folder's deletion removes of the opinion and product tabs besides
// the opinions the folder record deletes itself: the folder's theme rows,
// its products and their service orders, in the deletion's transaction.
namespace lavrix::folders {

// Registers the participant with the folder deletion (at start).
void registraExclusaoTemasProdutos();

} // namespace lavrix::folders
