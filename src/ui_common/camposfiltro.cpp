/*
 * Creates filter controls as children of the given parent and gives each single control the object
 * name by which it can be found; linhaFiltro lays ready controls out in a row.
 */
#include "ui_common/camposfiltro.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace lavrix::ui_common {

QLineEdit* campoFiltro(QWidget* pai, const char* nome, const QString& mascara)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (!mascara.isEmpty()) {
        e->setInputMask(mascara);
        e->setMaximumWidth(90);
    }
    return e;
}

QToolButton* botaoFiltro(QWidget* pai, const char* nome, const QString& texto, const QString& dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

QComboBox* listaFiltro(QWidget* pai, const char* nome, int larguraMinima)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMinimumWidth(larguraMinima);
    return c;
}

QCheckBox* opcaoFiltro(QWidget* pai, const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QPushButton* botaoAcaoFiltro(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter in a filter
    // field could then press it.
    b->setAutoDefault(false);
    return b;
}

QWidget* linhaFiltro(QWidget* pai, std::initializer_list<QWidget*> controles)
{
    auto* w = new QWidget(pai);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    // The layout moves each control under the row widget, so the row becomes its owner whatever
    // parent it was created with.
    for (QWidget* x : controles) h->addWidget(x);
    h->addStretch();
    return w;
}

} // namespace lavrix::ui_common
