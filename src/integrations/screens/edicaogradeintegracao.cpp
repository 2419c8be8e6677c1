/*
 * Turns clicks and keys on a grid's view into changes of the source model behind it. A view cell
 * is first named by its field, then traced to the source item, where setData stores the new value.
 * Fields must be registered as text or check columns beforehand; others are left alone. At most
 * one line edit is open at a time, and m_editor and m_editando are set and cleared together.
 */
#include "integrations/screens/edicaogradeintegracao.h"

#include "platform/ui/handlerguard.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTreeView>

namespace lavrix::integrations {

// The grid is the QObject parent and deletes this object; the model is borrowed and must outlive
// it.
EdicaoGradeIntegracao::EdicaoGradeIntegracao(ui_common::Grid* grade, QStandardItemModel* modelo)
    : QObject(grade), m_grade(grade), m_modelo(modelo)
{
    grade->view()->installEventFilter(this);
    ui::conecta(grade->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { editaCelula(i); });
    ui::conecta(grade->view(), &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (m_marcas.contains(campoDe(i))) alternaMarca(i);
    });
}

// Names are lowered here and in campoDe, so the lookup ignores their case.
void EdicaoGradeIntegracao::textoEditavel(const QString& campo, int tamanho) { m_textos.insert(campo.toLower(), tamanho); }

void EdicaoGradeIntegracao::marcaEditavel(const QString& campo) { m_marcas.insert(campo.toLower()); }

QString EdicaoGradeIntegracao::campoDe(const QModelIndex& celula) const
{
    // An empty name stands for no column; the lookups then treat the cell as not editable.
    if (!celula.isValid() || celula.column() >= m_grade->columnCount()) return {};
    return m_grade->column(celula.column()).field.toLower();
}

QModelIndex EdicaoGradeIntegracao::itemOrigem(const QModelIndex& celula) const
{
    const QModelIndex registro = m_grade->gridModel()->sourceIndex(celula);
    // The view's column number may differ from the model's, so the column is found by field name
    // and just the row is taken from the source index.
    const int coluna = m_grade->gridModel()->sourceColumn(campoDe(celula));
    if (!registro.isValid() || coluna < 0) return {};
    return m_modelo->index(registro.row(), coluna);
}

int EdicaoGradeIntegracao::linhaOrigem(const QModelIndex& celula) const
{
    const QModelIndex registro = celula.isValid() ? m_grade->gridModel()->sourceIndex(celula) : QModelIndex();
    return registro.isValid() ? registro.row() : -1;
}

int EdicaoGradeIntegracao::linhaAtual() const { return linhaOrigem(m_grade->currentIndex()); }

void EdicaoGradeIntegracao::vaiParaLinha(int linha)
{
    if (linha < 0 || linha >= m_modelo->rowCount()) return;
    // Column 0 merely stands for the row. If the grid has no cell for it, the focus stays put.
    const QModelIndex i = m_grade->gridModel()->indexOfSource(m_modelo->index(linha, 0));
    if (i.isValid()) m_grade->setCurrent(i);
}

QLineEdit* EdicaoGradeIntegracao::editaCelula(const QModelIndex& celula)
{
    const auto tamanho = m_textos.constFind(campoDe(celula));
    if (tamanho == m_textos.cend()) return nullptr;
    const QModelIndex origem = itemOrigem(celula);
    if (!origem.isValid()) return nullptr;
    // An edit still open is saved first, since the two members can hold just one.
    fechaEditor(true);
    QTreeView* v = m_grade->view();
    v->setCurrentIndex(celula);
    m_editando = origem;
    // A child of the viewport, because visualRect gives viewport coordinates.
    auto* e = new QLineEdit(v->viewport());
    e->setObjectName(QStringLiteral("edtCelulaGrade"));
    e->setMaxLength(*tamanho);
    e->setText(origem.data(Qt::EditRole).toString());
    e->setGeometry(v->visualRect(celula));
    e->installEventFilter(this);
    m_editor = e;
    ui::conecta(e, &QLineEdit::editingFinished, this, [this] { fechaEditor(true); });
    e->show();
    e->setFocus();
    e->selectAll();
    return e;
}

void EdicaoGradeIntegracao::fechaEditor(bool grava)
{
    QLineEdit* e = m_editor;
    if (!e) return;
    m_editor = nullptr; // editingFinished comes again when the box loses the focus
    // The members are cleared before hiding and writing, so handlers run by those steps find no
    // edit open.
    const QPersistentModelIndex origem = m_editando;
    m_editando = QPersistentModelIndex();
    const QString texto = e->text();
    e->hide();
    // Deletion is deferred because this may run inside the line edit's own signal or key event.
    e->deleteLater();
    // Unchanged text is not written, so closing without a change leaves the model untouched.
    if (grava && origem.isValid() && origem.data(Qt::EditRole).toString() != texto)
        m_modelo->setData(origem, texto, Qt::EditRole);
    if (m_grade->view()->isVisible()) m_grade->view()->setFocus();
}

void EdicaoGradeIntegracao::alternaMarca(const QModelIndex& celula)
{
    if (!m_marcas.contains(campoDe(celula))) return;
    const QModelIndex origem = itemOrigem(celula);
    if (!origem.isValid()) return;
    // An item with no value reads as false, so its first toggle stores true.
    m_modelo->setData(origem, !origem.data(Qt::EditRole).toBool(), Qt::EditRole);
}

bool EdicaoGradeIntegracao::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
    auto* k = static_cast<QKeyEvent*>(evento);
    if (objeto == m_editor) {
        if (k->key() == Qt::Key_Escape) {
            fechaEditor(false);
            // Consumed here, so Escape drops the edit without also reaching the window around the
            // grid.
            return true;
        }
        return false;
    }
    if (objeto != m_grade->view()) return false;
    const QModelIndex atual = m_grade->currentIndex();
    if (!atual.isValid()) return false;
    const QString campo = campoDe(atual);
    if (k->key() == Qt::Key_Space && m_marcas.contains(campo)) {
        alternaMarca(atual);
        return true;
    }
    if (!m_textos.contains(campo)) return false;
    if (k->key() == Qt::Key_F2) {
        editaCelula(atual);
        return true;
    }
    // Typing over a cell starts its edit with that text.
    const QString t = k->text();
    // Enter and Backspace carry text that is not printable, and Ctrl or Alt combinations may be
    // shortcuts; these go on to the view.
    if (!t.isEmpty() && t.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (QLineEdit* e = editaCelula(atual)) {
            // Typing 7 over 120 leaves 7 with the cursor after it, so the next keys append.
            e->setText(t);
            return true;
        }
    }
    return false;
}

} // namespace lavrix::integrations
