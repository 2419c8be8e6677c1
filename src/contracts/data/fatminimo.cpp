/*
 * Stores the minimum-billing rules of a contract, their bands and their five condition lists.
 * Rules and bands are read into structs whose optional fields stand for NULL columns, and saving
 * inserts on id 0 and updates otherwise. The condition lists share one set of functions, which
 * take table, column and query from a single lookup by CondicaoFatMinimo. Bands and conditions
 * point to their rule by Id_FatMinimo, so a rule must be saved before they are added, and they are
 * removed before it.
 */
#include "contracts/data/fatminimo.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

namespace fatminimo_sql {

// An empty optional becomes an invalid QVariant, which keeps "not filled in" apart from zero. A
// bool is turned into 1 or 0, matching the read in regrasFatMinimo, which tests the column as an
// integer against 0.
template <class T>
QVariant opcional(const std::optional<T>& v)
{
    if (!v) return {};
    if constexpr (std::is_same_v<T, bool>)
        return int(*v ? 1 : 0);
    else
        return QVariant::fromValue(*v);
}

// Holds pointers to string literals, which live as long as the program, so the struct can be
// returned and copied freely.
struct TabelaCondicao {
    const char* tabela;
    const char* coluna;
    // Each query must take the rule as :r and name its columns Id, Valor and Descricao, because
    // itensCondicaoFatMinimo reads them by those names.
    const char* consulta;  // value and description of the rule's rows
};

// The one place that ties a condition to its table. A new condition needs a case here and an entry
// in kCondicoesFatMinimo; without the entry, apagaFilhos would leave its rows behind.
TabelaCondicao tabela(CondicaoFatMinimo c)
{
    switch (c) {
    case CondicaoFatMinimo::Setor:
        return {"Rirod_FatMinimo_Setor", "Setor",
                "SELECT F.Id, F.Setor AS Valor, S.Descricao FROM Rirod_FatMinimo_Setor F "
                "LEFT JOIN Rirod_Setor S ON S.Codigo = F.Setor WHERE F.Id_FatMinimo = :r ORDER BY F.Setor"};
    case CondicaoFatMinimo::TipoP:
        return {"Rirod_FatMinimo_TipoP", "Id_TipoProcesso",
                "SELECT F.Id, F.Id_TipoProcesso AS Valor, T.Descricao FROM Rirod_FatMinimo_TipoP F "
                "LEFT JOIN Rirod_TipoP T ON T.Id_TipoProcesso = F.Id_TipoProcesso WHERE F.Id_FatMinimo = :r "
                "ORDER BY T.Descricao"};
    case CondicaoFatMinimo::Cidades:
        return {"Rirod_FatMinimo_Capitais", "Id_Capitais",
                "SELECT F.Id, F.Id_Capitais AS Valor, C.Cidade AS Descricao FROM Rirod_FatMinimo_Capitais F "
                "LEFT JOIN Rirod_Capitais C ON C.id = F.Id_Capitais WHERE F.Id_FatMinimo = :r ORDER BY C.Cidade"};
    case CondicaoFatMinimo::UF:
        // The state has no lookup table here, so its code serves as both value and description.
        return {"Rirod_FatMinimo_UF", "UF",
                "SELECT F.Id, F.UF AS Valor, F.UF AS Descricao FROM Rirod_FatMinimo_UF F WHERE F.Id_FatMinimo = :r "
                "ORDER BY F.UF"};
    // Leaves the switch for the return below, which gives the function a result on every path.
    case CondicaoFatMinimo::Tribunais:
        break;
    }
    return {"Rirod_FatMinimo_Tribunais", "Codigo_Tribunal",
            "SELECT F.Id, F.Codigo_Tribunal AS Valor, T.Descricao FROM Rirod_FatMinimo_Tribunais F "
            "LEFT JOIN Rirod_Tribunais T ON T.Codigo = F.Codigo_Tribunal WHERE F.Id_FatMinimo = :r "
            "ORDER BY F.Codigo_Tribunal"};
}

// `condicao` is the SQL that follows the column Id_FatMinimo, and `p` must fill its placeholders.
// With "= :id" it clears one rule; with "IN (SELECT ...)" it clears the rules of a contract.
// Either way six DELETEs run: the bands and the five condition tables.
void apagaFilhos(db::Database& db, const QString& condicao, const db::Params& p)
{
    db.exec(s("DELETE FROM Rirod_FatMinimo_Valores WHERE Id_FatMinimo ") + condicao, p);
    for (CondicaoFatMinimo c : kCondicoesFatMinimo)
        db.exec(s("DELETE FROM ") + QString::fromLatin1(tabela(c).tabela) + s(" WHERE Id_FatMinimo ") + condicao, p);
}

} // namespace fatminimo_sql

