/*
 * Turns a comma list into a condition on one column, handing the items over as values, not as SQL
 * text. ItensLista cleans the text first; the three builders then choose between a membership test
 * and begins-with tests, and give an empty condition when no item is left.
 */
#include "core/routines/filtroslista.h"

#include <algorithm>

namespace lavrix::core {

namespace {

bool ehAspa(QChar c) { return c == QLatin1Char('\'') || c == QLatin1Char('"'); }

// Converted item by item: with numerico, "12,ab" gives the number 12 and the text "ab".
QVariantList valores(const QStringList& itens, bool numerico)
{
    QVariantList v;
    for (const QString& i : itens) {
        bool ok = false;
        const qlonglong n = i.toLongLong(&ok);
        v << (numerico && ok ? QVariant(n) : QVariant(i));
    }
    return v;
}

db::SqlCondition qualquerPrefixo(const QString& campo, const QStringList& itens)
{
    QList<db::SqlCondition> testes;
    for (const QString& i : itens) testes << db::SqlCondition::startsWith(campo, i);
    return db::SqlCondition::anyOf(testes);
}

} // namespace

QStringList ItensLista(const QString& lista)
{
    QStringList itens;
    for (QString i : lista.split(QLatin1Char(','))) {
        i = i.trimmed();
        // The length test keeps a lone quote from counting as both opening and closing one. 'O''B'
        // in quotes becomes O'B, while unpaired quotes are stripped from the ends below.
        const bool citado = i.size() >= 2 && i.front() == QLatin1Char('\'') && i.back() == QLatin1Char('\'');
        if (citado) {
            // A quoted code: its doubled quotes stand for one.
            i = i.mid(1, i.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        } else {
            while (!i.isEmpty() && ehAspa(i.front())) i.remove(0, 1);
            while (!i.isEmpty() && ehAspa(i.back())) i.chop(1);
        }
        if (!i.isEmpty()) itens << i;
    }
    return itens;
}

db::SqlCondition MontaFiltroLista(const QString& campo, const QString& lista, bool numerico)
{
    const QStringList itens = ItensLista(lista);
    if (itens.isEmpty()) return {};
    const bool cliente = campo.compare(QLatin1String("P.Cliente"), Qt::CaseInsensitive) == 0;
    // One group code switches the whole list to prefixes: "1.,25" matches codes starting with "1."
    // and also those starting with "25", such as 251.
    const bool grupo = std::any_of(itens.begin(), itens.end(), [](const QString& i) { return i.endsWith(QLatin1Char('.')); });
    if (!numerico && !cliente && grupo) return qualquerPrefixo(campo, itens);
    return db::SqlCondition::in(campo, valores(itens, numerico));
}

db::SqlCondition MontaFiltroListaOU(const QString& campo, const QString& lista, bool numerico)
{
    const QStringList itens = ItensLista(lista);
    if (itens.isEmpty()) return {};
    return db::SqlCondition::in(campo, valores(itens, numerico));
}

db::SqlCondition MontaFiltroLike(const QString& campo, const QString& lista)
{
    const QStringList itens = ItensLista(lista);
    if (itens.isEmpty()) return {};
    return qualquerPrefixo(campo, itens);
}

} // namespace lavrix::core
