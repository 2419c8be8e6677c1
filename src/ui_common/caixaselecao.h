#pragma once
// The check-list dialog "Caixa de Seleção" (TFrmCXSL), built in code: the
// user ticks several items of a list. Two selections live for the whole
// session and are shared by every use: the current ticks and the confirmed
// selection, each the zero-based positions of the ticked items joined by ","
// ("0,2,5"). The dialog opens with the confirmed positions ticked;
// "Confirmar" makes the ticks the confirmed selection, any other close
// leaves the confirmed selection as it was.
#include <QString>
#include <QStringList>

class QComboBox;
class QDialog;
class QWidget;

namespace lavrix::ui_common {

// Shows the dialog for the items and returns the confirmed selection (empty:
// nothing chosen).
QString CaixaSelecao(const QStringList& itens, QWidget* parent = nullptr);
// The items of a combo box.
QString CaixaSelecao(const QComboBox* itens, QWidget* parent = nullptr);

// The session's selections.
QString selecaoCaixaAtual();
QString selecaoCaixaConfirmada();
void defineSelecaoCaixaConfirmada(const QString& posicoes);

// Builds the dialog (not shown) with the confirmed positions ticked.
QDialog* criaCaixaSelecao(const QStringList& itens, QWidget* parent = nullptr);

} // namespace lavrix::ui_common