QList<RegraFatMinimo> regrasFatMinimo(db::Database& db, const QString& contrato)
{
    QList<RegraFatMinimo> l;
    db::Query q = db.select(s("SELECT Id, Numero_Contrato, Descricao, TipoMinimo, ValorMinimoFat, PeriodoMinimoFat, "
                              "Acumulado, Desconto FROM Rirod_FatMinimo WHERE Numero_Contrato = :c ORDER BY Id"),
                            {{s("c"), contrato}});
    while (q.next()) {
        RegraFatMinimo r;
        r.id = q.toInt(s("Id"));
        r.contrato = q.text(s("Numero_Contrato"));
        r.descricao = q.text(s("Descricao"));
        // NULL loads as -1. Saving writes -1 as a number, so both stored forms read back the same.
        r.tipoMinimo = q.isNull(s("TipoMinimo")) ? -1 : q.toInt(s("TipoMinimo"));
        if (!q.isNull(s("ValorMinimoFat"))) r.valorMinimoFat = q.money(s("ValorMinimoFat"));
        if (!q.isNull(s("PeriodoMinimoFat"))) r.periodoMinimoFat = q.toInt(s("PeriodoMinimoFat"));
        // Set explicitly because the field starts as false: skipping a NULL, as done for the other
        // optionals, would turn "cleared" into "no".
        r.acumulado = q.isNull(s("Acumulado")) ? std::nullopt : std::optional<bool>(q.toInt(s("Acumulado")) != 0);
        if (!q.isNull(s("Desconto"))) r.desconto = q.toDouble(s("Desconto"));
        l << r;
    }
    return l;
}

int gravaRegraFatMinimo(db::Database& db, const RegraFatMinimo& r)
{
    using fatminimo_sql::opcional;
    db::Params v{{s("contrato"), r.contrato},
                 {s("descricao"), r.descricao},
                 {s("tipo"), r.tipoMinimo},
                 {s("valor"), opcional(r.valorMinimoFat)},
                 {s("periodo"), opcional(r.periodoMinimoFat)},
                 {s("acumulado"), opcional(r.acumulado)},
                 {s("desconto"), opcional(r.desconto)}};
    if (r.id == 0)
        return db
            .scalar(s("INSERT INTO Rirod_FatMinimo (Numero_Contrato, Descricao, TipoMinimo, ValorMinimoFat, "
                      "PeriodoMinimoFat, Acumulado, Desconto) VALUES (:contrato, :descricao, :tipo, :valor, :periodo, "
                      ":acumulado, :desconto) RETURNING Id"),
                    v)
            .toInt();
    v.insert(s("id"), r.id);
    db.exec(s("UPDATE Rirod_FatMinimo SET Numero_Contrato = :contrato, Descricao = :descricao, TipoMinimo = :tipo, "
              "ValorMinimoFat = :valor, PeriodoMinimoFat = :periodo, Acumulado = :acumulado, Desconto = :desconto "
              "WHERE Id = :id"),
            v);
    return r.id;
}

void apagaRegraFatMinimo(db::Database& db, int id)
{
    const db::Params p{{s("id"), id}};
    // Covers the seven deletes, so a failure halfway does not leave a rule stripped of its bands
    // or conditions.
    db::Transaction t(db);
    fatminimo_sql::apagaFilhos(db, s("= :id"), p);
    db.exec(s("DELETE FROM Rirod_FatMinimo WHERE Id = :id"), p);
    t.commit();
}

void apagaFatMinimoContrato(db::Database& db, const QString& contrato)
{
    if (!db.tableExists(s("Rirod_FatMinimo"))) return;
    const db::Params p{{s("c"), contrato}};
    // Must run before the rules are deleted, because the subquery finds the children through
    // Rirod_FatMinimo. With the rules gone it would match nothing and the children would stay. No
    // transaction is opened here; the one in apagaContrato covers these statements.
    fatminimo_sql::apagaFilhos(db, s("IN (SELECT Id FROM Rirod_FatMinimo WHERE Numero_Contrato = :c)"), p);
    db.exec(s("DELETE FROM Rirod_FatMinimo WHERE Numero_Contrato = :c"), p);
}

