#pragma once
// The statements of the payments listing ("Relação de Baixas"): the
// detailed one (every payment of the period, its launch type and sector
// registered) and the consolidated one (the payments that the listing
// merges per document, a missing sector kept). Both return one row per
// payment (per apportioned share with "Usar rateio") with what the value
// column is built from, already in the listing's order; the rules merge and
// value them. Each reads only the filter state and the run's environment;
// every typed value is bound.
#include "finance_reports/record/filtrofinanceiro.h"
#include "finance_reports/record/linhabaixa.h"
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::finance_reports {

// What the builders take besides the filter state, read once per run.
struct AmbienteListagemBaixas {
    ContasPermitidas contas;        // the bank accounts of the user's unit (nullopt or empty: every account)
    QString instalacao;             // the installation profile
    bool usaRateioUCusteio = false; // apportioned shares carry their own type and unit
    bool porCheque = false;         // the customer layout's cheque totals: the rows by document number first
};

struct ConsultaBaixas {
    db::SqlCondition linhas;
    bool consolidado = false;
};

ConsultaBaixas MontaSQLDetalhado(const FiltroFinanceiro& f, const AmbienteListagemBaixas& a);
ConsultaBaixas MontaSQLConsolidado(const FiltroFinanceiro& f, const AmbienteListagemBaixas& a);

// The ORDER BY columns of the OrdemBox item (the statement's column names,
// in order); the consolidated "Data da Baixa" sorts by the date first.
QStringList chaveOrdemBaixas(const FiltroFinanceiro& f, bool consolidado, bool quelvo);

// The statement's rows, as read (nothing merged, valued or calculated).
QList<LinhaBaixa> LeLinhasBaixa(db::Database& db, const ConsultaBaixas& c);

// The installation profiles the listing knows.
bool perfilQuelvo(const QString& instalacao);
bool perfilUlmo(const QString& instalacao);

} // namespace lavrix::finance_reports
