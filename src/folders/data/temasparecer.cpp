#include "folders/data/temasparecer.h"

#include <QVariant>

namespace lavrix::folders::dados {

db::SqlCondition condicaoTemasDoNivel(int nivel, const QStringList& idsPais)
{
    db::SqlCondition condicao(QStringLiteral("A.TipoAssunto = ?"), {nivel});
    if (nivel <= 1) return condicao;
    if (idsPais.isEmpty()) return condicao && db::SqlCondition(QStringLiteral("A.PT_Id = -1"));
    QVariantList ids;
    for (const QString& s : idsPais) ids << s.toLongLong();
    const db::SqlCondition em = db::SqlCondition::in(QStringLiteral("PA1.PTA_IdPai"), ids);
    const db::SqlCondition filhos(
        QStringLiteral("A.PT_Id IN (SELECT PA1.PTA_IdFilho FROM Rirod_ParecerTemasAssoc PA1 WHERE ") + em.positionalSql() +
            QStringLiteral(")"),
        em.values());
    return condicao && (filhos || db::SqlCondition(QStringLiteral("NOT EXISTS (SELECT PA2.PTA_IdFilho FROM "
                                                                  "Rirod_ParecerTemasAssoc PA2 WHERE PA2.PTA_IdFilho = A.PT_Id)")));
}

QStringList nomesTemas(db::Database& db, const QStringList& ids)
{
    QStringList nomes;
    for (const QString& id : ids) {
        const QVariant nome = db.scalar(QStringLiteral("SELECT Nome FROM Rirod_ParecerTemas WHERE PT_Id = :id"),
                                        {{QStringLiteral("id"), id.toLongLong()}});
        if (nome.isValid() && !nome.isNull()) nomes << nome.toString();
    }
    return nomes;
}

} // namespace lavrix::folders::dados
