#include "ui_common/screenregistry.h"

#include "core/serviceregistry.h"
#include "platform/ui/prompt.h"

#include <QHash>

namespace lavrix::ui_common {

namespace {
QHash<QString, ScreenFactory>& registry()
{
    static QHash<QString, ScreenFactory> r;
    return r;
}
} // namespace

void registerScreen(const QString& className, ScreenFactory factory) { registry().insert(className, std::move(factory)); }

void unregisterScreen(const QString& className) { registry().remove(className); }

ScreenFactory screenFactory(const QString& className) { return registry().value(className); }

QWidget* createScreen(const QString& className, QWidget* parent, const QString& entry)
{
    const ScreenFactory factory = screenFactory(className);
    if (!factory) {
        ui::information(core::notAvailableMessage());
        return nullptr;
    }
    return factory(parent, ScreenRequest{className, entry, {}});
}

} // namespace lavrix::ui_common
