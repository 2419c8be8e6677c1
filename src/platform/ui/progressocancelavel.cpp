#include "platform/ui/progressocancelavel.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>

namespace lavrix::ui {

ProgressoCancelavel::ProgressoCancelavel(QWidget* tela, const QString& texto)
    : m_caixa(new QProgressDialog(tela))
{
    m_caixa->setObjectName(QStringLiteral("progressoExecucao"));
    m_caixa->setWindowTitle(QStringLiteral("Lavrix"));
    m_caixa->setWindowModality(Qt::WindowModal);
    m_caixa->setAutoClose(false);
    m_caixa->setAutoReset(false);
    auto* barra = new QProgressBar(m_caixa);
    barra->setObjectName(QStringLiteral("barraProgresso"));
    barra->setFormat(QStringLiteral("%v de %m"));
    barra->setTextVisible(true);
    m_caixa->setBar(barra);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), m_caixa);
    cancelar->setObjectName(QStringLiteral("btnCancelarProgresso"));
    m_caixa->setCancelButton(cancelar);
    m_caixa->setLabelText(texto);
    m_caixa->setMinimumDuration(0);
    m_caixa->setMinimumWidth(360);
    QObject::connect(m_caixa, &QProgressDialog::canceled, m_caixa, [this] { m_cancelado = true; });
    m_caixa->setRange(0, 0);
    m_caixa->show();
    QCoreApplication::processEvents();
    m_relogio.start();
}

ProgressoCancelavel::~ProgressoCancelavel() { delete m_caixa; }

void ProgressoCancelavel::avanca(qint64 feitos, qint64 total)
{
    if (feitos < total && m_relogio.elapsed() < 50) return;
    m_relogio.restart();
    // The bar counts in int: a total beyond it is shown scaled.
    const qint64 escala = total > 1000000000 ? total / 1000000000 + 1 : 1;
    if (m_caixa->maximum() != int(total / escala)) m_caixa->setMaximum(int(total / escala));
    m_caixa->setValue(int(feitos / escala));
    QCoreApplication::processEvents();
}

bool ProgressoCancelavel::cancelado() const { return m_cancelado; }

} // namespace lavrix::ui
