#include "platform/ui/failure.h"

#include "platform/db/dberror.h"
#include "platform/ui/prompt.h"

#include <stdexcept>

namespace lavrix::ui {

namespace {
ErrorReporter& reporter()
{
    static ErrorReporter r;
    return r;
}
} // namespace

QString exceptionText(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const db::DbError*>(&e)) return db->text();
    return QString::fromUtf8(e.what());
}

void reportException(QObject* sender, const std::exception& e)
{
    if (dynamic_cast<const Abort*>(&e)) return;
    if (dynamic_cast<const ErroConversao*>(&e)) {
        error(exceptionText(e));
        return;
    }
    if (reporter()) reporter()(sender, e);
    else error(exceptionText(e));
}

void reportUnknownException(QObject* sender)
{
    reportException(sender, std::runtime_error("Ocorreu um erro inesperado."));
}

void setErrorReporter(ErrorReporter r) { reporter() = std::move(r); }

} // namespace lavrix::ui
