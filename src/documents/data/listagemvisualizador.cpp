/*
 * Lists documents for the viewer and folders for its filter. Folder codes are turned into a
 * reusable SqlCondition, optionally widened by the folder links, which then goes into the
 * statements under a distinct parameter prefix for each use. Folder listings join two selects, one
 * for links to the folder itself and one for links to a movement; other owner kinds need just one
 * select on the document table. Both shapes share their document columns and are read by the same
 * row function.
 */
#include "documents/data/listagemvisualizador.h"

#include "platform/db/query.h"
#include "platform/db/sqltext.h"

namespace lavrix::documents {

namespace {

// fold(column) IN (folded codes), or nothing matched for no codes.
db::SqlCondition codigosDobradosVis(const QString& coluna, const QStringList& codigos)
{
    // SQL has no portable empty IN list, and a false condition still combines correctly with the
    // OR terms below.
    if (codigos.isEmpty()) return db::SqlCondition(QStringLiteral("1 = 0"));
    QStringList marcas;
    QVariantList valores;
    for (const QString& c : codigos) {
        marcas << QStringLiteral("?");
        // The value is folded here and the column in the statement, so codes match on their folded
        // forms. Two codes give "fold(column) IN (?,?)" with the values in the same order as the
        // marks.
        valores << db::fold(c);
    }
    return db::SqlCondition(QStringLiteral("fold(%1) IN (%2)").arg(coluna, marcas.join(QLatin1Char(','))), valores);
}

// The chosen folders, as a condition on a folder-code column.
db::SqlCondition pastasEscolhidasVis(const QString& coluna, const QStringList& codigos, bool vinculadas)
{
    db::SqlCondition dadas = codigosDobradosVis(coluna, codigos);
    if (!vinculadas) return dadas;
    // A link row may name the chosen folder on either side, so both directions are searched. With
    // a row Principal A and Apenso B, choosing A finds B through the first subquery and choosing B
    // finds A through the second. Links are followed one step only: a folder linked to B alone is
    // not reached from A.
    const db::SqlCondition principais = codigosDobradosVis(QStringLiteral("PL.Principal"), codigos);
    const db::SqlCondition apensos = codigosDobradosVis(QStringLiteral("PL.Apenso"), codigos);
    return dadas
        || db::SqlCondition(QStringLiteral("fold(%1) IN (SELECT fold(PL.Apenso) FROM Rirod_ProcLink PL WHERE %2)")
                                .arg(coluna, principais.positionalSql()),
                            principais.values())
        || db::SqlCondition(QStringLiteral("fold(%1) IN (SELECT fold(PL.Principal) FROM Rirod_ProcLink PL WHERE %2)")
                                .arg(coluna, apensos.positionalSql()),
                            apensos.values());
}

LinhaVisualizadorGed linhaVis(db::Query& q, bool pastas)
{
    LinhaVisualizadorGed l;
    l.codigoOr = q.text(QStringLiteral("Codigo_Or"));
    // These three columns exist only in the folder statement; for other kinds the fields keep
    // their defaults.
    if (pastas) {
        l.tipo = q.text(QStringLiteral("Tipo"));
        l.movDesc = q.text(QStringLiteral("MovDesc"));
        // Folder-level rows select NULL here, which becomes an invalid QDateTime.
        l.dataMov = q.value(QStringLiteral("DataMov")).toDateTime();
    }
    l.nome = q.text(QStringLiteral("Nome"));
    l.nomeArq = q.text(QStringLiteral("NomeArq"));
    l.arqNick = q.text(QStringLiteral("Arq_nick"));
    l.link = q.text(QStringLiteral("Link"));
    l.responsavel = q.text(QStringLiteral("Responsavel"));
    l.responsavelNome = q.text(QStringLiteral("ResponsavelNome"));
    l.dataGed = q.value(QStringLiteral("DataGED")).toDateTime();
    l.arqVersao = q.toInt(QStringLiteral("Arq_Versao"));
    l.idDoc = q.toInt(QStringLiteral("Id_Doc"));
    return l;
}

// Expects the aliases G for the document and S for the user in the statement that takes it. The
// renamed columns keep the two Nome columns apart, which the outer SELECT over the union relies
// on.
const char* const kColunasDocVis = "G.Nome, G.Descricao AS NomeArq, G.Arq_nick, G.Link, S.Nome AS ResponsavelNome, "
                                   "G.Responsavel, G.Data AS DataGED, G.Arq_Versao, G.ID_doc AS Id_Doc";

} // namespace

QList<LinhaVisualizadorGed> ListaDocumentosVisualizador(db::Database& db, const CriteriosVisualizadorGed& c)
{
    QList<LinhaVisualizadorGed> linhas;
    const QString colunas = QString::fromLatin1(kColunasDocVis);
    if (c.tabela != QLatin1String("Pastas")) {
        db::Params p = c.condicoes.params(QStringLiteral("cv"));
        p.insert(QStringLiteral("Tabela_Or"), c.tabela);
        // value(0) yields a null string for an empty list, where at(0) would be out of range.
        p.insert(QStringLiteral("CodigoRegistro"), c.codigos.value(0));
        // Owner kind and code are compared exactly here, without fold. The arg() call binds to the
        // first literal alone, so percent signs in the appended conditions are left as they are.
        db::Query q = db.select(QStringLiteral("SELECT G.Codigo_OR AS Codigo_Or, %1 FROM Rirod_Ged_Main G "
                                               "LEFT JOIN Rirod_Sistema S ON S.Codigo = G.Responsavel "
                                               "WHERE G.Tabela_OR = :Tabela_Or AND G.Codigo_OR = :CodigoRegistro")
                                        .arg(colunas)
                                    + c.condicoes.andClause(QStringLiteral("cv"))
                                    + QStringLiteral(" ORDER BY G.Codigo_OR, G.Data, G.ID_doc"),
                                p);
        while (q.next()) linhas << linhaVis(q, false);
        return linhas;
    }
    // Each part of the union binds its own copy of the conditions.
    const db::SqlCondition pastaL = pastasEscolhidasVis(QStringLiteral("L.Id_codigo_or"), c.codigos, c.vinculadas);
    // Written for alias L2 because it sits inside the NOT EXISTS, where it limits the movement
    // links that count to the chosen folders.
    const db::SqlCondition pastaM = pastasEscolhidasVis(QStringLiteral("L2.Id_codigo_or"), c.codigos, c.vinculadas);
    const db::SqlCondition pastaV = pastasEscolhidasVis(QStringLiteral("L.Id_codigo_or"), c.codigos, c.vinculadas);
    db::Params p;
    // The prefixes must equal those given to text() and andClause() below, and must differ from
    // each other, or one copy's values would overwrite another's in the map.
    for (const auto& [cond, prefixo] : {std::pair{&pastaL, "pa"}, std::pair{&pastaM, "pb"}, std::pair{&pastaV, "pc"},
                                        std::pair{&c.condicoes, "ca"}})
        p.insert(cond->params(QString::fromLatin1(prefixo)));
    const db::Params p2 = c.condicoes.params(QStringLiteral("cb"));
    p.insert(p2);
    p.insert(QStringLiteral("pastas"), QStringLiteral("Pastas"));
    // A document linked both to folder A itself and to movement 15 of A fails the NOT EXISTS in
    // the first part and appears only as 'Movimentação'. Linked to two movements, it gives two
    // rows. The left joins keep documents whose movement, movement code or user is missing. Within
    // a folder, movements sort before 'Pasta' by the Tipo text. All six texts go into one arg()
    // call, so a percent mark inside a condition is not replaced again.
    const QString sql =
        QStringLiteral("SELECT * FROM (SELECT L.Id_codigo_or AS Codigo_Or, 'Pasta' AS Tipo, '' AS MovDesc, NULL AS DataMov, %1 "
                       "FROM Rirod_GEDlig L JOIN Rirod_Ged_Main G ON G.ID_doc = L.Id_id_doc "
                       "LEFT JOIN Rirod_Sistema S ON S.Codigo = G.Responsavel "
                       "WHERE L.Id_tabela_or = :pastas AND COALESCE(L.Id_id_or, 0) = 0 AND (%2) "
                       "AND NOT EXISTS (SELECT 1 FROM Rirod_GEDlig L2 WHERE L2.Id_id_doc = L.Id_id_doc "
                       "AND L2.Id_tabela_or = :pastas AND L2.Id_id_or > 0 AND (%3))%4 "
                       "UNION ALL "
                       "SELECT L.Id_codigo_or AS Codigo_Or, 'Movimentação' AS Tipo, COALESCE(CM.Descricao, '') AS MovDesc, "
                       "M.Data AS DataMov, %1 "
                       "FROM Rirod_GEDlig L JOIN Rirod_Ged_Main G ON G.ID_doc = L.Id_id_doc "
                       "LEFT JOIN Rirod_Sistema S ON S.Codigo = G.Responsavel "
                       "LEFT JOIN Rirod_ProcMov M ON M.Ident = L.Id_id_or AND fold(M.Codigo_Comp) = fold(L.Id_codigo_or) "
                       "LEFT JOIN Rirod_CodMov CM ON CM.Codigo = M.CodMov "
                       "WHERE L.Id_tabela_or = :pastas AND L.Id_id_or > 0 AND (%5)%6) U "
                       "ORDER BY fold(U.Codigo_Or), U.Tipo, U.DataMov, U.MovDesc, U.DataGED, U.Id_Doc")
            .arg(colunas, pastaL.text(QStringLiteral("pa")), pastaM.text(QStringLiteral("pb")),
                 c.condicoes.andClause(QStringLiteral("ca")), pastaV.text(QStringLiteral("pc")),
                 c.condicoes.andClause(QStringLiteral("cb")));
    db::Query q = db.select(sql, p);
    while (q.next()) linhas << linhaVis(q, true);
    return linhas;
}

QList<PastaFiltroVisualizador> PastasFiltroVisualizador(db::Database& db, const QString& codigo)
{
    // Linked folders are always included here, and the folder itself matches through the first
    // term of the condition. An unknown code with no links gives an empty list.
    const db::SqlCondition escolhidas = pastasEscolhidasVis(QStringLiteral("P.Codigo_Comp"), {codigo}, true);
    db::Query q = db.select(QStringLiteral("SELECT P.Codigo_Comp, P.Descricao, P.OutraParte FROM Rirod_Pastas P WHERE ")
                                + escolhidas.text(QStringLiteral("pf")) + QStringLiteral(" ORDER BY P.Codigo_Comp"),
                            escolhidas.params(QStringLiteral("pf")));
    QList<PastaFiltroVisualizador> l;
    while (q.next())
        l << PastaFiltroVisualizador{q.text(QStringLiteral("Codigo_Comp")), q.text(QStringLiteral("Descricao")),
                                     q.text(QStringLiteral("OutraParte"))};
    return l;
}

} // namespace lavrix::documents
