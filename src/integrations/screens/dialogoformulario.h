#pragma once
// What the web-form dialogs share: no title-bar buttons (they are left
// through their own buttons), centred on the screen, and their small
// control factories.
#include <QString>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lavrix::integrations {

// Takes the title-bar buttons off and marks the dialog to be centred on the
// screen when shown.
void preparaDialogoFormulario(QDialog* dialogo);
void centraNaTela(QWidget* janela);

QPushButton* botaoFormulario(QWidget* pai, const char* nome, const QString& texto);
QLineEdit* editFormulario(QWidget* pai, const char* nome);
QComboBox* comboFormulario(QWidget* pai, const char* nome);
QLabel* rotuloFormulario(QWidget* pai, const QString& texto, QWidget* para);

} // namespace lavrix::integrations
