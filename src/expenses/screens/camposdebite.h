#pragma once
// The bound fields both "Dados" tabs of the expense screen build.
#include "expenses/rules/listasdebite.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "ui_common/listarestrita.h"

#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QVariant>

namespace lavrix::expenses {

// A line edit named nome bound to the record's campo.
inline QLineEdit* campoDebite(QWidget* pai, const char* nome, db::RecordSet* rs, const char* campo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(text::s(nome));
    db::bindEdit(e, rs, text::s(campo));
    return e;
}

// The same for a date, typed as dd/mm/yyyy.
inline QLineEdit* dataDebite(QWidget* pai, const char* nome, db::RecordSet* rs, const char* campo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(text::s(nome));
    db::bindMaskedEdit(e, rs, text::s(campo), text::s("99/99/9999"));
    return e;
}

// A list narrowed while open, with an empty first row, bound to campo.
inline ui_common::ListaRestrita* listaDadosDebite(QWidget* pai, const char* nome, db::RecordSet* rs, const char* campo)
{
    auto* c = new ui_common::ListaRestrita(pai);
    c->setObjectName(text::s(nome));
    c->addItem(QString(), QVariant());
    db::bindComboBox(c, rs, text::s(campo));
    return c;
}

// Refills a list, keeping its empty first row and the binding's value.
template <class Itens>
void refazListaDebite(QComboBox* c, const Itens& itens)
{
    const QVariant atual = c->currentData();
    while (c->count() > 1) c->removeItem(1);
    for (const auto& i : itens) c->addItem(i.first, i.second);
    const int k = c->findData(atual);
    c->setCurrentIndex(k >= 0 ? k : 0);
}

// The rows of the lawyer ("code - name") and type (description) lists.
inline QList<QPair<QString, QVariant>> itensAdvogadosDebite(const QList<AdvogadoDebite>& advogados)
{
    QList<QPair<QString, QVariant>> itens;
    for (const AdvogadoDebite& a : advogados) itens << qMakePair(a.codigo + text::s(" - ") + a.nome, QVariant(a.codigo));
    return itens;
}
inline QList<QPair<QString, QVariant>> itensTiposDebite(const QList<TipoDebite>& tipos)
{
    QList<QPair<QString, QVariant>> itens;
    for (const TipoDebite& t : tipos) itens << qMakePair(t.descricao, QVariant(t.codigo));
    return itens;
}

} // namespace lavrix::expenses
