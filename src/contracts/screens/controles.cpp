#include "contracts/screens/controles.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace lavrix::contracts {

QToolButton* botaoLimpar(const char* nome)
{
    auto* b = nomeado(new QToolButton, nome);
    b->setText(QStringLiteral("X"));
    b->setToolTip(QStringLiteral("Limpar"));
    return b;
}

QWidget* comBotao(QWidget* editor, QWidget* botao)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(editor, 1);
    l->addWidget(botao);
    return w;
}

} // namespace lavrix::contracts
