#include "monitoring/screens/gradevigilo.h"

#include "monitoring/rules/regrasvigilo.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"

#include <algorithm>

namespace lavrix::monitoring {

ModeloGradeVigilo::ModeloGradeVigilo(const QList<CampoGradeVigilo>& campos, QObject* parent) : QAbstractTableModel(parent)
{
    for (const CampoGradeVigilo& c : campos) {
        m_campos << QString::fromLatin1(c.campo);
        m_titulos << QString::fromUtf8(c.titulo);
    }
}

void ModeloGradeVigilo::carrega(QList<QStringList> linhas)
{
    beginResetModel();
    m_linhas = std::move(linhas);
    endResetModel();
}

QString ModeloGradeVigilo::texto(int linha, int coluna) const
{
    if (linha < 0 || linha >= m_linhas.size()) return {};
    return m_linhas.at(linha).value(coluna);
}

int ModeloGradeVigilo::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_linhas.size()); }

int ModeloGradeVigilo::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_campos.size()); }

QVariant ModeloGradeVigilo::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return texto(index.row(), index.column());
}

QVariant ModeloGradeVigilo::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_campos.size()) return {};
    if (role == Qt::UserRole) return m_campos.at(section);
    if (role == Qt::DisplayRole) return m_titulos.at(section);
    return {};
}

ui_common::Grid* criaGradeVigilo(QWidget* pai, const char* nome, const QList<CampoGradeVigilo>& campos)
{
    auto* grade = new ui_common::Grid(pai);
    grade->setObjectName(QString::fromLatin1(nome));
    grade->setSourceModel(new ModeloGradeVigilo(campos, grade));
    // Widths that show the captions whole.
    for (int c = 0; c < grade->columnCount(); ++c)
        grade->setColumnWidth(c, std::max(70, grade->view()->fontMetrics().horizontalAdvance(grade->column(c).caption) + 24));
    ui_common::ConfiguraGrid(grade);
    return grade;
}

ModeloGradeVigilo* modeloGradeVigilo(const ui_common::Grid* grade)
{
    return qobject_cast<ModeloGradeVigilo*>(grade->sourceModel());
}

int linhaAtualGrade(const ui_common::Grid* grade)
{
    const QModelIndex fonte = grade->gridModel()->sourceIndex(grade->currentIndex());
    return fonte.isValid() ? fonte.row() : -1;
}

void posicionaLinhaGrade(ui_common::Grid* grade, int linha)
{
    if (linha < 0 || linha >= grade->sourceModel()->rowCount()) return;
    grade->setCurrent(grade->gridModel()->indexOfSource(grade->sourceModel()->index(linha, 0)));
}

PintorStatusVigilo::PintorStatusVigilo(ui_common::Grid* grade, QString campoStatus)
    : GridCellPainter(grade), m_grade(grade), m_campoStatus(std::move(campoStatus))
{
}

void PintorStatusVigilo::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QModelIndex fonte = m_grade->gridModel()->sourceIndex(index);
    const ModeloGradeVigilo* modelo = modeloGradeVigilo(m_grade);
    const QModelIndex atual = m_grade->currentIndex();
    const bool focada = atual.isValid() && atual.row() == index.row() && atual.parent() == index.parent();
    const CorStatus cor = !fonte.isValid() || !modelo || focada
                              ? CorStatus::Normal
                              : CorDoStatus(modelo->texto(fonte.row(), modelo->coluna(m_campoStatus)));
    if (cor == CorStatus::Normal) return GridCellPainter::paint(painter, option, index);
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    if (cor == CorStatus::Pendente) ui_common::PintaItem(painter, opt, QColor(Qt::yellow), QColor(Qt::black), false);
    else ui_common::PintaItem(painter, opt, QColor(Qt::red), QColor(Qt::white), true);
}

} // namespace lavrix::monitoring
