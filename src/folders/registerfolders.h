#pragma once
// The case-folder subsystem's registration at start: the folder screen and
// its tabs register their screens, hooks (GanchosPasta) and the delete
// participants of their tables here.
namespace lavrix::folders {

void registerFolders();

} // namespace lavrix::folders
