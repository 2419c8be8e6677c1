#pragma once
// The rules every invoice generation shares (time sheets, contracts,
// reimbursements): the invoice number taken inside the generation's
// transaction, the billing-day due date, the sector apportionment of one
// receivable and the share of a receivable per sector.
#include "core/money/retencoes.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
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

// An invoice's figures to the cent, as its preview shows them: the gross
// the sectors' shares are taken of, the discount amount and the retentions.
struct TotaisFatura {
    Currency bruto;
    Currency desconto;
    Currency retencao;
    int arredondamento = 0; // TruncRetencoesImpostos
    Currency liquido() const { return bruto - desconto - retencao; }
};

// Parts of a whole: each part as worked out, but the last one whose weight
// is not zero (the last part when every weight is zero) takes what is left,
// so the parts add up to `todo` exactly.
QList<Currency> PartesComResto(QList<Currency> partes, const QList<Currency>& pesos, Currency todo);

// The apportionment rows of one receivable of `valor` over the sectors'
// amounts: amount - discount x amount / gross - retention x amount / gross,
// the retention share and the row rounded to 2 decimals by the tax rounding
// mode; the last row takes the rest. Without a positive gross there are no
// shares and no rest.
QList<Currency> RateioSetores(const QList<Currency>& valores, const TotaisFatura& t, Currency valor);

// The receivable of one cost sector when an invoice is split into one per
// sector: its net (amount - discount x amount / gross - retention x amount /
// gross, the retention share rounded to 3 decimals and the net to 2 by the
// tax rounding mode), its gross to the cent and each of its taxes to the
// cent. The last sector takes what is left of the invoice's net, gross and
// each tax, so the receivables add up to the invoice (without a positive
// gross there are no shares and no rest).
struct ParteSetor {
    Currency liquido;
    Currency bruto;
    core::ValoresRetencao retencoes;
};
QList<ParteSetor> PartesPorSetor(const QList<Currency>& valores, const TotaisFatura& t,
                                 const core::ValoresRetencao& impostos);

} // namespace lavrix::billing
