/*
 * Builds the texts of the entry-type list from plain strings, with no stored state.
 */
#include "payables/rules/listasfinanceiras.h"

#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

QString tipolTipoLancamento(const QString& tipo)
{
    return tipo == s("P") ? s("Débito") : s("Crédito");
}

QString descExtTipoLancamento(const QString& codigo, const QString& descricao)
{
    // "1.2.3" has two dots and gets 6 blanks; "1.2." loses one and gets 3.
    qsizetype niveis = codigo.count(QLatin1Char('.'));
    if (codigo.endsWith(QLatin1Char('.'))) --niveis;
    return QString(3 * qMax<qsizetype>(niveis, 0), QLatin1Char(' ')) + descricao;
}

} // namespace lavrix::payables
