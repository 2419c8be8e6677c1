#pragma once
// The statements of the daily cash flow: the day table read by unit and
// written by Id, the lock of a rebuild, the open records of a period, the
// overdue and bank opening sums and the records behind one day (TCprDeta).
#include "finance_reports/record/diafluxo.h"
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <utility>
#include <vector>

namespace lavrix::finance_reports {

// Unit prefix or no unit; empty unit: no restriction.
db::SqlCondition condicaoUnidadeFluxo(const QString& coluna, const QString& unidade);

// The day rows of the unit (prefix, rows without a unit, or every row when
// none is chosen), in date order.
std::vector<DiaFluxo> LeDiasFluxo(db::Database& db, const QString& unidade);
// Stores a new row and gives it its key.
void InsereDiaFluxo(db::Database& db, DiaFluxo& d);
// Writes every column of the row with this Id; throws when it is gone.
void AtualizaDiaFluxo(db::Database& db, const DiaFluxo& d);
void ApagaDiaFluxo(db::Database& db, qint64 id);
// "&Zerar o Fluxo": the unit's rows and the rows without a unit.
int ApagaDiasFluxo(db::Database& db, const QString& unidade);
// Rows of another key on the same date (the Dravik and Dorsal merge).
std::vector<DiaFluxo> DiasFluxoNaData(db::Database& db, const QDate& data, qint64 menosId = 0);

// Keeps a second rebuild out until the current transaction ends: a table
// lock on PostgreSQL, the write lock of the database on SQLite. Call inside
// a transaction, before reading the table.
void TravaFluxo(db::Database& db);

// The open amount (Valor - Valor_pg) of the period's open records summed
// per programmed day, side and currency.
struct AbertoFluxo {
    QDate dia;
    QString tipo;   // "P" or "R"
    QString moeda;
    Currency aberto;
};
std::vector<AbertoFluxo> LeAbertosFluxo(db::Database& db, const ParametrosFluxo& p);

// One open record of the period, for the conversion into a currency.
struct RegistroAbertoFluxo {
    int cprIdent = 0;
    QDate dia;
    QString tipo;
    QString moeda;
    int status = 0;
    Currency valor;
};
std::vector<RegistroAbertoFluxo> LeRegistrosAbertosFluxo(db::Database& db, const ParametrosFluxo& p);

// The exchange rates of a record's payments: how many distinct ones and the
// first payment's.
struct TaxasBaixasFluxo {
    int distintas = 0;
    Currency primeira;
};
TaxasBaixasFluxo LeTaxasBaixasFluxo(db::Database& db, int cprIdent);

// Open receivables and payables programmed before the period (with the
// due-after date, on or after it): first the receivables, then the payables.
std::pair<Currency, Currency> SomaAtrasoFluxo(db::Database& db, const ParametrosFluxo& p);
// The firm's accounts' payments before the period (by reconciliation date
// with porDataConciliacao): received (with transfers in), paid (with
// transfers out).
std::pair<Currency, Currency> SaldoBancarioFluxo(db::Database& db, const ParametrosFluxo& p, bool porDataConciliacao);

// One open record behind a day (the detail dialog's kind 1).
struct DetalheCprFluxo {
    int Cpr_Ident = 0;
    QString Tipodoc, Numdoc, Cliente, Tipo;
    Currency Valor;
    QDate Dt_aceite, Dt_Vencim, Dt_Progr;
    Currency Valor_pg;
    QString Centro;      // empty, as the detail reads it
    QString TipolanO;
    Currency Desconto;   // percent
    int Status = 0;
    QString moeda;
    Currency aberto() const { return Valor - Valor_pg; }
};
struct ConsultaDetalheFluxo {
    QString lado;        // "P" or "R"
    QDate data;
    QString unidade;
    QString centro;
    QString moedaDia;    // the clicked day row's Moeda
    bool multiplasMoedas = false;
    QString usuario;     // leaves out the user's blocked launch types
};
// Ordered by open amount, largest first.
std::vector<DetalheCprFluxo> LeDetalheFluxo(db::Database& db, const ConsultaDetalheFluxo& c);

} // namespace lavrix::finance_reports

namespace lavrix::finance_reports {

// Obs and Historico of one record (the detail's "Observações").
struct ObsHistoricoCpr {
    QString Obs;
    QString Historico;
};
ObsHistoricoCpr LeObsHistoricoCpr(db::Database& db, int cprIdent);

// The description of a launch type and of a cost sector (empty when none).
QString DescricaoTipoLanFluxo(db::Database& db, const QString& codigo);
QString DescricaoSetorFluxo(db::Database& db, const QString& codigo);

} // namespace lavrix::finance_reports

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::finance_reports {

// The day grid's record set: the unit's day rows in date order, written
// through their Id (the calculated fields SaldoDia, DataMes, OBS1 and ins
// on top). Opens it.
void AbreDiasFluxo(db::RecordSet& rs, db::Database& db, const QString& unidade);
// A day row of the record set's current record.
DiaFluxo DiaFluxoAtual(const db::RecordSet& rs);

} // namespace lavrix::finance_reports
