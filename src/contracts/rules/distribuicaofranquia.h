#pragma once
// The franchise rules of a contract: a period spread evenly over its
// calendar months, the balance carried from an earlier period when the
// contract accumulates, the period's save with its checks, the review that
// rebuilds every balance from the time sheets, and the "Por Meses"
// roll-over of the contract's save.
#include "contracts/data/contrato.h"
#include "contracts/data/franquiacontrato.h"
#include "platform/db/database.h"

#include <QMap>
#include <QStringList>
#include <optional>

namespace lavrix::contracts {

// The calendar months from the month of `inicio` to the month of `fim`,
// both included (the days play no role); 0 when `fim` is earlier.
int mesesDoPeriodo(const QDate& inicio, const QDate& fim);

// The fresh rows of a period: one per month, consumption 0, the balance
// growing by an even share from `transporte` to `transporte` + hours; the
// last month marked.
QList<MesFranquia> geraMesesFranquia(const PeriodoFranquia& p, double transporte);

// The balance carried into a period starting at `inicio`: that of the
// latest last-month row before the period's first month whose balance is
// positive (rows by Ano, Mes); 0 when none.
double transporteFranquia(const QList<MesFranquia>& linhasContrato, const QDate& inicio);

// Charges `horas` of the month (ano, mes) along the rows (by Ano, Mes): from
// the first row of that month, every row visited loses the hours from its
// balance, the rows of that month gain them as consumption; the walk stops
// after a last-month row unless the contract accumulates. Nothing when no
// row holds the month.
void cobraMesFranquia(QList<MesFranquia>& linhas, int ano, int mes, double horas, bool acumula);

// The minutes of the sheets summed per month (key ano * 12 + mes - 1).
QMap<int, qint64> minutosPorMes(const QList<FichaFranquia>& fichas);

// Charges the sheets on the rows in one pass: the minutes of each month
// summed once, then one walk per month (the same balances as charging the
// sheets one by one).
void cobraFichasFranquia(QList<MesFranquia>& linhas, const QList<FichaFranquia>& fichas, bool acumula);

struct ResultadoPeriodoFranquia {
    std::optional<QString> recusa;  // the save was refused with this message
    QStringList avisos;             // warnings to show after the save
    int id = 0;                     // the period's key
};

// The period's save ("Gravar"): the checks in order, the row, and, when the
// period is new or its dates or hours changed, its rows generated again
// (with the carried balance when the contract accumulates). One
// transaction.
ResultadoPeriodoFranquia GravaPeriodoFranquia(db::Database& db, const PeriodoFranquia& p, bool acumulaSaldo);

// DistribuiFranquiaPeriodo / DistribuiFranquiaAcumulada: the period's rows
// generated again; answers the warning to show (empty for none).
QString DistribuiFranquiaPeriodo(db::Database& db, const PeriodoFranquia& p);
QString DistribuiFranquiaAcumulada(db::Database& db, const PeriodoFranquia& p);

// "Revisar Saldos": every row of the contract rebuilt from its periods (by
// DataI) and charged with its sheets not blocked. One transaction.
void RevisaSaldosFranquia(db::Database& db, const QString& contrato, bool acumulaSaldo);

// The roll-over of a "Por Meses" contract inside its save: when the saved
// window differs from the one shown and the one shown had both dates, the
// closed window goes to the history and the hours left over are added to
// the new window (else the first history row's hours hold); HorasLancadas
// starts again at 0. Answers the message to show (empty for none).
QString RolaFranquiaPorMeses(db::Database& db, Contrato& c, const Contrato& mostrado);

// The messages of the period's save.
namespace mensagensfranquia {
QString periodoComFichas();
QString semInicio();
QString semFim();
QString inicioAposFim();
QString semHoras();
QString gravarContratoAntes();
QString confirmaRevisao();
QString terminoProcesso();
QString apagarPeriodo();
} // namespace mensagensfranquia

} // namespace lavrix::contracts
