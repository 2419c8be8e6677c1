#pragma once
// The cash flow by launch type (AtualFluxDet): the period's open payables
// and receivables summed per launch type, each type collecting every code
// that starts with its own code (a group "1." its members, a leaf "1.01"
// also "1.010"), in the tab's currency when one is chosen with several
// currencies. The table is rebuilt whole in one transaction under its lock;
// types whose two amounts are 0 get no row. A failure leaves the old rows.
#include "finance_reports/data/dadosfluxodet.h"

#include <functional>

namespace lavrix::finance_reports {

struct ParametrosFluxoDet {
    FiltroFluxoDet filtro;
    QString moeda;            // the tab's currency symbol, empty: none
    bool multiplasMoedas = false;
    QDate hoje;               // the conversion's "today"
    // Called with the steps done and the total (the progress gauge).
    std::function<void(int feitos, int total)> progresso;
};

// The sums per launch type: every code of `abertos` that starts with a
// type's code is added to that type's row.
std::vector<LinhaFluxoDet> SomaPorTipoLan(const std::vector<std::pair<QString, QString>>& tipos,
                                          const std::vector<AbertoTipoLan>& abertos, const QString& moeda);

// Rebuilds Rirod_FluxoDet (inside the caller's transaction when there is one).
void AtualFluxDet(db::Database& db, const ParametrosFluxoDet& p);

// The description column: eight blanks per level (the number of "." of the
// code, one less for a group code ending with ".") before the description.
QString TipoExtFluxoDet(const QString& codigo, const QString& descricao);

} // namespace lavrix::finance_reports
