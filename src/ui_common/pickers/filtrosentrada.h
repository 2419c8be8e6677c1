#pragma once
// The text conditions the picker lists share: fold() on both sides (the
// value folded here as the column is in SQL), the user's "%" and "_" keeping
// their meaning as in the typed searches.
#include "platform/db/sqlcondition.h"
#include "core/services/regrasperfil.h"
#include "platform/db/sqltext.h"

namespace lavrix::ui_common::entrada {

// fold(column) LIKE the folded pattern.
inline db::SqlCondition parecido(const QString& coluna, const QString& padrao)
{
    return db::SqlCondition(QStringLiteral("fold(%1) LIKE ?").arg(coluna), {db::fold(padrao)});
}

// The column contains the text.
inline db::SqlCondition contem(const QString& coluna, const QString& texto)
{
    return parecido(coluna, QLatin1Char('%') + texto + QLatin1Char('%'));
}

// The column contains the text; an empty text lets every row through.
inline db::SqlCondition contemSe(const QString& coluna, const QString& texto)
{
    return texto.isEmpty() ? db::SqlCondition() : contem(coluna, texto);
}

// The column starts with the text; an empty text lets every row through.
inline db::SqlCondition prefixo(const QString& coluna, const QString& texto)
{
    return texto.isEmpty() ? db::SqlCondition() : parecido(coluna, texto + QLatin1Char('%'));
}

// The user's client profile rule on a client-code column (IN, or NOT IN for a
// rule of refused clients); empty when the user has none.
inline db::SqlCondition regraCliente(const QString& coluna) { return core::CondicaoPerfilCliente(coluna); }

} // namespace lavrix::ui_common::entrada
