/*
 * Reads, saves and deletes the priced service rows of a contract in Rirod_TipoS_Contrato, and
 * lists the services a row can point to. A loaded row carries its key, and gravaTarefaContrato
 * chooses between insert and update by that key, so a caller must keep the returned key before
 * saving the same row again. The service description is joined in from Rirod_Codigo on reading and
 * takes no part in either write.
 */
#include "contracts/data/tarefascontrato.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

QList<TarefaContrato> tarefasContrato(db::Database& db, const QString& contrato)
{
    QList<TarefaContrato> l;
    // The left join keeps a price row whose code has no match in Rirod_Codigo.
    db::Query q = db.select(s("SELECT t.Id, t.Contrato, t.Codigo, t.QuantI, t.QuantF, t.Valor, c.Descricao "
                              "FROM Rirod_TipoS_Contrato t LEFT JOIN Rirod_Codigo c ON c.Codigo = t.Codigo "
                              "WHERE t.Contrato = :c ORDER BY t.Id"),
                            {{s("c"), contrato}});
    while (q.next()) {
        TarefaContrato t;
        t.id = q.toInt(s("Id"));
        t.contrato = q.text(s("Contrato"));
        t.codigo = q.text(s("Codigo"));
        t.quantI = q.toInt(s("QuantI"));
        t.quantF = q.toInt(s("QuantF"));
        t.valor = q.money(s("Valor"));
        t.descricao = q.text(s("Descricao"));
        l << t;
    }
    return l;
}

int gravaTarefaContrato(db::Database& db, const TarefaContrato& t)
{
    db::Params v{{s("contrato"), t.contrato}, {s("codigo"), t.codigo},       {s("qi"), t.quantI},
                 {s("qf"), t.quantF},         {s("valor"), t.valor.toVariant()}};
    if (t.id == 0)
        return db
            .scalar(s("INSERT INTO Rirod_TipoS_Contrato (Contrato, Codigo, QuantI, QuantF, Valor) "
                      "VALUES (:contrato, :codigo, :qi, :qf, :valor) RETURNING Id"),
                    v)
            .toInt();
    v.insert(s("id"), t.id);
    db.exec(s("UPDATE Rirod_TipoS_Contrato SET Contrato = :contrato, Codigo = :codigo, QuantI = :qi, QuantF = :qf, "
              "Valor = :valor WHERE Id = :id"),
            v);
    return t.id;
}

void apagaTarefasContrato(db::Database& db, const QList<int>& ids)
{
    // The commit comes after the last delete, so the whole list is removed as one unit.
    db::Transaction tr(db);
    for (int id : ids) db.exec(s("DELETE FROM Rirod_TipoS_Contrato WHERE Id = :id"), {{s("id"), id}});
    tr.commit();
}

QList<std::pair<QString, QString>> servicosAtivos(db::Database& db)
{
    QList<std::pair<QString, QString>> l;
    // A code ending in a dot counts as a group: "1." is left out, "1.1" is listed.
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Codigo WHERE Ativo = 1 AND Codigo NOT LIKE '%.' "
                              "ORDER BY Descricao, Codigo"));
    while (q.next()) l.append({q.text(s("Codigo")), q.text(s("Descricao"))});
    return l;
}

} // namespace lavrix::contracts::dados
