#pragma once
// The small builders the lawyer registry's tabs share: a named button, the
// clear button beside a field, a named edit, a caption with its field on a
// grid row, and showing a field with the captions that name it.
#include <QString>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lavrix::registries::formulario {

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto);
QPushButton* botaoLimpa(QWidget* pai, const char* nome);
// tag: the field's input kind for ConfiguraComponentes (545 money, 547 date, 549 integer).
QLineEdit* edit(QWidget* pai, const char* nome, int tag = 0);
void rotulo(QGridLayout* l, QWidget* pai, const QString& texto, QWidget* campo, int linha, int coluna, int span = 1);
void mostra(QWidget* campo, bool visivel);

} // namespace lavrix::registries::formulario
