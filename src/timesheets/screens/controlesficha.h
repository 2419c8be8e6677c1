#pragma once
// Small helpers the panels of the time-sheet screen share: named controls,
// code lists in combo boxes (the code in the item's data) and a grid of
// captioned fields.
#include "timesheets/data/consultasficha.h"

#include <QComboBox>
#include <QGridLayout>
#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace lavrix::timesheets {

template <class T>
T* nomeado(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// An empty first item, then "code - name" with the code as the item's data.
inline void preencheCodigos(QComboBox* c, const ListaCodigos& l)
{
    c->clear();
    c->addItem(QString(), QString());
    for (const auto& [codigo, nome] : l) c->addItem(nome.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + nome, codigo);
}

// The chosen code; an editable combo box gives its typed text when no item is chosen.
inline QString codigoDe(const QComboBox* c)
{
    const QString dado = c->currentData().toString();
    if (!dado.isEmpty() || c->currentIndex() > 0) return dado;
    return c->isEditable() ? c->currentText().trimmed() : QString();
}

// Chooses the item of a code; an unknown code is added (a code no longer
// listed still shows) unless the box is editable, which shows it typed.
inline void escolheCodigo(QComboBox* c, const QString& codigo)
{
    int i = c->findData(codigo);
    if (i < 0 && !codigo.isEmpty()) {
        if (c->isEditable()) {
            c->setEditText(codigo);
            return;
        }
        c->addItem(codigo, codigo);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i < 0 ? 0 : i);
}

// A date box of the report dialogs ("dd/mm/yyyy").
inline QLineEdit* campoData(QWidget* dono, const char* nome)
{
    auto* e = nomeado(new QLineEdit(dono), nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    return e;
}
// The typed date; invalid when the text is not one.
inline QDate dataDigitada(const QLineEdit* e) { return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy")); }

// Rows of caption and field in two columns of a grid layout.
class GradeCampos {
public:
    GradeCampos(QWidget* dono, QGridLayout* grade) : m_dono(dono), m_grade(grade) {}
    // The caption and field in column col (0 or 1) of the current row.
    QLabel* campo(const QString& rotulo, QWidget* w, int col)
    {
        auto* l = new QLabel(rotulo, m_dono);
        m_grade->addWidget(l, m_linha, col * 2);
        m_grade->addWidget(w, m_linha, col * 2 + 1);
        return l;
    }
    // A control over both columns' caption and field places from column col.
    void largo(QWidget* w, int col = 0, int colunas = 4) { m_grade->addWidget(w, m_linha, col, 1, colunas); }
    void proxima() { ++m_linha; }
    int linha() const { return m_linha; }

private:
    QWidget* m_dono;
    QGridLayout* m_grade;
    int m_linha = 0;
};

} // namespace lavrix::timesheets
