/*
 * Adds up the selected lines by sector, scales those totals to the receivable's value and writes
 * the result as apportionment rows. The three functions are meant to run in that order, each
 * taking the list the previous one returned. Entry order matters throughout, since the last entry
 * absorbs the rounding.
 */
#include "billing/rules/rateiosetorfatcont.h"

#include "billing/data/receitafatura.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

#include <algorithm>

namespace lavrix::billing {

using ::lavrix::text::s;

// A line without a value counts as zero but still gives its sector an entry. The description kept
// is that of the sector's first line.
SetoresCPR TotalizaSetorCPR(const std::vector<LinhaPlanilha>& selecionadas)
{
    SetoresCPR out;
    for (const LinhaPlanilha& l : selecionadas) {
        const Currency v = l.valor.value_or(Currency());
        auto it = std::find_if(out.begin(), out.end(), [&](const TSetorCPR& e) { return e.setor == l.setor; });
        if (it != out.end())
            it->valor += v;
        else
            out.push_back({l.setor, l.setorExt, v});
    }
    return out;
}

SetoresCPR CalculaVlLiquidoSetor(const SetoresCPR& setores, const Currency& valor, const QString& setorReceita)
{
    if (valor <= Currency() || setores.empty()) return {};
    // A blank sector cannot be written: its amount joins the receivable's sector.
    SetoresCPR base;
    // Merging comes before the sum, so a blank sector and an existing setorReceita entry become
    // one row with one rounding.
    for (const TSetorCPR& e : setores) {
        const QString setor = e.setor.trimmed().isEmpty() ? setorReceita : e.setor;
        auto it = std::find_if(base.begin(), base.end(), [&](const TSetorCPR& b) { return b.setor == setor; });
        if (it != base.end())
            it->valor += e.valor;
        else
            base.push_back({setor, e.descricao, e.valor});
    }
    Currency soma;
    for (const TSetorCPR& e : base) soma += e.valor;
    // A zero sum cannot be a divisor, so the shares are then equal: 100.00 over three sectors
    // gives 33.33, 33.33 and 33.34.
    const bool iguais = soma.isZero();
    Currency distribuido;
    for (std::size_t i = 0; i < base.size(); ++i) {
        TSetorCPR& e = base[i];
        // Taking what is left instead of a rounded share keeps the total exact: amounts 10 and 20
        // scaled to 100.00 give 33.33 and 66.67.
        if (i + 1 == base.size()) {
            e.valor = valor - distribuido;
        } else {
            e.valor = iguais ? mulDiv(valor, Currency(1), Currency(int(base.size()))).rounded(2)
                             : mulDiv(valor, e.valor, soma).rounded(2);
            distribuido += e.valor;
        }
    }
    return base;
}

void GravarRateio(db::Database& db, int cprIdent, const SetoresCPR& setores)
{
    // Returning before the UPDATE leaves the receivable's Ident_Rate as it was when there is
    // nothing to apportion.
    if (setores.empty()) return;
    db.exec(s("UPDATE Rirod_ContaPR SET Ident_Rate = 1 WHERE Cpr_ident = :id"), {{s("id"), cprIdent}});
    QList<QPair<QString, Currency>> linhas;
    for (const TSetorCPR& e : setores)
        if (!e.setor.trimmed().isEmpty()) linhas << qMakePair(e.setor, e.valor);
    GravaRateioFatura(db, cprIdent, linhas);
}

} // namespace lavrix::billing
