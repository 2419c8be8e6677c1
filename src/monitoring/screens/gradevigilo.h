#pragma once
// The data grids of the rules window: the program's grid over rows of texts
// (every value shown and exported as text, so codes keep their zeros), and
// the member-status painter.
#include "ui_common/grids/cellpainter.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace lavrix::monitoring {

// One column: the field the grid binds and saves layouts by, and its caption.
struct CampoGradeVigilo {
    const char* campo;
    const char* titulo;
};

// Rows of texts under named fields.
class ModeloGradeVigilo : public QAbstractTableModel {
    Q_OBJECT
public:
    ModeloGradeVigilo(const QList<CampoGradeVigilo>& campos, QObject* parent);
    // Replaces every row (each with one text per field).
    void carrega(QList<QStringList> linhas);
    int coluna(const QString& campo) const { return int(m_campos.indexOf(campo)); }
    QString texto(int linha, int coluna) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_campos, m_titulos;
    QList<QStringList> m_linhas;
};

// A grid with the standard look over a new model of the fields.
ui_common::Grid* criaGradeVigilo(QWidget* pai, const char* nome, const QList<CampoGradeVigilo>& campos);
ModeloGradeVigilo* modeloGradeVigilo(const ui_common::Grid* grade);
// The model row of the focused record, -1 for none.
int linhaAtualGrade(const ui_common::Grid* grade);
// Focuses the record of a model row.
void posicionaLinhaGrade(ui_common::Grid* grade, int linha);

// Member rows by their status: "Sem integração" yellow with black text,
// "Monitorando" as every grid paints, any other status red with white bold
// text. The focused row keeps the grid's own colours, so the user sees it.
class PintorStatusVigilo : public ui_common::GridCellPainter {
    Q_OBJECT
public:
    PintorStatusVigilo(ui_common::Grid* grade, QString campoStatus);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ui_common::Grid* m_grade;
    QString m_campoStatus;
};

} // namespace lavrix::monitoring
