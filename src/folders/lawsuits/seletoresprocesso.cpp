/*
 * Works out which courts, court divisions, division types, districts, instances and movement codes
 * the lawsuit selectors may offer, returning codes or names in display order. The vinculo flags
 * choose between link tables and the columns or limits kept on the records themselves. In most
 * filters a record with no restriction of its own is offered everywhere. Functions returning an
 * optional use nullopt for "no list to apply", which differs from an empty list, where nothing may
 * be offered.
 */
#include "folders/lawsuits/seletoresprocesso.h"

#include "core/services/regrasperfil.h"
#include "folders/screen/montafiltrolimitevaras.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

QStringList primeiraColuna(db::Database& db, const QString& sql, const db::Params& p = {})
{
    QStringList r;
    db::Query q = db.select(sql, p);
    while (q.next()) r << q.value(0).toString();
    return r;
}

// Keeps the order of codigos, so the query's sorting survives. No rule means no filtering, whereas
// a rule with an empty list removes everything.
QStringList dentroDaRegra(const QStringList& codigos, const char* chave)
{
    const std::optional<QStringList> regra = core::ValoresPerfilRegra(QString::fromLatin1(chave), false);
    if (!regra) return codigos;
    QStringList r;
    for (const QString& c : codigos)
        if (regra->contains(c)) r << c;
    return r;
}

// T_Setor (or another sector column) equal to the sector, empty, null or one
// of the sector's group levels.
db::SqlCondition setorServe(const QString& coluna, const QString& setor)
{
    QVariantList valores{setor, s("")};
    // The group levels let a record assigned to a whole group serve the sectors below it: for
    // sector 1.2.3, records of 1.2. and 1. also match.
    for (const QString& n : NiveisSetor(setor)) valores << n;
    return db::SqlCondition(coluna + s(" IS NULL"), {}) || db::SqlCondition::in(coluna, valores);
}

} // namespace

QStringList NiveisSetor(const QString& setor)
{
    QStringList r;
    const QString t = setor.trimmed();
    // Walks back from the last but one character, so a final dot is not taken as a level of its
    // own: 1.2.3 gives 1.2. and 1., while 1.2. gives only 1. Nearer levels come first. Text
    // shorter than two characters gives an empty list, since the index is signed and starts below
    // zero.
    for (qsizetype i = t.size() - 2; i >= 0; --i)
        if (t.at(i) == QLatin1Char('.')) r << t.left(i + 1);
    return r;
}

QStringList TribunaisOferecidos(db::Database& db, const LocalTribunal& l, bool vinculoTribunais)
{
    // Codes ending in a dot are left out; the conditions below are then added only for the fields
    // that are filled in.
    QString sql = s("SELECT T.Codigo FROM Rirod_Tribunais T WHERE T.Codigo NOT LIKE '%.'");
    db::Params p;
    // The district by its name or its id.
    if (!l.comarca.trimmed().isEmpty()) {
        sql += s(" AND (T.Comarca IS NULL OR T.Comarca = '' OR T.Comarca = :c OR T.Comarca IN "
                 "(SELECT CAST(C.id AS VARCHAR(20)) FROM Rirod_Capitais C WHERE C.Cidade = :c AND C.id IS NOT NULL))");
        p.insert(s("c"), l.comarca.trimmed());
    }
    if (!l.instancia.trimmed().isEmpty()) {
        sql += s(" AND (T.Instancia IS NULL OR T.Instancia = '' OR T.Instancia = :i)");
        p.insert(s("i"), l.instancia.trimmed());
    }
    const QString setor = l.setor.trimmed();
    // The link tables are used only when a sector is known; otherwise the court's own UF and
    // T_Setor columns decide, even with the flag on. A court without any link rows passes the link
    // test for every sector or state.
    if (vinculoTribunais && !setor.isEmpty()) {
        sql += s(" AND (EXISTS (SELECT 1 FROM Rirod_Tribunais_Setor S WHERE S.Cod_Tribunal = T.Codigo AND S.Cod_Setor = :s) "
                 "OR NOT EXISTS (SELECT 1 FROM Rirod_Tribunais_Setor S WHERE S.Cod_Tribunal = T.Codigo))");
        p.insert(s("s"), setor);
        if (!l.uf.trimmed().isEmpty()) {
            sql += s(" AND (EXISTS (SELECT 1 FROM Rirod_Tribunais_UF U WHERE U.Cod_Tribunal = T.Codigo AND U.UF = :u) "
                     "OR NOT EXISTS (SELECT 1 FROM Rirod_Tribunais_UF U WHERE U.Cod_Tribunal = T.Codigo))");
            p.insert(s("u"), l.uf.trimmed());
        }
    } else {
        if (!l.uf.trimmed().isEmpty()) {
            sql += s(" AND (T.UF IS NULL OR T.UF = '' OR T.UF = :u)");
            p.insert(s("u"), l.uf.trimmed());
        }
        const db::SqlCondition c = setorServe(s("T.T_Setor"), setor);
        sql += c.andClause(s("st"));
        p.insert(c.params(s("st")));
    }
    return dentroDaRegra(primeiraColuna(db, sql + s(" ORDER BY T.Descricao"), p), "tribunal");
}

