#pragma once
// The local files of a workstation (DB.Lav, ConfigDB.ini, Instalacao.ini,
// Label.txt, ContratoUso.txt) live in the user's configuration folder
// (~/.config/Lavrix: QStandardPaths::GenericConfigLocation + "/Lavrix", the
// same for every deliverable), since an installed program's folder is
// read-only. The installation folder (InstallationSettings::folder) keeps
// the copies an installation ships; they are read only when the user has
// none. Files shipped alone (orgaos.xml) stay in the installation folder.
#include <QString>

namespace lavrix::core {

class LocalFiles {
public:
    // The user's configuration folder, always ending with "/".
    static QString userConfigFolder();
    // Where a local file is read: the user's copy when it exists, else the
    // installation folder's when found there, else the user's path.
    static QString readPath(const QString& name);
    // Where a local file is written: the user's copy (its folder made).
    static QString writePath(const QString& name);
    // Points the user's configuration folder elsewhere (tests); empty goes
    // back to the standard one.
    static void setUserConfigFolder(const QString& folder);
};

} // namespace lavrix::core
