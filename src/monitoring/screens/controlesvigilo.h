#pragma once
// Control builders the monitoring screens share: every control gets its
// documented objectName.
#include "monitoring/data/listasmonitoramento.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QHeaderView>
#include <QSignalBlocker>

namespace lavrix::monitoring::controles {

inline QLineEdit* edicao(QWidget* pai, const char* nome, int tamanho = 0)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (tamanho > 0) e->setMaxLength(tamanho);
    return e;
}

// An edit that turns what is typed into upper case.
inline QLineEdit* maiusculas(QWidget* pai, const char* nome, int tamanho)
{
    QLineEdit* e = edicao(pai, nome, tamanho);
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const int cursor = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(cursor);
    });
    return e;
}

// A password edit: it never shows the stored password; a blank keeps it.
inline QLineEdit* senha(QWidget* pai, const char* nome)
{
    QLineEdit* e = edicao(pai, nome, 100);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

inline QPushButton* botao(QWidget* pai, const char* nome, const char* legenda)
{
    auto* b = new QPushButton(text::s(legenda), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

inline QCheckBox* marca(QWidget* pai, const char* nome, const char* legenda)
{
    auto* c = new QCheckBox(text::s(legenda), pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

inline QComboBox* combo(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// A read-only grid with whole-row selection and the given column titles.
inline QTableWidget* grade(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

inline void celula(QTableWidget* g, int linha, int coluna, const QString& texto)
{
    g->setItem(linha, coluna, new QTableWidgetItem(texto));
}

// A code list: an empty first line (no code) when asked, then one line per
// item (its description; the code as the line's data).
inline void preencheCodigos(QComboBox* c, const QList<ItemCodigo>& itens, bool vazio)
{
    const QSignalBlocker bloqueio(c);
    c->clear();
    if (vazio) c->addItem(QString(), QString());
    for (const ItemCodigo& i : itens) c->addItem(i.descricao, i.codigo);
}

inline QString codigoEscolhido(const QComboBox* c) { return c->currentData().toString(); }

// Selects the line of the code (the empty line, or none, when absent).
inline void selecionaCodigo(QComboBox* c, const QString& codigo)
{
    c->setCurrentIndex(codigo.isEmpty() ? (c->count() > 0 && c->itemData(0).toString().isEmpty() ? 0 : -1)
                                        : c->findData(codigo));
}

} // namespace lavrix::monitoring::controles
