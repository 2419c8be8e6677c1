/*
 * Hands a document operation to core::GravaSeg, the id as text and the version widened to double.
 */
#include "documents/rules/auditoriaged.h"

#include "core/audit/audit.h"

namespace lavrix::documents {

void SegurancaGed(const QString& operacao, int idDoc, const QString& nick, int versao)
{
    if (idDoc <= 0) return;
    core::GravaSeg(QStringLiteral("GED"), operacao, QString::number(idDoc), nick, QString(), double(versao));
}

} // namespace lavrix::documents
