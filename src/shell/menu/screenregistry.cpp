#include "shell/menu/screenregistry.h"

#include <QHash>

namespace lavrix::shell {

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

QString notAvailableMessage() { return QStringLiteral("Esta função não está disponível nesta versão do Lavrix."); }

} // namespace lavrix::shell
