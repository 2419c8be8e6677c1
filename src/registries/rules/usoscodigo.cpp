/*
 * Finds which tables hold a registry code and, from that, decides whether the code may be deleted.
 * The candidate columns come from core::ColunasVinculadas, and each one that passes the filters is
 * probed with a query of its own. CodigoLivreParaExclusao adds the message to the user; neither
 * function deletes anything.
 */
#include "registries/rules/usoscodigo.h"

#include "core/routines/trocacodigo.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/prompt.h"

namespace lavrix::registries {

QStringList TabelasQueUsamCodigo(db::Database& db, const QString& tabela, const QString& campo,
                                 const QString& codigo, const QStringList& ignorar)
{
    QStringList usam;
    for (const core::ColunaVinculada& c : core::ColunasVinculadas(db, tabela, campo)) {
        // Table and column names are placed in the SQL text, so anything that is not a plain
        // identifier is skipped.
        if (!db::isIdentifier(c.tabela) || !db::isIdentifier(c.campo)) continue;
        // Skips a table only once it has been found in use. If its first listed column had no
        // match, a second one is still probed.
        if (usam.contains(c.tabela, Qt::CaseInsensitive) || ignorar.contains(c.tabela, Qt::CaseInsensitive)) continue;
        if (!db.tableExists(c.tabela) || !db.columnExists(c.tabela, c.campo)) continue;
        // The inner LIMIT 1 stops at the first match, so the count is 0 or 1 however large the
        // table is.
        const QVariant n = db.scalar(
            QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS x FROM %1 WHERE %2 = :c LIMIT 1) u").arg(c.tabela, c.campo),
            {{QStringLiteral("c"), codigo}});
        if (n.toInt() > 0) usam << c.tabela;
    }
    return usam;
}

bool CodigoLivreParaExclusao(db::Database& db, const QString& tabela, const QString& campo, const QString& codigo,
                             const QStringList& ignorar)
{
    const QStringList usam = TabelasQueUsamCodigo(db, tabela, campo, codigo, ignorar);
    if (usam.isEmpty()) return true;
    // Passing both texts in one arg call replaces them in a single pass, so a code that contains
    // "%2" is shown as typed.
    ui::information(QStringLiteral("O código %1 está em uso e não pode ser apagado.\rTabelas que o utilizam: %2.")
                        .arg(codigo, usam.join(QStringLiteral(", "))));
    return false;
}

} // namespace lavrix::registries
