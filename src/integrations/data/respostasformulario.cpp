/*
 * Looks up a web form, the answers given for one agenda record, the fields of the pages concerned
 * and the text of a chosen item. Nothing here writes, and the functions share no state: the form
 * id leads to the answer row and to the field list, and a field's campoId, lower-cased, is the key
 * of its value in that row. The value of a choice field then leads to its description.
 */
#include "integrations/data/respostasformulario.h"

#include "integrations/data/tabelarespostas.h"
#include "integrations/rules/formulariodinamico.h"
#include "platform/db/query.h"

namespace lavrix::integrations {

std::optional<FormularioWeb> leFormularioWeb(db::Database& db, const QString& formularioId)
{
    db::Query q = db.select(QStringLiteral("SELECT id, descricao, grupo FROM Rirod_Forms_Formulario WHERE id = :f"),
                            {{QStringLiteral("f"), formularioId}});
    if (!q.next()) return std::nullopt;
    return FormularioWeb{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

std::optional<LinhaRespostas> leRespostasDoPrazo(db::Database& db, const QString& formularioId, int ident)
{
    // The id becomes part of a table name, which cannot be bound, so it is checked before any SQL
    // is built from it.
    if (!identificadorValido(formularioId)) return std::nullopt;
    const QString tabela = nomeTabelaRespostas(formularioId);
    if (!db.tableExists(tabela)) return std::nullopt;
    db::Query q = db.select(QStringLiteral("SELECT * FROM %1 WHERE agenda_id = :a ORDER BY id").arg(nomeSql(db, tabela)),
                            {{QStringLiteral("a"), ident}});
    // Only the first row by id counts: with rows 4 and 9 for the same agenda_id, row 4 is
    // returned.
    if (!q.next()) return std::nullopt;
    LinhaRespostas linha;
    // Lower-casing hides the engines' difference in column names, since nomeSql lowers them on
    // PostgreSQL and keeps their case on SQLite.
    for (int i = 0; i < q.columnCount(); ++i) linha.insert(q.columnName(i).toLower(), q.value(i));
    return linha;
}

QList<CampoRespondido> leCamposRespondidos(db::Database& db, const QString& formularioId, const QList<int>& paginas)
{
    // Starting with the two fixed pages keeps the IN list from ever being empty. With paginas {3,
    // 3, -1} the list becomes {-1, -2, 3}, bound as :p0, :p1 and :p2.
    QList<int> todas{-1, -2};
    for (int p : paginas)
        if (!todas.contains(p)) todas << p;
    QStringList marcas;
    db::Params params{{QStringLiteral("f"), formularioId}};
    for (int i = 0; i < todas.size(); ++i) {
        marcas << QStringLiteral(":p%1").arg(i);
        params.insert(QStringLiteral("p%1").arg(i), todas[i]);
    }
    db::Query q = db.select(
        QStringLiteral("SELECT fc.campo_id, c.nome, c.tipo FROM Rirod_Forms_Formulario_Campo fc "
                       "JOIN Rirod_Forms_Campo c ON c.id = fc.campo_id "
                       "WHERE fc.formulario_id = :f AND fc.pagina_id IN (%1) ORDER BY fc.ordem, fc.id")
            .arg(marcas.join(QStringLiteral(", "))),
        params);
    QList<CampoRespondido> campos;
    while (q.next()) campos << CampoRespondido{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
    return campos;
}

std::optional<QString> descricaoItemCampo(db::Database& db, const QString& campoId, const QString& valor)
{
    db::Query q = db.select(QStringLiteral("SELECT descricao FROM Rirod_Forms_Campo_Item WHERE campo_id = :c AND valor = :v "
                                           "ORDER BY ordem, id"),
                            {{QStringLiteral("c"), campoId}, {QStringLiteral("v"), valor}});
    // Should several items share the value, the one with the lowest ordem, then the lowest id,
    // gives the description.
    if (!q.next()) return std::nullopt;
    return q.value(0).toString();
}

} // namespace lavrix::integrations
