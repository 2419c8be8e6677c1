#pragma once
// The query layer under every financial report and cash flow: the filter
// state turned into one bound condition per source alias, the status set of
// each StatusBox item, the launch types a user may not see, the bank
// accounts a restricted user works with, the launch-type roll-up and the
// transfers. Nothing here reads a widget; every typed value is bound.
#include "finance_reports/record/filtrofinanceiro.h"
#include "platform/db/sqlcondition.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::finance_reports {

// What the alias stands for: a payable/receivable record (Rirod_ContaPR)
// or a payment (Rirod_ContPrBx). The sub-status and the lawsuit number
// exist on records only.
enum class FonteFinanceira { Registros, Baixas };

// The accounts a run may see: nullopt means every account; a list (possibly
// empty) means only those.
using ContasPermitidas = std::optional<QStringList>;

// The statuses StatusBox item `indice` admits; nullopt for "13 - Todas".
// An index outside the 16 items admits none.
std::optional<QList<int>> statusDoItem(int indice);
QStringList itensStatusBox();

// Every filter of the state but the period (each report applies its own
// date column to FiltroDataIni/FiltroDataFim) and the blocked launch types
// (condicaoBloqueioTipoLan, added by every per-user source).
db::SqlCondition CondicoesFinanceiras(const FiltroFinanceiro& f, const QString& alias, FonteFinanceira fonte,
                                      const ContasPermitidas& contas);

// The records or payments of launch types RIROD_BLOQUEIOTIPOLAN blocks for
// the user are left out.
db::SqlCondition condicaoBloqueioTipoLan(const QString& colunaTipoLan, const QString& usuario);

// The period on one date column: FiltroDataIni <= column <= FiltroDataFim.
db::SqlCondition condicaoPeriodo(const FiltroFinanceiro& f, const QString& coluna);
// The records' status: the item's own number, or the statuses of its group
// (empty for "all").
db::SqlCondition condicaoStatusCpr(int item);
// The records' period by the filter's date (due, acceptance, programming,
// payment of the settled ones, entry, or a payment in the period), over the
// alias CPR.
db::SqlCondition periodoCpr(const FiltroFinanceiro& f);

// The account column restricted to the allowed accounts (none when every
// account is allowed; nothing matches when the list is empty).
db::SqlCondition condicaoContasPermitidas(const QString& colunaConta, const ContasPermitidas& contas);

// A screen that takes one account code refuses one outside the allowed
// accounts as an unregistered one: the message, or empty when accepted.
QString recusaConta(const QString& codigo, const ContasPermitidas& contas);

// The launch-type roll-up: a row sums every code that begins with its own.
bool somaNoGrupo(const QString& grupo, const QString& codigo);
// Whether the launch type is a group row (its code ends with ".").
bool ehGrupoTipoLan(const QString& codigo);
// A transfer between accounts: the launch type "TRANSF" without regard to
// case or accents (fold() on both engines); negated() for the rest.
db::SqlCondition condicaoTransferencia(const QString& colunaTipoLan);

} // namespace lavrix::finance_reports
