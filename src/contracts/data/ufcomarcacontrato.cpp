/*
 * Lists states and cities from Rirod_Capitais, and stores two things against them: the places
 * chosen for a billing condition and the expense values per state or city. A chosen place travels
 * as the key built by LocalUfComarca::chave, which selecaoUfComarca produces from the rows and
 * gravaSelecaoUfComarca splits back into columns. Both sides rely on id 0 meaning a whole state,
 * so the key format and the two functions must change together. Expenses are saved one row at a
 * time, by key.
 */
#include "contracts/data/ufcomarcacontrato.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

QList<LocalUfComarca> locaisUfComarca(db::Database& db, const QString& uf, const QString& cidade)
{
    // State codes are compared in upper case, while the city text is matched through fold on both
    // sides. With uf " sp " and cidade "camp", the search uses "SP" and "%camp%".
    const QString ufT = uf.trimmed().toUpper();
    const QString cidT = cidade.trimmed();
    db::Params p{{s("uf"), ufT}, {s("cid"), s("%") + cidT + s("%")}};
    QString cidades = s("SELECT id, UF, Cidade FROM Rirod_Capitais WHERE 1 = 1");
    if (!ufT.isEmpty()) cidades += s(" AND UF = :uf");
    if (!cidT.isEmpty()) cidades += s(" AND fold(Cidade) LIKE fold(:cid)");
    QString sql = cidades;
    // The state's own line is added even when the city text matches none of its cities. With only
    // a city text neither branch runs, so no whole-state line appears.
    if (!ufT.isEmpty())
        sql += s(" UNION SELECT DISTINCT 0, UF, '' FROM Rirod_Capitais WHERE UF = :uf");
    else if (cidT.isEmpty())
        sql += s(" UNION SELECT DISTINCT 0, UF, '' FROM Rirod_Capitais WHERE UF IS NOT NULL AND UF <> ''");
    // Sorting is by column position because it applies to the whole union. The empty city name
    // sorts first, which puts a state's own line above its named cities.
    sql += s(" ORDER BY 2, 3");
    QList<LocalUfComarca> l;
    db::Query q = db.select(sql, p);
    while (q.next()) l << LocalUfComarca{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
    return l;
}

QSet<QString> selecaoUfComarca(db::Database& db, int condicao)
{
    QSet<QString> sel;
    db::Query q = db.select(s("SELECT F.UF, F.Id_Capitais, C.UF AS UFCidade FROM Rirod_Contrato_FP_UFComarca F "
                              "LEFT JOIN Rirod_Capitais C ON C.id = F.Id_Capitais WHERE F.Ident_FatProcesso = :c"),
                            {{s("c"), condicao}});
    while (q.next()) {
        // A city row takes its state from the registry, because gravaSelecaoUfComarca leaves UF
        // null on such rows. City 7 of SP gives "SP;7", and a whole-state row gives "SP;0". A row
        // with neither a city nor a state is skipped.
        if (!q.isNull(s("Id_Capitais")))
            sel.insert(LocalUfComarca{q.toInt(s("Id_Capitais")), q.text(s("UFCidade")), {}}.chave());
        else if (!q.text(s("UF")).isEmpty())
            sel.insert(LocalUfComarca{0, q.text(s("UF")), {}}.chave());
    }
    return sel;
}

void gravaSelecaoUfComarca(db::Database& db, int condicao, const QSet<QString>& selecao)
{
    db::Transaction t(db);
    // The old rows go first, inside the same transaction, so an empty selection leaves the
    // condition with no places.
    db.exec(s("DELETE FROM Rirod_Contrato_FP_UFComarca WHERE Ident_FatProcesso = :c"), {{s("c"), condicao}});
    QStringList chaves(selecao.begin(), selecao.end());
    // A QSet has no defined order; sorting makes the insertion order repeatable.
    chaves.sort();
    for (const QString& chave : chaves) {
        // Just one of the two columns is filled per row: "RJ;0" stores UF "RJ" with a null city,
        // "RJ;12" stores city 12 with a null UF. An id that is not a number converts to 0 and is
        // therefore stored as a whole state.
        const QString uf = chave.section(QLatin1Char(';'), 0, 0);
        const int id = chave.section(QLatin1Char(';'), 1).toInt();
        db.exec(s("INSERT INTO Rirod_Contrato_FP_UFComarca (Ident_FatProcesso, UF, Id_Capitais) VALUES (:c, :uf, :id)"),
                {{s("c"), condicao}, {s("uf"), id == 0 ? QVariant(uf) : QVariant()},
                 {s("id"), id == 0 ? QVariant() : QVariant(id)}});
    }
    t.commit();
}

QList<DespesaUfComarca> despesasUfComarca(db::Database& db, int dctId)
{
    QList<DespesaUfComarca> l;
    db::Query q = db.select(s("SELECT D.DCC_Id, D.DCC_DCT_Id, D.UF, D.DCC_CPT_Id, D.Valor, C.Cidade "
                              "FROM Rirod_Desp_Contrato_Cidade D LEFT JOIN Rirod_Capitais C ON C.id = D.DCC_CPT_Id "
                              "WHERE D.DCC_DCT_Id = :d ORDER BY D.DCC_Id"),
                            {{s("d"), dctId}});
    while (q.next()) {
        DespesaUfComarca d;
        d.id = q.toInt(s("DCC_Id"));
        d.dctId = q.toInt(s("DCC_DCT_Id"));
        d.uf = q.text(s("UF"));
        // A null city or value stays unset instead of becoming 0, so a missing value can be told
        // from a value of zero.
        if (!q.isNull(s("DCC_CPT_Id"))) d.cidadeId = q.toInt(s("DCC_CPT_Id"));
        d.cidade = q.text(s("Cidade"));
        if (!q.isNull(s("Valor"))) d.valor = q.money(s("Valor"));
        l << d;
    }
    return l;
}

int gravaDespesaUfComarca(db::Database& db, const DespesaUfComarca& d)
{
    // Mirrors the reading side: an empty state and an unset city or value are written as null.
    db::Params v{{s("dct"), d.dctId},
                 {s("uf"), d.uf.isEmpty() ? QVariant() : QVariant(d.uf)},
                 {s("cid"), d.cidadeId ? QVariant(*d.cidadeId) : QVariant()},
                 {s("valor"), d.valor ? QVariant::fromValue(*d.valor) : QVariant()}};
    if (d.id == 0)
        return db
            .scalar(s("INSERT INTO Rirod_Desp_Contrato_Cidade (DCC_DCT_Id, UF, DCC_CPT_Id, Valor) "
                      "VALUES (:dct, :uf, :cid, :valor) RETURNING DCC_Id"),
                    v)
            .toInt();
    v.insert(s("id"), d.id);
    db.exec(s("UPDATE Rirod_Desp_Contrato_Cidade SET DCC_DCT_Id = :dct, UF = :uf, DCC_CPT_Id = :cid, Valor = :valor "
              "WHERE DCC_Id = :id"),
            v);
    return d.id;
}

void apagaDespesaUfComarca(db::Database& db, int id)
{
    db.exec(s("DELETE FROM Rirod_Desp_Contrato_Cidade WHERE DCC_Id = :id"), {{s("id"), id}});
}

QStringList ufsCapitais(db::Database& db)
{
    QStringList l;
    db::Query q = db.select(s("SELECT DISTINCT UF FROM Rirod_Capitais WHERE UF IS NOT NULL AND UF <> '' ORDER BY UF"));
    while (q.next()) l << q.text(s("UF"));
    return l;
}

QList<std::pair<int, QString>> cidadesDaUf(db::Database& db, const QString& uf)
{
    QList<std::pair<int, QString>> l;
    const QString sql = uf.isEmpty()
                            ? s("SELECT id, Cidade FROM Rirod_Capitais ORDER BY Cidade")
                            : s("SELECT id, Cidade FROM Rirod_Capitais WHERE UF = :uf OR UF IS NULL OR UF = '' "
                                "ORDER BY Cidade");
    db::Query q = db.select(sql, {{s("uf"), uf}});
    while (q.next()) l.append({q.toInt(s("id")), q.text(s("Cidade"))});
    return l;
}

} // namespace lavrix::contracts::dados
