#pragma once
// What the entry points of the universal picker share (only the
// tform_entrcad entry files include it).
#include "ui_common/pickers/tform_entrcad.h"

#include <QLineEdit>
#include <QWidget>

#include <initializer_list>

namespace lavrix::ui_common::entrcad {

inline void esconde(std::initializer_list<QWidget*> ws)
{
    for (QWidget* w : ws) w->hide();
}

inline void mostra(std::initializer_list<QWidget*> ws)
{
    for (QWidget* w : ws) w->show();
}

// "marks initial": the initial code is marked on show (a single one only
// focused); with marking the code box lists everything.
inline auto marcaInicial(TForm_entrcad* f, const QString& inicial, bool multi)
{
    return [f, inicial, multi] {
        f->CodigoInicial = inicial;
        if (multi) f->Edit1->clear();
    };
}

// A list without search controls (contract workflows, account types).
TForm_entrcad::Roteiro semBusca(TForm_entrcad* f, int modo, const QString& titulo, bool limpaNoCancelar);

} // namespace lavrix::ui_common::entrcad
