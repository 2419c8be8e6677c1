#pragma once
// Workstation settings: an INI file "LavrixConfigLocal.dll" in the per-user
// base folder (PastaBaseLavrix()). When it does not exist yet and the
// installation folder holds a file of that name, that file is copied first,
// so an installation can ship default values.
#include <QString>

namespace lavrix::core {

// Writes the value, creating the base folder first; false on any error.
bool GravaConfigLocal(const QString& section, const QString& key, const QString& value);
// The value, empty when absent.
QString LeConfigLocal(const QString& section, const QString& key);

// The value read as a boolean: a whole number other than 0 is true; absent
// or anything else is false.
bool LeConfigLocalLogico(const QString& section, const QString& key);

// Path of the workstation settings file.
QString ArquivoConfigLocal();

} // namespace lavrix::core
