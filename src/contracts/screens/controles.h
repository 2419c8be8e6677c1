#pragma once
// Small building blocks of the contract screen's panels: a control named for
// its tests and rules, and an editor with its clear button at the right.
#include <QString>
#include <QWidget>

class QToolButton;

namespace lavrix::contracts {

template <class W>
W* nomeado(W* w, const char* nome)
{
    w->setObjectName(QString::fromUtf8(nome));
    return w;
}

// The clear button "X" of an editor.
QToolButton* botaoLimpar(const char* nome);
// The editor and its button side by side.
QWidget* comBotao(QWidget* editor, QWidget* botao);

} // namespace lavrix::contracts
