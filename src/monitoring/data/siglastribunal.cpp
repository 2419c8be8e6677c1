#include "monitoring/data/siglastribunal.h"

#include "platform/db/query.h"

namespace lavrix::monitoring {

QList<LinhaSiglaTribunal> ListaSiglasTribunal(db::Database& db)
{
    QList<LinhaSiglaTribunal> lista;
    db::Query q = db.select(QStringLiteral(
        "SELECT s.cod_tribunal, t.Descricao, c.Cidade, s.sigla_pluvo, s.id_comarca, s.UF FROM Rirod_PluvoConfigTrib s "
        "JOIN Rirod_Tribunais t ON t.Codigo = s.cod_tribunal LEFT JOIN Rirod_Capitais c ON c.Id = s.id_comarca "
        "ORDER BY s.Id"));
    while (q.next())
        lista.append({q.text(QStringLiteral("cod_tribunal")), q.text(QStringLiteral("Descricao")), q.text(QStringLiteral("Cidade")),
                      q.text(QStringLiteral("sigla_pluvo")), q.toInt(QStringLiteral("id_comarca")), q.text(QStringLiteral("UF"))});
    return lista;
}

void GravaSiglasTribunal(db::Database& db, const QList<LinhaSiglaTribunal>& linhas)
{
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_PluvoConfigTrib"));
    for (const LinhaSiglaTribunal& l : linhas)
        db.exec(QStringLiteral("INSERT INTO Rirod_PluvoConfigTrib (cod_tribunal, cod_comarca, sigla_pluvo, id_comarca, UF) "
                               "VALUES (:t, :c, :s, :i, :u)"),
                {{QStringLiteral("t"), l.codTribunal},
                 {QStringLiteral("c"), l.cidade.isEmpty() ? QStringLiteral("") : l.cidade},
                 {QStringLiteral("s"), l.sigla.toUpper()},
                 {QStringLiteral("i"), l.idComarca},
                 {QStringLiteral("u"), l.uf.isEmpty() ? QStringLiteral("") : l.uf}});
    t.commit();
}

} // namespace lavrix::monitoring
