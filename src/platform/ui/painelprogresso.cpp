#include "platform/ui/painelprogresso.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace lavrix::ui {

namespace {

QString contagem(int feitos, int total)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br.toString(feitos) + QStringLiteral(" de ") + br.toString(total);
}

} // namespace

PainelProgresso::PainelProgresso(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlProgresso"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    pbProgresso = new QProgressBar(this);
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    pbProgresso->setTextVisible(false);
    lblProgresso = new QLabel(this);
    lblProgresso->setObjectName(QStringLiteral("lblProgresso"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    l->addWidget(pbProgresso, 1);
    l->addWidget(lblProgresso);
    l->addWidget(btnCancelar);
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        m_cancelado = true;
        btnCancelar->setEnabled(false);
    });
    hide();
}

void PainelProgresso::inicia(int total)
{
    m_total = total;
    m_cancelado = false;
    btnCancelar->setEnabled(true);
    lblProgresso->setText(contagem(0, total));
    pbProgresso->setRange(0, std::max(total, 1));
    pbProgresso->setValue(0);
    show();
    QCoreApplication::processEvents();
}

bool PainelProgresso::avanca(int feitos)
{
    lblProgresso->setText(contagem(feitos, m_total));
    pbProgresso->setValue(std::min(feitos, pbProgresso->maximum()));
    QCoreApplication::processEvents();
    return !m_cancelado;
}

void PainelProgresso::termina() { hide(); }

} // namespace lavrix::ui
