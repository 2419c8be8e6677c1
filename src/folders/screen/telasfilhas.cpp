#include "folders/screen/telasfilhas.h"

#include "shell/main/childwindows.h"
#include "shell/main/tmain_form.h"
#include "ui_common/janelafilha.h"

#include <QAction>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace lavrix::folders {

namespace {

// Windows opened here while no main window holds them (a screen tested alone).
QHash<QString, QPointer<QWidget>>& abertasSemPrincipal()
{
    static QHash<QString, QPointer<QWidget>> abertas;
    return abertas;
}

} // namespace

QWidget* TelaFilhaAberta(const QString& tela)
{
    if (auto* m = shell::TMain_Form::instancia()) return m->filhas->filha(tela);
    return abertasSemPrincipal().value(tela).data();
}

void TrazParaFrente(QWidget* w)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        sub->showNormal();
        if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
        return;
    }
    w->show();
    w->raise();
}

// A new window of the screen, shown as a child of the main window; its menu
// items stay disabled until it closes.
void MostraTelaFilha(const QString& tela, QWidget* w, const QStringList& itens)
{
    auto* m = shell::TMain_Form::instancia();
    if (!m) {
        abertasSemPrincipal().insert(tela, w);
        w->show();
        return;
    }
    m->filhas->registra(tela, w);
    for (const QString& nome : itens) {
        QPointer<QAction> item = m->findChild<QAction*>(nome);
        if (!item) continue;
        item->setEnabled(false);
        QObject::connect(w, &QObject::destroyed, item, [item] {
            if (item) item->setEnabled(true);
        });
    }
    if (m->mdiArea) {
        ui_common::MostraJanelaFilha(m->mdiArea, w);
    } else {
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
}

} // namespace lavrix::folders
