#include "platform/ui/progressocancelavel.h"

#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <algorithm>

namespace lavrix::ui {

ProgressoCancelavel::ProgressoCancelavel(QWidget* pai, const QString& titulo, const QString& rotulo)
    : m_janela(std::make_unique<QProgressDialog>(pai)), m_rotulo(rotulo), m_foco(QApplication::focusWidget())
{
    m_relogio.start();
    m_janela->setObjectName(QStringLiteral("dlgProgresso"));
    m_janela->setWindowTitle(titulo);
    m_janela->setWindowModality(Qt::WindowModal);
    auto* barra = new QProgressBar(m_janela.get());
    barra->setObjectName(QStringLiteral("barraProgresso"));
    m_janela->setBar(barra);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), m_janela.get());
    cancelar->setObjectName(QStringLiteral("btnCancelarProgresso"));
    m_janela->setCancelButton(cancelar);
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

bool ProgressoCancelavel::avanca(qint64 feitos, qint64 total)
{
    if (m_cancelado) return false;
    if (!m_janela->isVisible()) {
        if (m_relogio.elapsed() < atrasoMs) return true;
        m_janela->show();
    }
    // The bar counts in int: a larger total is shown scaled.
    const qint64 escala = total > 1000000000 ? total / 1000000000 + 1 : 1;
    const int maximo = int(std::max<qint64>(total / escala, 1));
    m_janela->setMaximum(maximo);
    m_janela->setValue(int(std::min<qint64>(feitos / escala, maximo)));
    m_janela->setLabelText(QStringLiteral("%1 %2 de %3").arg(m_rotulo).arg(feitos).arg(total));
    // The click on "Cancelar" and the repaint happen here.
    QApplication::processEvents();
    if (m_janela->wasCanceled()) m_cancelado = true;
    return !m_cancelado;
}

} // namespace lavrix::ui
