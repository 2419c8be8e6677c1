#pragma once
// Two text windows built in code: one that shows a long text and one that
// lets the user edit it. Both are 650 × 500, centred, without a minimize
// button, with the text in a memo and their buttons in a 40-pixel bottom
// panel.
#include <QString>

class QDialog;
class QWidget;

namespace lavrix::ui_common {

// Shows the text read-only with the button "Fechar".
void MostraTexto(const QString& texto, const QString& titulo, QWidget* parent = nullptr);
// Lets the user edit the text: "Confirmar" gives the edited text, "Cancelar"
// or closing the window the text as it was given.
QString EditaTexto(const QString& texto, const QString& titulo, QWidget* parent = nullptr);

// Builds either window (not shown); the memo is "memTexto", the buttons
// "btnFechar" or "btnCancelar" and "btnConfirmar".
QDialog* criaJanelaTexto(const QString& texto, const QString& titulo, bool editavel, QWidget* parent = nullptr);

} // namespace lavrix::ui_common
