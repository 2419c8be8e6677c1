#include "sincronizadorvigilo.h"

#include "platform/db/sqlcondition.h"

namespace lavrix::test {

void SincronizadorVigilo::integra(const QStringList& pastas, bool pecas, const QDateTime& quando)
{
    QVariantList lista;
    for (const QString& p : pastas) lista << p;
    const db::SqlCondition quais = pastas.isEmpty() ? db::SqlCondition() : db::SqlCondition::in(QStringLiteral("codigo_comp"), lista);
    db::Params p = quais.params();
    p.insert(QStringLiteral("quando"), quando);
    m_db.exec(QStringLiteral("UPDATE Rirod_PluvoConfigRegraProcessos SET Data_Integracao = :quando%1 "
                             "WHERE Data_Integracao IS NULL")
                      .arg(pecas ? QStringLiteral(", Data_Integracao_Peca = :quando") : QString())
                  + quais.andClause(),
              p);
}

int SincronizadorVigilo::concluiExclusoes(const QDateTime& quando)
{
    return m_db.exec(QStringLiteral("UPDATE Rirod_Vigilo_Excluir SET Data_Exclusao = :quando WHERE Data_Exclusao IS NULL"),
                     {{QStringLiteral("quando"), quando}});
}

} // namespace lavrix::test
