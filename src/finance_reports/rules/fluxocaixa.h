#pragma once
// The daily cash flow's rebuild ("&Transferir dados") and its steps over the
// day rows: ZeraSel keeps the carried balance and the manual adjustments,
// Poedados adds the period's open amounts, Saldoant writes the opening
// balance on the day before the period, Recalc accumulates the balance.
// TransfereFluxo runs them in one transaction under the table's lock and
// writes every row by its Id: a failure (or a cancel) leaves the table as it
// was.
#include "finance_reports/data/dadosfluxo.h"
#include "finance_reports/record/diafluxo.h"
#include "platform/db/database.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace lavrix::finance_reports {

// The day rows of a rebuild in memory, with the keys of the rows to delete.
struct DiasEmObra {
    std::vector<DiaFluxo> dias;
    std::vector<qint64> apagados;
    QString unidade; // the unit new rows take
};

// Steps 1-3 of ZeraSel (the Part's walk, carry row included).
void ZeraSel(DiasEmObra& obra, const QDate& inicio);
// Adds an amount on a side ("P" pays, anything else receives) of the day,
// inserting the day when it is missing.
void PoeValorNoDia(DiasEmObra& obra, const QDate& dia, const QString& tipo, Currency valor);
// "Saldo Ant de " + "Banco " / "e CPR" / "CPR"; empty when neither is used.
QString rotuloSaldoAnterior(bool banco, bool contas);
// The opening balance (receivable - payable) on the day before `inicio`.
void PoeSaldoAnterior(DiasEmObra& obra, const QDate& inicio, Currency receber, Currency pagar, const QString& rotulo);
// Accumulated balance in date order; every row takes the currency symbol.
void Recalc(std::vector<DiaFluxo>& dias, const QString& moeda);

// What the program's settings give a rebuild.
struct AmbienteFluxo {
    bool multiplasMoedas = false;
    bool porDataConciliacao = false; // the Dravik installation's bank balance
    QDate hoje;
    // The rate of a currency at a day (GetValorMoeda); 0 or less: none.
    std::function<Currency(const QString& moeda, const QDate& data)> taxaDoDia;
    // Called with the records done and the total; false cancels the rebuild.
    std::function<bool(int feitos, int total)> progresso;
};

// The rebuild was cancelled; nothing was written.
class TransferenciaCancelada : public std::runtime_error {
public:
    TransferenciaCancelada() : std::runtime_error("O fluxo de caixa não foi alterado.") {}
};

// Rebuilds the launch-type table in the same transaction (AtualFluxDet);
// until it is installed the rebuild skips it.
using AtualizacaoFluxDet = std::function<void(db::Database&, const ParametrosFluxo&)>;
void instalaAtualFluxDet(AtualizacaoFluxDet f);

// Steps 3-8 of "&Transferir dados".
void TransfereFluxo(db::Database& db, const ParametrosFluxo& p, const AmbienteFluxo& amb);
// "&Recalcular" and the automatic recalculation.
void RecalculaFluxo(db::Database& db, const QString& unidade, const QString& moeda);
// "&Zerar o Fluxo": the unit's rows and the rows without a unit.
void ZeraFluxo(db::Database& db, const QString& unidade);

// Writes what changed of `dias` against `antes` (by Id), inserts the new
// rows and deletes `apagados`.
void GravaObra(db::Database& db, const std::vector<DiaFluxo>& antes, DiasEmObra& obra);

} // namespace lavrix::finance_reports
