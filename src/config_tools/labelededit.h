#pragma once
// A captioned input of the configuration tools: a line edit named objectName
// with its caption label (objectName + "_Label") in the given row of a grid.
#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace lavrix::config_tools {

QLineEdit* labeledEdit(QWidget* parent, QGridLayout* grid, int row, const char* objectName, const QString& caption);

// Makes the edit wide enough for its whole text (a database file's path),
// as far as the screen allows, and gives it the text as its tooltip.
void showWholeText(QLineEdit* edit);

// The login pair both tools ask for: "Usuário" (Le_usuario) in row and the
// masked "Senha" (Le_senha) in the row after it.
void loginEdits(QWidget* parent, QGridLayout* grid, int row, QLineEdit*& user, QLineEdit*& password);

} // namespace lavrix::config_tools
