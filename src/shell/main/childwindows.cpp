/*
 * Opens, tracks and closes the screens shown inside the MDI area. abreFilha, abreModal and
 * abreNova check access before they call the factory, so a refused user never has the screen
 * built. abreFilha and abreNova then pass through adiciona, which shows the window and emits
 * filhasMudaram. m_single maps keys to guarded pointers, so a destroyed screen reads as null.
 * FechaFilhas and FechaJanelasPrograma work without the registry, whose entries go through the
 * destroyed connections.
 */
#include "shell/main/childwindows.h"

#include "ui_common/acesso.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/janelafilha.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QPointer>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace lavrix::shell {

ChildWindows::ChildWindows(QMdiArea* area, QObject* parent) : QObject(parent), m_area(area)
{
    connect(area, &QMdiArea::subWindowActivated, this, &ChildWindows::filhasMudaram);
}

QWidget* ChildWindows::adiciona(QWidget* w)
{
    connect(w, &QObject::destroyed, this, &ChildWindows::filhasMudaram);
    ui_common::MostraJanelaFilha(m_area, w);
    emit filhasMudaram();
    return w;
}

QWidget* ChildWindows::abreFilha(const QString& key, QAction* item, const std::function<QWidget*()>& factory,
                                 const QString& accessCode)
{
    if (QWidget* open = filha(key)) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) m_area->setActiveSubWindow(sub);
        return open;
    }
    if (!ui_common::acessoPermitido(accessCode)) return nullptr;
    QWidget* w = factory();
    if (!w) return nullptr;
    m_single.insert(key, w);
    // Guarded because the action may be destroyed before the screen; the lambda then leaves it
    // alone.
    QPointer<QAction> action(item);
    if (action) action->setEnabled(false);
    // Connected before the one in adiciona, so on destruction the key is free and the item enabled
    // before filhasMudaram is emitted.
    connect(w, &QObject::destroyed, this, [this, key, action] {
        m_single.remove(key);
        if (action) action->setEnabled(true);
    });
    return adiciona(w);
}

int ChildWindows::abreModal(const std::function<QDialog*()>& factory, const QString& accessCode)
{
    if (!ui_common::acessoPermitido(accessCode)) return QDialog::Rejected;
    QDialog* d = factory();
    if (!d) return QDialog::Rejected;
    // With delete-on-close set, exec would free the dialog and the delete below would free it
    // again.
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    ui_common::DesabilitaMinimizar(d);
    const int result = d->exec();
    delete d;
    return result;
}

QWidget* ChildWindows::abreNova(const std::function<QWidget*()>& factory, const QString& accessCode)
{
    if (!ui_common::acessoPermitido(accessCode)) return nullptr;
    QWidget* w = factory();
    return w ? adiciona(w) : nullptr;
}

void ChildWindows::registra(const QString& key, QWidget* w)
{
    if (!w) return;
    m_single.insert(key, w);
    connect(w, &QObject::destroyed, this, [this, key] {
        // Removes the entry only when its pointer is null: if the key was registered again for
        // another live window, that one stays.
        if (!m_single.value(key)) m_single.remove(key);
    });
}

QWidget* ChildWindows::filha(const QString& key) const { return m_single.value(key).data(); }

// A frame whose screen is gone is on its way out (closed on the next pass of
// the event loop): it no longer counts as a child.
int ChildWindows::quantidade() const
{
    const QList<QMdiSubWindow*> frames = m_area->subWindowList();
    return int(std::count_if(frames.cbegin(), frames.cend(), [](const QMdiSubWindow* f) { return f->widget() != nullptr; }));
}

void ChildWindows::fechaTodas() { m_area->closeAllSubWindows(); }

namespace {
void prepara(QWidget* janela, const PreparaJanela& antes)
{
    // An exception from the preparation is swallowed so that the close still follows.
    if (!antes || !janela) return;
    try {
        antes(janela);
    } catch (...) {
    }
}
} // namespace

void FechaFilhas(QMdiArea* area, const PreparaJanela& antes)
{
    if (!area) return;
    const QList<QMdiSubWindow*> filhas = area->subWindowList(QMdiArea::CreationOrder);
    for (auto it = filhas.crbegin(); it != filhas.crend(); ++it) {
        // Guarded because preparing or closing a window may delete its frame.
        QPointer<QMdiSubWindow> sub(*it);
        prepara(sub->widget(), antes);
        try {
            if (sub) sub->close();
        } catch (...) {
        }
        if (sub) sub->deleteLater();
    }
}

void FechaJanelasPrograma(QMdiArea* area, QWidget* poupada, const PreparaJanela& antes)
{
    FechaFilhas(area, antes);
    // A copy of the list, taken once the children are closed; closing one window may destroy
    // another, hence the QPointer below.
    const QList<QWidget*> janelas = QApplication::topLevelWidgets();
    for (auto it = janelas.crbegin(); it != janelas.crend(); ++it) {
        QPointer<QWidget> janela(*it);
        if (!janela || !janela->isVisible() || janela == poupada) continue;
        // Lower case makes the comparison ignore case: "Main_Form" becomes "main_form" and is
        // spared.
        const QString nome = janela->objectName().toLower();
        if (nome == QLatin1String("main_form") || nome == QLatin1String("frm_nfse_mensagem")) continue;
        prepara(janela, antes);
        // Closed, and freed when it frees itself on closing: a window may live
        // on its opener's stack (a modal dialog) or belong to a long-lived
        // module, which its owner frees.
        try {
            if (janela) janela->close();
        } catch (...) {
        }
    }
}

} // namespace lavrix::shell
