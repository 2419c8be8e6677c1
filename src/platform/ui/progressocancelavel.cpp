#include "platform/ui/progressocancelavel.h"

#include <QApplication>
#include <QProgressDialog>
#include <algorithm>

namespace lavrix::ui {

ProgressoCancelavel::ProgressoCancelavel(QWidget* pai, const QString& titulo, const QString& rotulo)
    : m_janela(std::make_unique<QProgressDialog>(pai)), m_rotulo(rotulo), m_foco(QApplication::focusWidget())
{
    m_relogio.start();
    m_janela->setObjectName(QStringLiteral("dlgProgresso"));
    m_janela->setWindowTitle(titulo);
    m_janela->setWindowModality(Qt::WindowModal);
    m_janela->setCancelButtonText(QStringLiteral("Cancelar"));
    m_janela->setMinimumDuration(0);
    m_janela->setAutoReset(false);
    m_janela->setAutoClose(false);
    m_janela->setMinimumWidth(360);
    // Shown by the first step, not when made.
    m_janela->cancel();
    m_janela->reset();
    m_janela->hide();
}

ProgressoCancelavel::~ProgressoCancelavel()
{
    if (!m_janela->isVisible()) return;
    m_janela->hide();
    if (m_foco) {
        m_foco->activateWindow();
        m_foco->setFocus();
    }
}

Avanco ProgressoCancelavel::avanco()
{
    return [this](int feitos, int total) { return avanca(feitos, total); };
}

bool ProgressoCancelavel::avanca(int feitos, int total)
{
    if (m_cancelado) return false;
    if (!m_janela->isVisible()) {
        if (m_relogio.elapsed() < atrasoMs) return true;
        m_janela->show();
    }
    m_janela->setMaximum(std::max(total, 1));
    m_janela->setValue(std::min(feitos, std::max(total, 1)));
    m_janela->setLabelText(QStringLiteral("%1 %2 de %3").arg(m_rotulo).arg(feitos).arg(total));
    // The click on "Cancelar" and the repaint happen here.
    QApplication::processEvents();
    if (m_janela->wasCanceled()) m_cancelado = true;
    return !m_cancelado;
}

} // namespace lavrix::ui
