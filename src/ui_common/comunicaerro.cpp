#include "ui_common/comunicaerro.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/ui/failure.h"

#include <QWidget>

namespace lavrix::ui_common {

namespace {
ComunicaErroFn& installed()
{
    static ComunicaErroFn fn;
    return fn;
}

bool minimizarDesabilitado()
{
    // The parameters are read once the data module is open for the session.
    const db::Database& db = core::database();
    if (!db.isValid() || !db.isOpen() || !core::datamGer().isOpen()) return false;
    try {
        return core::datamGer().LeParametroLogico(QStringLiteral("DesabilitaBotaoMinimizar"));
    } catch (const std::exception&) {
        return false;
    }
}
} // namespace

void DesabilitaMinimizar(QWidget* form)
{
    if (!form || !minimizarDesabilitado()) return;
    Qt::WindowFlags flags = form->windowFlags();
    // Without the customise hint the window manager decides the buttons;
    // name the ones kept so only the minimise button goes.
    if (!flags.testFlag(Qt::CustomizeWindowHint)) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form->windowType() != Qt::Dialog) flags |= Qt::WindowMaximizeButtonHint;
    }
    flags &= ~Qt::WindowMinimizeButtonHint;
    const bool visible = form->isVisible();
    form->setWindowFlags(flags);
    if (visible) form->show();
}

void setComunicaErro(ComunicaErroFn dialog) { installed() = std::move(dialog); }

void MostraComunicaErro(QObject* sender, const std::exception& e, const QString& extra)
{
    if (installed()) installed()(sender, e, extra);
    else ui::reportException(sender, e);
}

} // namespace lavrix::ui_common
