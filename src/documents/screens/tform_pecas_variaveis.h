#pragma once
// "Variáveis do Word": the folder variables the fragments may use, to copy
// their placeholders ("Copia selecionados p/ área Transferência" or the key
// "C") and paste them into Word.
#include <QWidget>

class QStandardItemModel;
class QTableView;

namespace lavrix::documents {

class TForm_pecas_variaveis : public QWidget {
    Q_OBJECT
public:
    explicit TForm_pecas_variaveis(QWidget* parent = nullptr);

    // Puts the selected placeholders on the clipboard (the last selected
    // first, each followed by two blanks); returns the text.
    QString copiaSelecionados();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QTableView* grdVariaveis;
    QStandardItemModel* m_modelo;
    QList<QPersistentModelIndex> m_ordemSelecao;
};

} // namespace lavrix::documents
