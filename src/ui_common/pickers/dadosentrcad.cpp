#include "ui_common/pickers/dadosentrcad.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::ui_common {

namespace {

QList<ItemEntrada> itensEntrada(db::Database& db, const QString& sql)
{
    QList<ItemEntrada> out;
    db::Query q = db.query(sql);
    q.exec();
    while (q.next()) out.append({q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Descricao"))});
    return out;
}

} // namespace

QList<ItemEntrada> UnidadesEntrada(db::Database& db)
{
    return itensEntrada(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
}

QList<ItemEntrada> SetoresEntrada(db::Database& db)
{
    return itensEntrada(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Setor ORDER BY Codigo"));
}

QString RazaoClienteEntrada(db::Database& db, const QString& cliente)
{
    if (cliente.trimmed().isEmpty()) return {};
    return db.scalar(QStringLiteral("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), cliente}})
        .toString()
        .trimmed();
}

ComandoEntrada ClientesAtivosEntrada(const QStringList& codigos)
{
    QVariantList valores;
    for (const QString& c : codigos) valores << c;
    const db::SqlCondition lista = db::SqlCondition::in(QStringLiteral("Codigo"), valores);
    return {QStringLiteral("SELECT Codigo, Nome, Razao, Status FROM VW_Rirod_Clientes WHERE Status = 'Ativo'") +
                lista.andClause(),
            lista.params()};
}

ComandoEntrada UsuariosEntrada() { return {QStringLiteral("SELECT Codigo, Nome FROM Rirod_Sistema ORDER BY Codigo"), {}}; }

} // namespace lavrix::ui_common
