#pragma once
// The financial labels (report kind 5): the clients and suppliers of the
// payables and receivables that match the filter state, with the address
// columns the label layouts offer. One statement: the matching records'
// distinct clients in a sub-select. Every typed value is bound.
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "platform/db/database.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

namespace lavrix::finance_reports {

struct EtiquetasFinanceiras {
    QStringList colunas;          // the columns, in order
    QList<QVariantList> linhas;   // one per client or supplier
};

// The filter the labels apply: the period on the `dataUse` column (payment
// date for paid and partly paid records only), the filters of the state
// but the excluded supplier and launch type, the lawsuit, the observation
// and the currency, the unit compared for equality, the sub-status, the
// blocked launch types and the allowed accounts.
db::SqlCondition CondicaoEtiquetaFinanceira(const FiltroFinanceiro& f, const ContasPermitidas& contas);
// The statement of the labels' records (ordered by name under "Cli/For",
// by code otherwise).
db::SqlCondition MontaSQLEtiqueta(const FiltroFinanceiro& f, const ContasPermitidas& contas);
EtiquetasFinanceiras LeEtiquetasFinanceiras(db::Database& db, const FiltroFinanceiro& f, const ContasPermitidas& contas);

} // namespace lavrix::finance_reports
