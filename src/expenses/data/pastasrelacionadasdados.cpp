/*
 * Reads what the related-folder output needs in sets: the links among the given folders, the
 * details of each folder and the clients' names by code. Each of these takes a list of codes,
 * drops the empty ones and returns an empty result without touching the database when none remain.
 * The single client lookup at the end runs its query whatever the code.
 */
#include "expenses/data/pastasrelacionadasdados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// Repeated codes are kept, which does no harm inside an IN list. Callers must test the result for
// being empty before building their condition.
QVariantList valoresPastasRel(const QStringList& v)
{
    QVariantList r;
    for (const QString& x : v)
        if (!x.isEmpty()) r << x;
    return r;
}

// Keeps a null column apart from one holding empty text, a difference toString() alone would lose.
std::optional<QString> textoNuloRel(const QVariant& v)
{
    if (v.isNull()) return std::nullopt;
    return v.toString();
}

} // namespace

std::vector<LigacaoPastaDeb> LigacoesPastasDeb(db::Database& db, const QStringList& pastas)
{
    std::vector<LigacaoPastaDeb> r;
    const QVariantList v = valoresPastasRel(pastas);
    if (v.isEmpty()) return r;
    // The same list is tested against both ends, so with folders A and B a link from A to C is
    // left out.
    const db::SqlCondition w = db::SqlCondition::in(s("Principal"), v) && db::SqlCondition::in(s("Apenso"), v);
    db::Query q = db.select(s("SELECT Principal, Apenso FROM Rirod_ProcLink WHERE ") + w.text() + s(" ORDER BY id_proclink"),
                            w.params());
    while (q.next()) r.push_back({q.value(0).toString(), q.value(1).toString()});
    return r;
}

QHash<QString, PastaRelacionadaDeb> PastasRelacionadasDeb(db::Database& db, const QStringList& pastas)
{
    QHash<QString, PastaRelacionadaDeb> r;
    const QVariantList v = valoresPastasRel(pastas);
    if (v.isEmpty()) return r;
    const db::SqlCondition w = db::SqlCondition::in(s("P.Codigo_Comp"), v);
    // D_Atual = 1 stands in the join and not in WHERE, so a folder without a current lawsuit still
    // comes back, with city, court and division empty. The subquery takes the object with the
    // lowest id.
    db::Query q = db.select(
        s("SELECT P.Codigo_Comp, P.RefCliente, P.Descricao, P.Obs, P.OutraParte, P.NumPrc1, P.NumPrc2, P.NumPrc3, P.NumPrc4, "
          "D.D_Comarca, T.Descricao, V.Descricao, "
          "(SELECT O.DescricaoObj FROM Rirod_ObjetosMov O WHERE O.Codigo_Comp = P.Codigo_Comp "
          "ORDER BY O.Id_ObjetoMov LIMIT 1) "
          "FROM Rirod_Pastas P "
          "LEFT JOIN Rirod_Distribuicao D ON D.Codigo_Comp = P.Codigo_Comp AND D.D_Atual = 1 "
          "LEFT JOIN Rirod_Tribunais T ON T.Codigo = D.D_Tribunal "
          "LEFT JOIN rirod_varas V ON V.Codigo = D.D_Vara WHERE ")
            + w.text(),
        w.params());
    while (q.next()) {
        const QString codigo = q.value(0).toString();
        // The join repeats a folder that has several rows marked current; the first one returned
        // is kept and the rest are passed over.
        if (r.contains(codigo)) continue; // one current lawsuit read
        PastaRelacionadaDeb p;
        p.refCliente = textoNuloRel(q.value(1));
        p.descricao = textoNuloRel(q.value(2));
        p.obs = q.value(3).toString();
        p.outraParte = textoNuloRel(q.value(4));
        p.numPrc1 = textoNuloRel(q.value(5));
        p.numPrc2 = textoNuloRel(q.value(6));
        p.numPrc3 = textoNuloRel(q.value(7));
        p.numPrc4 = textoNuloRel(q.value(8));
        p.comarca = q.value(9).toString();
        p.tribunal = q.value(10).toString();
        p.vara = q.value(11).toString();
        p.primeiroObjeto = q.value(12).toString();
        r.insert(codigo, p);
    }
    return r;
}

// A code without a client has no entry in the result, while a client whose name is null has an
// entry with empty text.
QHash<QString, QString> NomesClientesDeb(db::Database& db, const QStringList& codigos)
{
    QHash<QString, QString> r;
    const QVariantList v = valoresPastasRel(codigos);
    if (v.isEmpty()) return r;
    const db::SqlCondition w = db::SqlCondition::in(s("Codigo"), v);
    db::Query q = db.select(s("SELECT Codigo, Nome FROM Rirod_CliFor WHERE ") + w.text(), w.params());
    while (q.next()) r.insert(q.value(0).toString(), q.value(1).toString());
    return r;
}

// Only a null name becomes "Não informado"; a name stored as empty text is returned empty.
std::optional<QString> NomeClienteMerrowDeb(db::Database& db, const QString& codigo)
{
    db::Query q = db.select(s("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), codigo}});
    if (!q.next()) return std::nullopt;
    return q.value(0).isNull() ? s("Não informado") : q.value(0).toString();
}

} // namespace lavrix::expenses
