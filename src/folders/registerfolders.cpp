#include "folders/registerfolders.h"

namespace lavrix::folders {

void registerFolders()
{
    // The folder record itself needs no registration: its own tables are
    // deleted with a folder (exclusaopasta.h) and its save steps of later
    // tabs (ganchospasta.h) stay empty until those tabs install them here.
}

} // namespace lavrix::folders
