/*
 * Abort is caught ahead of std::exception, so an aborted handler returns normally and only other
 * standard exceptions get reported.
 */
#include "ui_common/screenaction.h"

#include "platform/ui/failure.h"

namespace lavrix::ui_common {

void executa(QObject* sender, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const ui::Abort&) {
    } catch (const std::exception& e) {
        ui::reportException(sender, e);
    }
}

} // namespace lavrix::ui_common
