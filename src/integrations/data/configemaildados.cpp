#include "integrations/data/configemaildados.h"

#include "platform/db/query.h"

namespace lavrix::integrations {

namespace {
QList<ItemLista> listaCodigoNome(db::Database& db, const QString& sql, const char* col)
{
    QList<ItemLista> r;
    db::Query q = db.query(sql);
    q.exec();
    while (q.next()) r.append({q.text(QStringLiteral("Codigo")), q.text(QString::fromLatin1(col))});
    return r;
}
} // namespace

QList<ItemLista> usuariosEmail(db::Database& db)
{
    return listaCodigoNome(db, QStringLiteral("SELECT Codigo, Nome FROM Rirod_Sistema ORDER BY Nome, Codigo"), "Nome");
}

QList<ItemLista> unidadesEmail(db::Database& db)
{
    return listaCodigoNome(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao, Codigo"), "Descricao");
}

QList<LinhaConfigEmail> configuracoesEmail(db::Database& db)
{
    QList<LinhaConfigEmail> r;
    db::Query q = db.query(QStringLiteral(
        "SELECT e.codigo, COALESCE(e.usuario_Lavrix, 'Todos') AS usuario_Lavrix, e.email, e.nome_emitente, "
        "u.Descricao FROM Rirod_EmailConfig e LEFT JOIN Rirod_Unidade u ON e.unidade = u.Codigo ORDER BY e.codigo"));
    q.exec();
    while (q.next()) r.append({q.toInt(QStringLiteral("codigo")), q.text(QStringLiteral("usuario_Lavrix")), q.text(QStringLiteral("email")),
                  q.text(QStringLiteral("nome_emitente")), q.text(QStringLiteral("Descricao"))});
    return r;
}

void excluiConfigEmail(db::Database& db, int codigo)
{
    db.exec(QStringLiteral("DELETE FROM Rirod_EmailConfig WHERE codigo = :codigo"), {{QStringLiteral("codigo"), codigo}});
}

} // namespace lavrix::integrations
