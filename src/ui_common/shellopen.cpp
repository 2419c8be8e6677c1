#include "ui_common/shellopen.h"

#include <QDesktopServices>
#include <QUrl>

namespace lavrix::ui_common {

namespace {
std::function<bool(const QString&)>& hook()
{
    static std::function<bool(const QString&)> h;
    return h;
}
} // namespace

bool abreArquivo(const QString& path)
{
    if (hook()) return hook()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setAbreArquivoHook(std::function<bool(const QString&)> opener) { hook() = std::move(opener); }

} // namespace lavrix::ui_common
