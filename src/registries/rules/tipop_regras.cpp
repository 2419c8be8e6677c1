/*
 * Guards the deletion of a process type, removes its sector links and detects repeated index
 * values. The deletion guard only reads and returns a message for the caller to show, while the
 * link removal writes inside its own transaction. The type is known by its code in the contract
 * lines and by its numeric id in the sector links, so the guard needs both.
 */
#include "registries/rules/tipop_regras.h"

#include "platform/db/query.h"

namespace lavrix::registries {

// The sector query runs only when no contract was found, so a type held by both kinds of link
// reports just its contracts.
QString VinculosImpedemExclusaoTipoP(db::Database& db, const QString& codigo, const QVariant& idTipo)
{
    const QString fim = QStringLiteral("Neste caso a exclusão não é permitida!");
    QStringList contratos;
    db::Query c = db.select(QStringLiteral("SELECT DISTINCT Contrato FROM Rirod_Proc_Contrato WHERE Codigo_TipoP = :c "
                                           "ORDER BY Contrato"),
                            {{QStringLiteral("c"), codigo}});
    while (c.next()) contratos << c.value(0).toString().trimmed();
    if (!contratos.isEmpty())
        return QStringLiteral("Este registro possui vínculo com Contratos:\n") + contratos.join(QLatin1Char('\n')) +
               QLatin1Char('\n') + fim;
    QStringList setores;
    // The left join keeps a link whose sector row is missing; it still blocks the deletion and is
    // listed with an empty description.
    db::Query s = db.select(QStringLiteral("SELECT a.Codigo_Setor, s.Descricao FROM Rirod_TipoProc_SetorCusto_Assoc a "
                                           "LEFT JOIN Rirod_Setor s ON s.Codigo = a.Codigo_Setor "
                                           "WHERE a.Id_TipoProcesso = :id ORDER BY a.Codigo_Setor"),
                            {{QStringLiteral("id"), idTipo}});
    while (s.next()) setores << s.value(0).toString().trimmed() + QStringLiteral(" - ") + s.value(1).toString().trimmed();
    if (!setores.isEmpty())
        return QStringLiteral("Este registro possui vínculo com Setores de Custo:\n") + setores.join(QLatin1Char('\n')) +
               QLatin1Char('\n') + fim;
    return {};
}

// An empty list deletes nothing and simply commits.
void ExcluiVinculosSetorTipoP(db::Database& db, const QList<int>& idsVinculo)
{
    db::Transaction t(db);
    for (int id : idsVinculo) {
        const db::Params p{{QStringLiteral("id"), id}};
        // Index values go before their link, so none is ever left pointing to a deleted one.
        db.exec(QStringLiteral("DELETE FROM Rirod_TipoPSetor_Indice WHERE TipoPSetor_Id = :id"), p);
        db.exec(QStringLiteral("DELETE FROM Rirod_TipoProc_SetorCusto_Assoc WHERE Id_TipoP_SetorCusto = :id"), p);
    }
    t.commit();
}

bool IndiceTipoPDuplicado(db::Database& db, const QVariant& idVinculo, const QVariant& objetoValor, const QVariant& tpiId)
{
    // Rows without an object value never count as duplicates of each other.
    if (objetoValor.isNull()) return false;
    // A row not saved yet has a null id, and in SQL a comparison with NULL is never true, which
    // would make the count 0 and hide real duplicates. Binding -1 instead lets every stored row
    // with another id be counted.
    const QVariant n = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_TipoPSetor_Indice WHERE TipoPSetor_Id = :l "
                                                "AND ObjetoValor_Id = :o AND TPI_id <> :t"),
                                 {{QStringLiteral("l"), idVinculo},
                                  {QStringLiteral("o"), objetoValor},
                                  {QStringLiteral("t"), tpiId.isNull() ? QVariant(-1) : tpiId}});
    return n.toInt() > 0;
}

} // namespace lavrix::registries
