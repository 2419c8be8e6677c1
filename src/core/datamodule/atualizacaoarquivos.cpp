#include "core/datamodule/atualizacaoarquivos.h"

#include <QHash>

namespace lavrix::core {

namespace {
QHash<QString, std::function<void()>>& reaberturas()
{
    static QHash<QString, std::function<void()>> r;
    return r;
}
} // namespace

void registraReaberturaModulo(const QString& modulo, std::function<void()> reabre)
{
    if (reabre) reaberturas().insert(modulo, std::move(reabre));
    else reaberturas().remove(modulo);
}

void reabreModulo(const QString& modulo)
{
    const auto reabre = reaberturas().value(modulo);
    if (reabre) reabre();
}

} // namespace lavrix::core