QStringList VarasOferecidas(db::Database& db, const QString& tribunal, bool vinculoTribunais)
{
    const QString t = tribunal.trimmed();
    // A division passes if its type is linked to this court or to no court at all. A type linked
    // only to other courts is left out.
    if (vinculoTribunais && !t.isEmpty())
        return primeiraColuna(
            db,
            s("SELECT V.Codigo FROM rirod_varas V WHERE COALESCE(V.Inativo, 0) = 0 AND (V.Tipo IN "
              "(SELECT L.Cod_TipoVara FROM Rirod_Tribunais_TipoVara L WHERE L.Cod_Tribunal = :t) OR NOT EXISTS "
              "(SELECT 1 FROM Rirod_Tribunais_TipoVara L WHERE L.Cod_TipoVara = V.Tipo)) ORDER BY V.Descricao"),
            {{s("t"), t}});
    // Without links, the court's Limite text is turned into a filter and applied row by row in
    // code. With no court chosen, the filter stays as default-constructed.
    FiltroLimiteVaras limites;
    if (!t.isEmpty())
        limites = MontaFiltroLimiteVaras(
            db.scalar(s("SELECT Limite FROM Rirod_Tribunais WHERE Codigo = :t"), {{s("t"), t}}).toString());
    QStringList r;
    db::Query q = db.select(s("SELECT Codigo, Tipo, Vara FROM rirod_varas WHERE COALESCE(Inativo, 0) = 0 ORDER BY Descricao"));
    while (q.next())
        if (limites.passa(q.value(1).toString(), q.value(2))) r << q.value(0).toString();
    return r;
}

QStringList TiposVaraOferecidos(db::Database& db, const QString& tribunal, bool vinculoTribunais)
{
    const QString t = tribunal.trimmed();
    // Uses the same link test as VarasOferecidas, so the types offered agree with the divisions
    // offered for that court. Without a court, every active type is returned.
    if (vinculoTribunais && !t.isEmpty())
        return primeiraColuna(
            db,
            s("SELECT T.Codigo FROM rirod_tipovara T WHERE COALESCE(T.Inativo, 0) = 0 AND (T.Codigo IN "
              "(SELECT L.Cod_TipoVara FROM Rirod_Tribunais_TipoVara L WHERE L.Cod_Tribunal = :t) OR NOT EXISTS "
              "(SELECT 1 FROM Rirod_Tribunais_TipoVara L WHERE L.Cod_TipoVara = T.Codigo)) ORDER BY T.Descricao"),
            {{s("t"), t}});
    return primeiraColuna(db, s("SELECT Codigo FROM rirod_tipovara WHERE COALESCE(Inativo, 0) = 0 ORDER BY Descricao"));
}

std::optional<QStringList> ComarcasOferecidas(db::Database& db, const QString& uf)
{
    // Without a state no district list is built, and the caller gets nullopt rather than an empty
    // list.
    if (uf.trimmed().isEmpty()) return std::nullopt;
    return primeiraColuna(db, s("SELECT Cidade FROM Rirod_Capitais WHERE UF IS NULL OR UF = '' OR UF = :u ORDER BY Cidade"),
                          {{s("u"), uf.trimmed()}});
}

std::optional<QStringList> InstanciasOferecidas() { return core::ValoresPerfilRegra(s("instancia"), false); }

std::optional<QStringList> CodigosMovOferecidos(db::Database& db, const QString& setor, bool vinculoMovimentacaoSetor)
{
    const QString ativos = s("SELECT Codigo FROM Rirod_CodMov WHERE Codigo NOT LIKE '%.' AND Status IN ('Ativo', 'A') "
                             "AND UsaDistribucao = 1");
    // With this flag on, the sector is not looked at and every active code usable in distributions
    // is returned.
    if (vinculoMovimentacaoSetor) return primeiraColuna(db, ativos);
    const QString st = setor.trimmed();
    if (st.isEmpty()) return std::nullopt;
    const db::SqlCondition niveis = setorServe(s("CM_Setor"), st);
    db::Params p = niveis.params(s("st"));
    p.insert(s("pref"), st + s("%"));
    // The prefix adds codes from levels below the sector, such as 1.2.3 for 1.2, and niveis adds
    // those above it. The outer brackets keep the OR from bypassing the active-code conditions,
    // because AND binds more tightly in SQL.
    return primeiraColuna(db, ativos + s(" AND (CM_Setor LIKE :pref OR (") + niveis.text(s("st")) + s("))"), p);
}

} // namespace lavrix::folders
