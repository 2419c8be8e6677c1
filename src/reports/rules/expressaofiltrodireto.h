#pragma once
// The lines of a direct-filter tab as one bound expression: each condition
// over a catalogue column with a fixed operator and its values bound by the
// field's kind (a date as a date, a number read in the Brazilian form),
// joined by "E"/"OU" as the list shows them and grouped by its
// parentheses. The whole is one parenthesised operand, so no line can reach
// beyond it (a first " OU" or a lone ")" stays inside).
#include "core/routines/filtrorelatorio.h"
#include "platform/db/sqlcondition.h"
#include "reports/data/catalogos.h"

#include <QList>
#include <QString>

namespace lavrix::reports {

struct ExpressaoFiltro {
    db::SqlCondition condicao; // empty: no line restricts
    QString erro;              // why the lines make no expression
    bool ok() const { return erro.isEmpty(); }
};

// A catalogue column under an alias ("P"; empty: unqualified), quoted when
// its name holds a point ("Desc.ID_Form"); empty for any other name.
QString colunaCatalogo(const QString& alias, const QString& nome);

// `alias` qualifies the columns ("P"; empty: unqualified). Unbalanced
// parentheses, an empty group, a field the catalogue does not offer or a
// value of the wrong form give an error and no condition.
ExpressaoFiltro ExpressaoFiltroDireto(const QList<core::LinhaFiltroDireto>& linhas, const Catalogo& catalogo,
                                      const QString& alias);

} // namespace lavrix::reports
