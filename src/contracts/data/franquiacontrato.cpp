/*
 * Reads and writes the franchise tables of a contract with plain SQL over the caller's database
 * handle. Monthly rows carry no contract number and reach their contract only through IdPeriodo,
 * so the queries by contract go through the periods table and every deletion takes the months
 * before their period. The two deletions by id list open a transaction of their own;
 * apagaFranquiaContrato opens none, so its caller decides whether its statements stand or fall
 * together. Periods and grace windows are saved by one pattern: id 0 inserts and returns the
 * generated key, another id updates and returns that same id.
 */
#include "contracts/data/franquiacontrato.h"

#include "core/routines/datas.h"
#include "core/routines/fichasdaexecucao.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

namespace {

// Reads columns by name, so each query feeding it must select all six; the two period queries
// below repeat the same column list for that reason.
PeriodoFranquia periodoDaLinha(const db::Query& q)
{
    return PeriodoFranquia{q.toInt(s("Ident")),  q.text(s("Numero_Contrato")), q.date(s("DataI")),
                           q.date(s("DataF")),   q.toDouble(s("Horas")),       q.toInt(s("GerouPrazo")) != 0};
}

// `condicao` is pasted into the SQL text, so it must be fixed SQL whose values travel in `p`.
// Sorting by Ano before Mes keeps 12/2023 ahead of 1/2024.
QList<MesFranquia> leMesesFranquia(db::Database& db, const QString& condicao, const db::Params& p)
{
    QList<MesFranquia> l;
    db::Query q = db.select(s("SELECT Ident, IdPeriodo, Mes, Ano, UltimoMes, Consumo, Saldo FROM Rirod_Franquia_Distribuida "
                              "WHERE ") + condicao + s(" ORDER BY Ano, Mes, Ident"),
                            p);
    while (q.next())
        l << MesFranquia{q.toInt(s("Ident")),         q.toInt(s("IdPeriodo")),     q.toInt(s("Mes")),
                         q.toInt(s("Ano")),           q.toInt(s("UltimoMes")) != 0, q.toDouble(s("Consumo")),
                         q.toDouble(s("Saldo"))};
    return l;
}

// An invalid date becomes a null QVariant that still has the QDate type, so an open date is bound
// as a null and not as some invalid day.
QVariant dataOuNuloFranquia(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

} // namespace

QList<PeriodoFranquia> periodosFranquia(db::Database& db, const QString& contrato)
{
    QList<PeriodoFranquia> l;
    db::Query q = db.select(s("SELECT Ident, Numero_Contrato, DataI, DataF, Horas, GerouPrazo FROM Rirod_Periodo_Franquia "
                              "WHERE Numero_Contrato = :c ORDER BY DataI, Ident"),
                            {{s("c"), contrato}});
    while (q.next()) l << periodoDaLinha(q);
    return l;
}

// Looks up by key alone, whatever the contract; an id with no row gives nullopt, not a default
// period.
std::optional<PeriodoFranquia> periodoFranquia(db::Database& db, int id)
{
    db::Query q = db.select(s("SELECT Ident, Numero_Contrato, DataI, DataF, Horas, GerouPrazo FROM Rirod_Periodo_Franquia "
                              "WHERE Ident = :id"),
                            {{s("id"), id}});
    if (!q.next()) return std::nullopt;
    return periodoDaLinha(q);
}

int gravaPeriodoFranquia(db::Database& db, const PeriodoFranquia& p)
{
    // gerouPrazo is not among the values: a new period starts with 0, and an update leaves the
    // stored mark alone, whatever `p` carries.
    db::Params v{{s("c"), p.contrato}, {s("di"), dataOuNuloFranquia(p.dataI)}, {s("df"), dataOuNuloFranquia(p.dataF)}, {s("h"), p.horas}};
    if (p.id == 0)
        return db
            .scalar(s("INSERT INTO Rirod_Periodo_Franquia (Numero_Contrato, DataI, DataF, Horas, GerouPrazo) "
                      "VALUES (:c, :di, :df, :h, 0) RETURNING Ident"),
                    v)
            .toInt();
    // Bound only here, since the INSERT above has no :id marker.
    v.insert(s("id"), p.id);
    db.exec(s("UPDATE Rirod_Periodo_Franquia SET Numero_Contrato = :c, DataI = :di, DataF = :df, Horas = :h "
              "WHERE Ident = :id"),
            v);
    return p.id;
}

void apagaPeriodosFranquia(db::Database& db, const QList<int>& ids)
{
    // One transaction spans the whole list, so a period does not go without its months, nor the
    // first periods without the last.
    db::Transaction t(db);
    for (int id : ids) {
        // Months go first: once the period row is gone, the queries by contract no longer find
        // them.
        apagaMesesPeriodo(db, id);
        db.exec(s("DELETE FROM Rirod_Periodo_Franquia WHERE Ident = :id"), {{s("id"), id}});
    }
    t.commit();
}

QList<MesFranquia> mesesFranquiaContrato(db::Database& db, const QString& contrato)
{
    return leMesesFranquia(db, s("IdPeriodo IN (SELECT Ident FROM Rirod_Periodo_Franquia WHERE Numero_Contrato = :c)"),
                           {{s("c"), contrato}});
}

QList<MesFranquia> mesesFranquiaPeriodo(db::Database& db, int idPeriodo)
{
    return leMesesFranquia(db, s("IdPeriodo = :p"), {{s("p"), idPeriodo}});
}

void apagaMesesPeriodo(db::Database& db, int idPeriodo)
{
    db.exec(s("DELETE FROM Rirod_Franquia_Distribuida WHERE IdPeriodo = :p"), {{s("p"), idPeriodo}});
}

void apagaMesesContrato(db::Database& db, const QString& contrato)
{
    // The subselect reads the periods, so this must run while they still exist.
    db.exec(s("DELETE FROM Rirod_Franquia_Distribuida WHERE IdPeriodo IN "
              "(SELECT Ident FROM Rirod_Periodo_Franquia WHERE Numero_Contrato = :c)"),
            {{s("c"), contrato}});
}

// Always inserts: m.id is ignored and the generated key is returned. Nothing here checks whether
// the period already has a row for that month.
int insereMesFranquia(db::Database& db, const MesFranquia& m)
{
    return db
        .scalar(s("INSERT INTO Rirod_Franquia_Distribuida (IdPeriodo, Mes, Ano, UltimoMes, Consumo, Saldo) "
                  "VALUES (:p, :m, :a, :u, :c, :s) RETURNING Ident"),
                {{s("p"), m.idPeriodo},
                 {s("m"), m.mes},
                 {s("a"), m.ano},
                 {s("u"), m.ultimoMes ? 1 : 0},
                 {s("c"), m.consumo},
                 {s("s"), m.saldo}})
        .toInt();
}

QList<FichaFranquia> fichasFranquia(db::Database& db, const QString& contrato)
{
    core::enviaFichasPendentes(db); // a run's held updates first
    QList<FichaFranquia> l;
    // COALESCE keeps sheets whose Status is NULL: they count as 0, whereas a bare NULL <> 2 is not
    // true in SQL and would drop them. Tempo is stored as text and turned into minutes for each
    // sheet.
    db::Query q = db.select(s("SELECT Data, Tempo FROM Rirod_FichaT WHERE contrato = :c AND COALESCE(Status, 0) <> 2 "
                              "ORDER BY Data"),
                            {{s("c"), contrato}});
    while (q.next()) l << FichaFranquia{q.date(s("Data")), core::HoraEmMinutos(q.text(s("Tempo")))};
    return l;
}

QList<CarenciaFlexivel> carenciasFlexiveis(db::Database& db, const QString& contrato)
{
    QList<CarenciaFlexivel> l;
    db::Query q = db.select(s("SELECT Ident, Numero_Contrato, DataI, DataF, Horas FROM Rirod_Carencia_Flex "
                              "WHERE Numero_Contrato = :c ORDER BY DataI, Ident"),
                            {{s("c"), contrato}});
    while (q.next())
        l << CarenciaFlexivel{q.toInt(s("Ident")), q.text(s("Numero_Contrato")), q.date(s("DataI")), q.date(s("DataF")),
                              q.toDouble(s("Horas"))};
    return l;
}

// Same contract as gravaPeriodoFranquia: id 0 inserts, another id rewrites all four columns, and
// invalid dates go in as nulls.
int gravaCarenciaFlexivel(db::Database& db, const CarenciaFlexivel& c)
{
    db::Params v{{s("c"), c.contrato}, {s("di"), dataOuNuloFranquia(c.dataI)}, {s("df"), dataOuNuloFranquia(c.dataF)}, {s("h"), c.horas}};
    if (c.id == 0)
        return db
            .scalar(s("INSERT INTO Rirod_Carencia_Flex (Numero_Contrato, DataI, DataF, Horas) VALUES (:c, :di, :df, :h) "
                      "RETURNING Ident"),
                    v)
            .toInt();
    v.insert(s("id"), c.id);
    db.exec(s("UPDATE Rirod_Carencia_Flex SET Numero_Contrato = :c, DataI = :di, DataF = :df, Horas = :h WHERE Ident = :id"),
            v);
    return c.id;
}

void apagaCarenciasFlexiveis(db::Database& db, const QList<int>& ids)
{
    // No other table is touched for a window, so the transaction only ties the deletions of the
    // list together.
    db::Transaction t(db);
    for (int id : ids) db.exec(s("DELETE FROM Rirod_Carencia_Flex WHERE Ident = :id"), {{s("id"), id}});
    t.commit();
}

// Appends a row at each call; the order of calls matters, because horasPrimeiroHistorico picks the
// row with the lowest Ident.
void insereHistoricoFranquia(db::Database& db, const QString& contrato, const QDate& ini, const QDate& fim,
                             double horasPeriodo, double horasLancadas)
{
    db.exec(s("INSERT INTO Rirod_Hist_Franquia (Num_Contrato, Data_Ini, Data_Fim, Horas_Franquia_Periodo, Horas_Lancadas) "
              "VALUES (:c, :i, :f, :h, :l)"),
            {{s("c"), contrato}, {s("i"), dataOuNuloFranquia(ini)}, {s("f"), dataOuNuloFranquia(fim)}, {s("h"), horasPeriodo},
             {s("l"), horasLancadas}});
}

double horasPrimeiroHistorico(db::Database& db, const QString& contrato)
{
    // First means lowest Ident, not earliest Data_Ini: with Ident 4 holding 40 hours and Ident 9
    // holding 60, the answer is 40.
    return db
        .scalar(s("SELECT Horas_Franquia_Periodo FROM Rirod_Hist_Franquia WHERE Num_Contrato = :c ORDER BY Ident LIMIT 1"),
                {{s("c"), contrato}})
        .toDouble();
}

void apagaFranquiaContrato(db::Database& db, const QString& contrato)
{
    const db::Params p{{s("c"), contrato}};
    // Has to precede the deletion of the periods, through which it finds the months. The history
    // table names its contract column Num_Contrato, unlike the other two.
    apagaMesesContrato(db, contrato);
    db.exec(s("DELETE FROM Rirod_Periodo_Franquia WHERE Numero_Contrato = :c"), p);
    db.exec(s("DELETE FROM Rirod_Carencia_Flex WHERE Numero_Contrato = :c"), p);
    db.exec(s("DELETE FROM Rirod_Hist_Franquia WHERE Num_Contrato = :c"), p);
}

} // namespace lavrix::contracts::dados
