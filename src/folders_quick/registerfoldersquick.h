#pragma once
// Registration of the simplified folder screens' pieces at the program's
// start: the folder data module, the opposing-party lookups, the party and
// co-litigant screens and the co-litigants' part of a folder's deletion.
namespace lavrix::folders_quick {

void registerFoldersQuick();
// The folder's co-litigant rows deleted with the folder.
void registraExclusaoLitisconsortes();

} // namespace lavrix::folders_quick
