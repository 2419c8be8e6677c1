#pragma once
// Editing in place over a grid whose source is an item model: a text column
// named here is edited in a line edit laid over its cell (double click, F2 or
// typing), a check column is ticked by a click or the space bar. The value
// goes into the source model's item, so the screen follows the model's
// itemChanged; rows are told by the source model's row, whatever the order
// or filter the user gave the grid.
#include <QHash>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QSet>

class QLineEdit;
class QStandardItemModel;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::integrations {

class EdicaoGradeIntegracao : public QObject {
    Q_OBJECT
public:
    EdicaoGradeIntegracao(ui_common::Grid* grade, QStandardItemModel* modelo);

    // A text column edited in the grid, with its column's width.
    void textoEditavel(const QString& campo, int tamanho);
    // A check column ticked in the grid (the grid shows it as a check box).
    void marcaEditavel(const QString& campo);

    // Opens the line edit over a cell of the grid (an index of its view);
    // null for a column that is not edited.
    QLineEdit* editaCelula(const QModelIndex& celula);
    // The open line edit, or null.
    QLineEdit* editor() const { return m_editor; }
    // Closes the line edit, writing its text into the model or dropping it.
    void fechaEditor(bool grava);
    // Ticks or unticks a check cell (an index of the grid's view).
    void alternaMarca(const QModelIndex& celula);

    // The source model's row of a cell of the grid, -1 for none.
    int linhaOrigem(const QModelIndex& celula) const;
    // The source model's row of the grid's focused record, -1 for none.
    int linhaAtual() const;
    // Focuses the grid's record of a source model's row.
    void vaiParaLinha(int linhaOrigem);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QModelIndex itemOrigem(const QModelIndex& celula) const;
    QString campoDe(const QModelIndex& celula) const;

    ui_common::Grid* m_grade;
    QStandardItemModel* m_modelo;
    QHash<QString, int> m_textos; // field (lower case) -> width
    QSet<QString> m_marcas;       // fields (lower case)
    QPointer<QLineEdit> m_editor;
    QPersistentModelIndex m_editando; // source item being edited
};

} // namespace lavrix::integrations
