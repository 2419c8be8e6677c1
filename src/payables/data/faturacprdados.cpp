/*
 * Looks up one client's language flag by code; a NULL flag counts as 0, not English.
 */
#include "payables/data/faturacprdados.h"

#include "platform/text/texthelpers.h"

namespace lavrix::payables {

bool ClienteFaturaIngles(db::Database& db, const QString& cliente)
{
    return db.scalar(text::s("SELECT COALESCE(Ing, 0) FROM Rirod_CliFor WHERE Codigo = :c"), {{text::s("c"), cliente}})
               .toInt() != 0;
}

} // namespace lavrix::payables
