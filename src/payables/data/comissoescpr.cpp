/*
 * Chooses, from the current record's type, key and origin, which receivable the commission lists
 * are about, and builds the statement for each list. Both functions end in the same helper, so
 * their columns and order agree. An empty result is the signal that there is nothing to list, and
 * the caller must check for it before running the SQL.
 */
#include "payables/data/comissoescpr.h"

#include "core/money/comissoes.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace comissoescprdados {

// The text ends in WHERE, so the condition appended to it must never be empty.
const char* const kColunasComissoes =
    "SELECT c.Cpr_ident, c.Tipodoc, c.Numdoc, c.Cliente, cf.Nome, c.Dt_Vencim, c.Valor, c.Status, c.Origem_cpr,"
    " CASE WHEN c.Status = 4 THEN 0 ELSE COALESCE(c.Valor, 0) - COALESCE(c.Valor_pg, 0) END AS ValorAtualCalculado"
    " FROM Rirod_ContaPR c LEFT JOIN Rirod_CliFor cf ON cf.Codigo = c.Cliente WHERE ";

ConsultaComissoesCPR consulta(const db::SqlCondition& w)
{
    // Text and parameters must use the same prefix, or the placeholders would not match the bound
    // names.
    return {s(kColunasComissoes) + w.text(s("p")) + s(" ORDER BY c.Cpr_ident"), w.params(s("p"))};
}

} // namespace comissoescprdados

ConsultaComissoesCPR MontaSQLComissoes(const std::optional<RegistroComissaoCPR>& r)
{
    using db::SqlCondition;
    if (!r || r->id <= 0) return {};
    int receber = 0;
    // A receivable 12 searches by its own key; a payable 70 with origin 12 also searches by 12,
    // and one with origin 0 lists nothing.
    if (r->tipo.trimmed() == s("R")) receber = r->id;
    else if (r->origem > 0) receber = r->origem;
    if (!receber) return {};
    return comissoescprdados::consulta(SqlCondition::equals(s("c.Tipo"), s("P")) &&
                                       SqlCondition::equals(s("c.Tipodoc"), s("COM")) &&
                                       SqlCondition::equals(s("c.Origem_cpr"), receber));
}

ConsultaComissoesCPR MontaSQLReceberComissao(const std::optional<RegistroComissaoCPR>& r, const QString& lanComissao)
{
    using db::SqlCondition;
    if (!r || r->id <= 0 || lanComissao.trimmed().isEmpty()) return {};
    if (r->tipo.trimmed() == s("R")) {
        // EXISTS keeps the receivable to one row even when several commissions point to it, which
        // a join would repeat.
        return comissoescprdados::consulta(
            SqlCondition::equals(s("c.Cpr_ident"), r->id) &&
            SqlCondition(s("EXISTS (SELECT 1 FROM Rirod_ContaPR k WHERE k.Tipodoc = 'COM' AND k.Tipo = 'P' AND "
                           "k.Origem_cpr = c.Cpr_ident)")));
    }
    if (r->origem <= 0) return {};
    return comissoescprdados::consulta(SqlCondition::equals(s("c.Tipo"), s("R")) &&
                                       SqlCondition::equals(s("c.Cpr_ident"), r->origem) &&
                                       core::CondicaoLancamentoVenda(s("c.Tipolan")));
}

} // namespace lavrix::payables
