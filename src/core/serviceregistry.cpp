#include "core/serviceregistry.h"

#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <unordered_map>

namespace lavrix::core {

namespace {
std::unordered_map<std::type_index, std::shared_ptr<void>>& services()
{
    static std::unordered_map<std::type_index, std::shared_ptr<void>> s;
    return s;
}
} // namespace

QString notAvailableMessage() { return QStringLiteral("Esta função não está disponível nesta versão do Lavrix."); }

void detail::setService(std::type_index type, std::shared_ptr<void> impl)
{
    if (impl) services()[type] = std::move(impl);
    else services().erase(type);
}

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
