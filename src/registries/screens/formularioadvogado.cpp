#include "registries/screens/formularioadvogado.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::registries::formulario {

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

QPushButton* botaoLimpa(QWidget* pai, const char* nome)
{
    QPushButton* b = botao(pai, nome, QStringLiteral("X"));
    b->setFixedWidth(28);
    b->setToolTip(QStringLiteral("Limpar"));
    return b;
}

QLineEdit* edit(QWidget* pai, const char* nome, int tag)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (tag) e->setProperty("tag", tag);
    return e;
}

void rotulo(QGridLayout* l, QWidget* pai, const QString& texto, QWidget* campo, int linha, int coluna, int span)
{
    auto* r = new QLabel(texto, pai);
    r->setBuddy(campo);
    l->addWidget(r, linha, coluna);
    l->addWidget(campo, linha, coluna + 1, 1, span);
}

void mostra(QWidget* campo, bool visivel)
{
    campo->setVisible(visivel);
    if (QWidget* tela = campo->window())
        for (QLabel* r : tela->findChildren<QLabel*>())
            if (r->buddy() == campo) r->setVisible(visivel);
}

} // namespace lavrix::registries::formulario
