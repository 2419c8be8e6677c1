/*
 * Keeps one process-wide map from class name to factory. Registration fills it, and createScreen
 * looks a name up and calls its factory, or shows a message and answers nullptr. Adding and
 * removing both ask core::mayInstall first, and a refused change is dropped without notice.
 */
#include "ui_common/screenregistry.h"

#include "core/installcheck.h"
#include "core/serviceregistry.h"
#include "ui_common/registeredscreens.h"
#include "platform/ui/prompt.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

namespace lavrix::ui_common {

namespace {
// Built on the first call, so static initializers elsewhere may use the map before this file's own
// statics are set.
QHash<QString, ScreenFactory>& registry()
{
    static QHash<QString, ScreenFactory> r;
    return r;
}

// The registered screens are part of what core::saveInstallation keeps.
const bool g_telasNaInstalacao = [] {
    // The outer function copies the map when it is called; the one it returns assigns that copy
    // back, which also drops screens registered in between.
    core::addInstallationPart([] {
        return core::InstallationRestore([saved = registry()] { registry() = saved; });
    });
    return true;
}();
} // namespace

QString ScreenRequest::argument() const
{
    // First "(" and last ")", so nested pairs survive: "abre(f(1))" gives "f(1)", and "inicia()"
    // gives an empty text.
    const qsizetype abre = entry.indexOf(QLatin1Char('('));
    const qsizetype fecha = entry.lastIndexOf(QLatin1Char(')'));
    if (abre < 0 || fecha <= abre) return {};
    return entry.mid(abre + 1, fecha - abre - 1).trimmed();
}

void registerScreen(const QString& className, ScreenFactory factory)
{
    if (core::mayInstall(className)) registry().insert(className, std::move(factory));
}

void unregisterScreen(const QString& className)
{
    if (core::mayInstall(className)) registry().remove(className);
}

QStringList registeredScreens()
{
    QStringList names = registry().keys();
    names.sort();
    return names;
}

ScreenFactory screenFactory(const QString& className) { return registry().value(className); }

QWidget* createScreen(const QString& className, QWidget* parent, const QString& entry)
{
    const ScreenFactory factory = screenFactory(className);
    if (!factory) {
        tellNotAvailable();
        return nullptr;
    }
    return factory(parent, ScreenRequest{className, entry, {}});
}

void tellNotAvailable() { ui::information(core::notAvailableMessage()); }

void showModal(QWidget* screen)
{
    // The QPointer turns null if the dialog is destroyed while exec runs, which keeps the delete
    // below from freeing it twice.
    QPointer<QWidget> w = screen;
    if (!w) return;
    if (auto* d = qobject_cast<QDialog*>(w.data())) {
        d->exec();
        if (w && !w->testAttribute(Qt::WA_DeleteOnClose)) delete w.data();
    } else {
        w->setWindowModality(Qt::ApplicationModal);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
}

} // namespace lavrix::ui_common
