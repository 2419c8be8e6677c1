/*
 * Keeps one implementation per interface type in a process-wide map, next to a list of hook names
 * and an optional check that can refuse installs. The header's templates reduce an interface to
 * its type_index and reach the map through setService and findService. saveInstallation and
 * restoreInstallation copy the map and the check out and back, along with the state of registered
 * parts. Nothing here locks, so concurrent use needs outside synchronisation.
 */
#include "core/serviceregistry.h"

#include "core/installcheck.h"

#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <cxxabi.h>

#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace lavrix::core {

namespace {
// Built on first use, so an install made during static initialisation finds the map ready.
std::unordered_map<std::type_index, std::shared_ptr<void>>& services()
{
    static std::unordered_map<std::type_index, std::shared_ptr<void>> s;
    return s;
}

QStringList& hooks()
{
    static QStringList h;
    return h;
}

InstallCheck& installCheck()
{
    static InstallCheck c;
    return c;
}
} // namespace

// `lavrix::core::AgendaPrazos` becomes `core::AgendaPrazos`. If demangling fails, the raw type
// name is used.
QString interfaceName(std::type_index type)
{
    int status = 0;
    char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && plain ? plain : type.name());
    std::free(plain);
    if (name.startsWith(QLatin1String("lavrix::"))) name.remove(0, 8);
    return name;
}

QStringList installedServices()
{
    QStringList names;
    for (const auto& entry : services()) names << interfaceName(entry.first);
    names << hooks();
    names.sort();
    return names;
}

void noteHook(const QString& name, bool installed)
{
    // Removing first keeps a name noted twice from being listed twice.
    hooks().removeAll(name);
    if (installed) hooks() << name;
}

void setInstallCheck(InstallCheck check) { installCheck() = std::move(check); }

bool mayInstall(const QString& what) { return !installCheck() || installCheck()(what); }

struct Installation {
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    InstallCheck check;
    std::vector<InstallationRestore> parts;
};

namespace {
std::vector<std::function<InstallationRestore()>>& installationParts()
{
    static std::vector<std::function<InstallationRestore()>> p;
    return p;
}
} // namespace

void addInstallationPart(std::function<InstallationRestore()> save) { installationParts().push_back(std::move(save)); }

// Copies share the implementations, not clone them. A part added after the save is not in it, so
// restoring leaves that part alone.
std::shared_ptr<const Installation> saveInstallation()
{
    auto saved = std::make_shared<Installation>(Installation{services(), installCheck(), {}});
    for (const auto& save : installationParts()) saved->parts.push_back(save());
    return saved;
}

void restoreInstallation(const Installation& saved)
{
    // Assigned directly, without asking mayInstall; the parts run last, when services and check
    // are already back.
    services() = saved.services;
    installCheck() = saved.check;
    for (const InstallationRestore& restore : saved.parts) restore();
}

QString notAvailableMessage() { return QStringLiteral("Esta função não está disponível nesta versão do Lavrix."); }

void detail::setService(std::type_index type, std::shared_ptr<void> impl)
{
    // A refusal also blocks removal: with a null impl the installed service stays.
    if (!mayInstall(interfaceName(type))) return;
    if (impl) services()[type] = std::move(impl);
    else services().erase(type);
}

// The pointer does not own the service; it is valid only while that implementation stays alive.
void* detail::findService(std::type_index type)
{
    const auto it = services().find(type);
    return it == services().end() ? nullptr : it->second.get();
}

void serviceUnavailable()
{
    ui::information(notAvailableMessage());
    throw ui::Abort();
}

} // namespace lavrix::core
