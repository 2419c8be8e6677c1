#include "platform/ui/handlerguard.h"

#include "platform/ui/failure.h"

namespace lavrix::ui {

void executa(QObject* sender, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Abort&) {
    } catch (const std::exception& e) {
        reportException(sender, e);
    } catch (...) {
        reportUnknownException(sender);
    }
}

} // namespace lavrix::ui
