#pragma once
// What the program has installed of its own implementations (services,
// screens, hooks a later subsystem fills), and the check that may refuse an
// install: the journeys set one so that a test never stands in for the
// program itself.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <typeindex>

namespace lavrix::core {

// The interface's name below the lavrix namespace ("core::AgendaPrazos").
QString interfaceName(std::type_index type);

// The interfaces with an implementation installed, by interfaceName, sorted:
// those of the service registry and the hooks noted below.
QStringList installedServices();

// A hook a later subsystem fills outside the service registry (the document
// store, the mail screen) notes here whether it holds an implementation.
void noteHook(const QString& name, bool installed);

// Consulted before every install or removal of an implementation of the
// program's own, with what it is ("core::AgendaPrazos", "TForm_Pastas");
// refuses by answering false. Without a check every install goes through.
using InstallCheck = std::function<bool(const QString& what)>;
void setInstallCheck(InstallCheck check);
bool mayInstall(const QString& what);

// The service registry and the install check as they stand, to be put back
// later: the test programs give each test of a process the installation it
// found at its start, as if it were the process's first. (The hooks noted
// above stay as their own setters leave them, with the names noted.)
struct Installation;
std::shared_ptr<const Installation> saveInstallation();
void restoreInstallation(const Installation& saved);
// Another registry of the program's implementations (the screens') joins
// what saveInstallation keeps: `save` answers what puts back what it saw.
using InstallationRestore = std::function<void()>;
void addInstallationPart(std::function<InstallationRestore()> save);

} // namespace lavrix::core
