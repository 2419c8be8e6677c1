#pragma once
// The apportioned shares of records and payments, defined once for every
// financial report: one row per apportionment line (Valor = Valor_R, Centro =
// Setor), a record or payment without lines as itself, with the line's
// launch type and unit under UsaRateioUCusteio, and the costing unit's kind,
// code and name and the unit's name. A report joins the source to its base
// table by the key column (Cpr_ident or B_Ident) and reads Valor and Centro
// from the share. The dated variant reads the snapshots of one DataHist.
#include "platform/db/sqlcondition.h"

#include <QDateTime>
#include <optional>

namespace lavrix::finance_reports {

enum class OrigemRateioFin {
    Registros, // VW_Rirod_ContaPR_Rat (and the partial-payments variant)
    Baixas,    // VW_Rirod_ContPrBx_Rat
};

// The SELECT of the source (columns: the key, Ident_Rat (0 without lines),
// Valor, Centro, TipoLan, Unidade, TipoCusteio, CodCusteio, DescCusteio,
// DescUnidade; for records also Valor_pg, the share's part of what the
// record has paid), its values bound; paste it as "(text) alias". dataHist:
// the snapshot of that date (the _Hist twins).
// A record's paid amount is split over its lines by their values, each part
// rounded to the cent and the last line taking what is left, so the parts
// add up to the record's paid amount and each share's open amount is its
// value less its own part (a share never owes less than nothing because
// another share was paid).
// restricao: a condition on the base rows (alias O) applied before the
// shares are built, so a report over a period reads that period's rows only.
db::SqlCondition fonteRateio(OrigemRateioFin origem, bool usaRateioUCusteio,
                             const std::optional<QDateTime>& dataHist = std::nullopt,
                             const db::SqlCondition& restricao = {});

} // namespace lavrix::finance_reports
