/*
 * Binds the expense numbers into one IN condition, runs a single UPDATE with it and adds the audit
 * rows on the same connection before committing.
 */
#include "expenses/data/alteracaostatusdebites.h"

#include "core/audit/audit.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::expenses {

void GravaAlteracaoStatusDebites(db::Database& db, const QList<DebiteAlteracaoStatus>& debites, int codigo,
                                 const QString& novaLegenda, const QString& usuario)
{
    QVariantList numeros;
    for (const DebiteAlteracaoStatus& d : debites) numeros << d.numero;
    const db::SqlCondition alvo = db::SqlCondition::in(QStringLiteral("Numero"), numeros);
    db::Params p = alvo.params();
    p.insert(QStringLiteral("status"), codigo);
    db::Transaction t(db);
    db.exec(QStringLiteral("UPDATE Rirod_Debite SET Status = :status WHERE ") + alvo.text(), p);
    // The previous status comes from the caller's list, since the UPDATE has already overwritten
    // it in the table.
    for (const DebiteAlteracaoStatus& d : debites)
        core::GravaSegNaConexao(db, usuario, QStringLiteral("TDebite"), QStringLiteral("AlterarStatus"), QString::number(d.numero),
                                d.statusAnterior, QStringLiteral("->") + novaLegenda, Currency());
    t.commit();
}

} // namespace lavrix::expenses