QList<FaixaFatMinimo> faixasFatMinimo(db::Database& db, int idRegra)
{
    QList<FaixaFatMinimo> l;
    // Bands come out by their start, and Id keeps those with the same start in a steady order.
    db::Query q = db.select(s("SELECT Id, Id_FatMinimo, FaixaIni, FaixaFim, Valor FROM Rirod_FatMinimo_Valores "
                              "WHERE Id_FatMinimo = :r ORDER BY FaixaIni, Id"),
                            {{s("r"), idRegra}});
    while (q.next()) {
        FaixaFatMinimo f;
        f.id = q.toInt(s("Id"));
        f.idFatMinimo = q.toInt(s("Id_FatMinimo"));
        // A NULL limit or value stays an empty optional, so an open end is not mistaken for 0;
        // gravaFaixaFatMinimo writes it back through opcional.
        if (!q.isNull(s("FaixaIni"))) f.faixaIni = q.toInt(s("FaixaIni"));
        if (!q.isNull(s("FaixaFim"))) f.faixaFim = q.toInt(s("FaixaFim"));
        if (!q.isNull(s("Valor"))) f.valor = q.money(s("Valor"));
        l << f;
    }
    return l;
}

int gravaFaixaFatMinimo(db::Database& db, const FaixaFatMinimo& f)
{
    using fatminimo_sql::opcional;
    db::Params v{{s("regra"), f.idFatMinimo},
                 {s("ini"), opcional(f.faixaIni)},
                 {s("fim"), opcional(f.faixaFim)},
                 {s("valor"), opcional(f.valor)}};
    if (f.id == 0)
        return db
            .scalar(s("INSERT INTO Rirod_FatMinimo_Valores (Id_FatMinimo, FaixaIni, FaixaFim, Valor) "
                      "VALUES (:regra, :ini, :fim, :valor) RETURNING Id"),
                    v)
            .toInt();
    v.insert(s("id"), f.id);
    db.exec(s("UPDATE Rirod_FatMinimo_Valores SET Id_FatMinimo = :regra, FaixaIni = :ini, FaixaFim = :fim, "
              "Valor = :valor WHERE Id = :id"),
            v);
    return f.id;
}

void apagaFaixaFatMinimo(db::Database& db, int id)
{
    db.exec(s("DELETE FROM Rirod_FatMinimo_Valores WHERE Id = :id"), {{s("id"), id}});
}

QList<ItemCondicaoFatMinimo> itensCondicaoFatMinimo(db::Database& db, CondicaoFatMinimo c, int idRegra)
{
    QList<ItemCondicaoFatMinimo> l;
    // One loop serves the five lists, since their queries return the same column names.
    db::Query q = db.select(QString::fromLatin1(fatminimo_sql::tabela(c).consulta), {{s("r"), idRegra}});
    while (q.next()) l << ItemCondicaoFatMinimo{q.toInt(s("Id")), q.text(s("Valor")), q.text(s("Descricao"))};
    return l;
}

bool insereItemCondicaoFatMinimo(db::Database& db, CondicaoFatMinimo c, int idRegra, const QVariant& valor)
{
    const auto t = fatminimo_sql::tabela(c);
    // A value the table's uniqueness constraint already holds is skipped without an error and
    // affects 0 rows, so the answer is false; a new one affects 1 row and answers true. `valor`
    // must be what the column stores: for TipoP that is the Id_TipoProcesso, which idTipoProcesso
    // finds from a code.
    return db.exec(s("INSERT INTO ") + QString::fromLatin1(t.tabela) + s(" (Id_FatMinimo, ") +
                       QString::fromLatin1(t.coluna) + s(") VALUES (:r, :v) ON CONFLICT DO NOTHING"),
                   {{s("r"), idRegra}, {s("v"), valor}}) > 0;
}

// `id` is the key of the list row, not of the rule or the value. The lists are separate tables, so
// `c` must be the list the id was read from.
void apagaItemCondicaoFatMinimo(db::Database& db, CondicaoFatMinimo c, int id)
{
    db.exec(s("DELETE FROM ") + QString::fromLatin1(fatminimo_sql::tabela(c).tabela) + s(" WHERE Id = :id"),
            {{s("id"), id}});
}

std::optional<int> idTipoProcesso(db::Database& db, const QString& codigo)
{
    const QVariant v =
        db.scalar(s("SELECT Id_TipoProcesso FROM Rirod_TipoP WHERE Codigo = :c"), {{s("c"), codigo}});
    // Without this test a missing code would convert to 0 and look like a real id.
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toInt();
}

} // namespace lavrix::contracts::dados
