/*
 * Creates named, captioned push buttons for the tab panels and lays a field and its buttons out as
 * one grid cell. Object names and captions come from the caller, and Qt parenting owns the
 * widgets.
 */
#include "folders/screen/botoespainelaba.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPushButton>

namespace lavrix::folders {

QPushButton* BotaoNaLinha(QBoxLayout* linha, QWidget* pai, const char* nome, const char* legenda)
{
    auto* b = new QPushButton(QString::fromUtf8(legenda), pai);
    b->setObjectName(QString::fromLatin1(nome));
    linha->addWidget(b);
    return b;
}

QPushButton* BotaoPequeno(const char* nome, QWidget* pai, const char* dica, const char* legenda)
{
    auto* b = new QPushButton(QString::fromUtf8(legenda), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFixedWidth(24);
    b->setToolTip(QString::fromUtf8(dica));
    return b;
}

void CampoComBotoes(QGridLayout* grade, QWidget* campo, std::initializer_list<QWidget*> botoes, int linha, int coluna,
                    int colunas)
{
    auto* h = new QHBoxLayout;
    h->setSpacing(2);
    h->addWidget(campo, 1);
    // A null entry is skipped, so a caller may list a button it did not create.
    for (QWidget* b : botoes)
        if (b) h->addWidget(b);
    grade->addLayout(h, linha, coluna, 1, colunas);
}

} // namespace lavrix::folders
