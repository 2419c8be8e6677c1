#pragma once
// Registration of the simplified folder screens' pieces at the program's
// start: the folder data module and the opposing-party lookups.
namespace lavrix::folders_quick {

void registerFoldersQuick();

} // namespace lavrix::folders_quick
