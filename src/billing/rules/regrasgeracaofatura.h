#pragma once
// The rules every invoice generation shares (time sheets, contracts,
// reimbursements): the invoice number taken inside the generation's
// transaction, the billing-day due date, the sector apportionment of one
// receivable and the share of a receivable per sector.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace lavrix::billing {

// Runs one step of a generation: any error but the generation's own
// failure type becomes `falha` (the step's message and audit rows).
template <class Falha, class F>
auto EtapaGeracao(const Falha& falha, F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const Falha&) {
        throw;
    } catch (...) {
        throw falha;
    }
}

// Runs a generation's writes in one transaction on `db`: committed when
// `corpo` returns; otherwise rolled back, then `aoFalhar` with the failure
// (an empty one for an unexpected error). True when committed.
template <class Falha, class Corpo, class AoFalhar>
bool TransacaoGeracao(db::Database& db, Corpo&& corpo, AoFalhar&& aoFalhar)
{
    db::Transaction t(db);
    try {
        corpo();
        t.commit();
        return true;
    } catch (const Falha& f) {
        t.rollback();
        aoFalhar(f);
    } catch (...) {
        t.rollback();
        aoFalhar(Falha{});
    }
    return false;
}

// The invoice's number: the billing central's reserved number when above
// zero (the counter is left alone), else the settings row's invoice counter
// plus one, taken by core::ProximoNumero on `db` (so a rolled-back
// generation leaves the counter as it was). A failure has been shown and
// throws ui::Abort.
QString NumeroNovaFatura(db::Database& db, qint64 numeroReservado);

// The first history line of an invoice's receivable: "Faturado usando " +
// currency + " em " + moment + " por " + user for a currency other than
// "R$", else "Faturado em " + moment + " por " + user.
QString LinhaFaturamento(const QString& moeda, const QDateTime& agora, const QString& usuario);

// The due date by the client's billing day (DiaFat as stored: a text that is
// not a positive number counts as none): that day of the typed date's month,
// clipped to the month's last day; on or before today one month later (the
// day found, clipped again: 31 in April gives 30 April, then 30 May). Without
// a billing day the typed date. The one billing-day rule of the time-sheet
// and reimbursement invoices and of the contract billing's prefill.
QDate VencimentoDiaFaturamento(const QString& diaFat, const QDate& digitado, const QDate& hoje);

// The amount of one sector of a receivable with apportionment:
// (1 - desconto/100) x valor - totalRetencao x valor / totalBruto, the
// retention share and the result each rounded to 2 decimals by the tax
// rounding mode (TruncRetencoesImpostos); the share is 0 when totalBruto is
// not positive.
Currency ValorRateioSetor(const Currency& valor, const Currency& percDesconto, const Currency& totalRetencao,
                          const Currency& totalBruto, int modoArredondamento);

// The share of one sector in an invoice split into a receivable per sector:
// valor / base (0 when base is not positive).
struct ParteSetor {
    Currency fracao;
    Currency liquido;   // (1 - desconto/100) x valor - totalRetencao x fracao
};
// The share rounded to 3 decimals by the tax rounding mode, the net to 2.
ParteSetor ParteDoSetor(const Currency& valor, const Currency& base, const Currency& percDesconto,
                        const Currency& totalRetencao, int modoArredondamento);
// One retention of a sector's receivable: the tax's amount x the share, to 2 decimals.
Currency RetencaoDoSetor(const Currency& imposto, const Currency& fracao);

} // namespace lavrix::billing
