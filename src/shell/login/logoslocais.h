#pragma once
// The local copies of the firm's logos: after a login the images kept in the
// settings row (LogoEntrada, LogoRelatorio) are written to the per-user
// files that the login window and the main window read.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::shell {

// Writes "IDLEntradaLogo.dll" (the login logo) and "IDL.dll" (the report
// logo) into the folder when they differ from the stored images; a logo
// removed from the database removes its copy, so the readers fall back to
// the program's own files. Answers false when a file could not be written
// (the program keeps the copy it had).
bool copiaLogosLocais(db::Database& db, const QString& pasta);

} // namespace lavrix::shell
