#pragma once
// Screens of other subsystems that the folder screens open as single
// children of the main window: the open one is reused and brought to the
// front, a new one is shown as a child whose menu items stay disabled until
// it closes. Without a main window (a screen run alone) the windows are
// remembered here.
#include <QString>
#include <QStringList>

class QWidget;

namespace lavrix::folders {

// The open window of that screen (class name), or nullptr.
QWidget* TelaFilhaAberta(const QString& tela);
void TrazParaFrente(QWidget* w);
// Shows a new window of the screen as a child of the main window; the menu
// items (objectNames) stay disabled until it closes.
void MostraTelaFilha(const QString& tela, QWidget* w, const QStringList& itens);

} // namespace lavrix::folders
