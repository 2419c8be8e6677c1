#pragma once
// The further filter of a workflow requirement check, read by a small
// grammar instead of being pasted into the check query: columns of the
// check's table (bare or after the check's alias) compared with literals
// (=, <>, <, <=, >, >=, LIKE, NOT LIKE, IN, NOT IN, IS [NOT] NULL), joined by
// AND, OR, NOT and parentheses. The text follows the check query's own
// conditions, so it must begin with AND; the rest becomes one parenthesised
// condition with its literals bound as parameters.
#include "platform/db/sqlcondition.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::workflow {

// colunas: the table's columns (any case). Empty text gives an empty
// condition; a text that does not follow the grammar gives nothing.
std::optional<db::SqlCondition> LeFiltroAvancado(const QString& texto, const QString& alias, const QStringList& colunas);

} // namespace lavrix::workflow
