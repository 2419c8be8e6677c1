#pragma once
// The small controls of the invoicing screens' filter panels, built one way:
// a named line edit (with an input mask, narrow), a named tool button, a
// named combo box, a check box, a row of controls, and a code list filled
// with an empty first item and the code as the item's data.
#include <QComboBox>
#include <QSignalBlocker>
#include <QString>
#include <initializer_list>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace lavrix::ui_common {

QLineEdit* campoFiltro(QWidget* pai, const char* nome, const QString& mascara = {});
QToolButton* botaoFiltro(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {});
QComboBox* listaFiltro(QWidget* pai, const char* nome, int larguraMinima = 160);
QCheckBox* opcaoFiltro(QWidget* pai, const char* nome, const QString& texto);
// A push button that never becomes the window's default.
QPushButton* botaoAcaoFiltro(QWidget* pai, const QString& texto, const char* nome);
// The controls side by side, left aligned, without margins.
QWidget* linhaFiltro(QWidget* pai, std::initializer_list<QWidget*> controles);

// Fills `c` (without signals) with an empty first item, then each item as
// "code - description" or the description only, its code as the data;
// the empty item is left current. Items have `codigo` and `descricao`.
template <class Itens>
void encheListaCodigos(QComboBox* c, const Itens& itens, bool codigoNaLinha)
{
    const QSignalBlocker b(c);
    c->clear();
    c->addItem(QString(), QString());
    for (const auto& i : itens)
        c->addItem(codigoNaLinha ? i.codigo + QStringLiteral(" - ") + i.descricao : i.descricao, i.codigo);
    c->setCurrentIndex(0);
}

} // namespace lavrix::ui_common
