#pragma once
// The bank balances (TRelSaldoBan): each listed account's balance at a date
// from its stored opening balance and its settlements summed per account,
// the statement's opening balance, the statement lines of the three modes
// and the run's checks, as outcomes for the screen.
#include "finance_reports/record/saldobancario.h"
#include "platform/db/database.h"

namespace lavrix::finance_reports {

// The balance of each account of the chosen unit, kind and currency at the
// end of `ate`, in the list's order. Single currency: an account whose
// stored date is on or before `ate` starts from its stored value (which
// holds the movements of that date) and adds the later ones, and is listed
// even without movement; every other account adds its movements up to
// `ate` and is listed only with one. A transfer ("Transf", compared folded)
// is a debit of the paying account and a credit of the receiving one.
// Converted: no stored values; every settlement up to `ate` converted into
// the target currency at its own exchange date and rate (rounded per
// amount with the option).
QList<SaldoConta> CalculaSaldosBancarios(db::Database& db, const FiltroSaldoBan& f, const QDate& ate);

// The statement's opening balance: the listed accounts' combined balance at
// the end of the day before the start (before the base date without a
// statement).
Currency SaldoInicialSaldoBan(db::Database& db, const FiltroSaldoBan& f);

// The placeholder of a statement without lines.
LinhaSaldoExtrato MarcadorSaldoExtrato(const QDate& hoje);

// AbreDetalhes: every account's lines for the combined statement, one
// account's for the per-account mode (with its transfers when asked, merged
// by description and date). Without the transfer option an empty statement
// holds the placeholder.
QList<LinhaSaldoExtrato> AbreDetalhes(db::Database& db, const FiltroSaldoBan& f, const QString& conta, const QDate& hoje);

// The running balance of the combined statement after each line.
void AtualizaSaldoCorrente(QList<LinhaSaldoExtrato>& linhas, Currency saldoInicial);

// The checks of a run before anything is read, in the screen's order.
enum class PassoSaldoBan { Segue, FaltaMoeda, PedeMoedaDestino, FaltaInicio };
PassoSaldoBan VerificaSaldoBan(const FiltroSaldoBan& f, bool converterMarcado);

// "R$ ###0.00" with one currency, the symbol and " ###0.00" with several.
QString MascaraSaldoBan(const FiltroSaldoBan& f);
// The symbol the amounts carry: the dialog's when converting, else the
// one chosen in "Moeda" (empty with one currency).
QString SimboloSaldoBan(const FiltroSaldoBan& f);

} // namespace lavrix::finance_reports
