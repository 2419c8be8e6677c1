#pragma once
// The advanced consolidated cash flow: the consolidated flow broken down by
// cost sector and business unit, optionally over the apportioned shares
// (current or stored at a past date). Two screens share it: the standard one
// and the budget twin, which compares each row with the monthly budget.
#include "finance_reports/record/linhafluxoconsol.h"

#include <QDateTime>
#include <QStringList>
#include <optional>

namespace lavrix::finance_reports {

// Which screen computes: the rows the two differ in (the activity filter on
// the payments, the share ratio of converted open amounts, the deletions by
// cost and activity, the launch-type choice) follow it.
enum class GemeoConsolAv { Padrao, Orcamento };

// "Data": the period's column.
enum class ModoDataConsolAv {
    Competencia,    // "Competencia/DRE": payments by Dt_Compet
    Pagamento,      // "Pagamento/F.Caixa": payments by Dt_Baixa
    CompComCpr,     // "Comp Com CPR/DRE": payments by Dt_Compet, open records by Dt_aceite
    PagamVencimCpr, // "Pagam/Vencim. com CPR": payments by Dt_Baixa, open records by Dt_Vencim
};
// Whether the open records count ("Todos") or the payments only ("CPRB").
inline bool comAbertosConsolAv(ModoDataConsolAv m)
{
    return m == ModoDataConsolAv::CompComCpr || m == ModoDataConsolAv::PagamVencimCpr;
}

struct FiltroFluxoConsolAv {
    GemeoConsolAv gemeo = GemeoConsolAv::Padrao;
    QDate inicio;
    QDate fim;
    ModoDataConsolAv modo = ModoDataConsolAv::CompComCpr;
    bool rateio = false;      // "Usar Rateio": the apportioned shares
    bool usaSetor = false;    // "Usar Setor de Custo": a row per sector
    bool usaUnidade = false;  // "Usar Unidade": a row per unit
    QString setor;            // "Centro": the rows' sector prefix (empty: any)
    QString unidade;          // the unit chosen (prefix or none; empty: any)
    TipoCustoConsol custo = TipoCustoConsol::Todos;
    AtivoConsol ativo = AtivoConsol::Ignorar;
    std::optional<QDateTime> dataHist; // the stored apportionment of that date
    bool usaRateioUCusteio = false;
    QStringList tiposEscolhidos; // the budget twin's launch-type choice (empty: all)
    QString moeda;            // the target currency's symbol (empty: no conversion)
    QString usuario;          // the user's blocked launch types are left out
    QDate hoje;
};

// One result row: a launch type within a sector and a unit.
struct LinhaFluxoConsolAv {
    QString Codigo;
    QString Descricao;   // the launch type's
    QString T_Setor;
    QString T_Unidade;
    QString Setor_ext;   // the sector's description
    QString UNidade_ext; // the unit's description
    Currency Pagar, Receber, APagar, AReceber;

    Currency Totalpg() const { return Pagar + APagar; }
    Currency Tptalrec() const { return Receber + AReceber; }
    bool grupo() const { return Codigo.endsWith(QLatin1Char('.')); }
};

// The budget twin's calculated fields of one row.
struct OrcamentoLinhaConsolAv {
    Currency calc_pagasrecebidas;  // Pagar + Receber
    Currency calc_apagarareceber;  // APagar + AReceber
    Currency calc_totalgeral;
    Currency calc_orcamento;       // 0 without a budget
    double calc_orca_perc = 0;     // the excess over 100 when above it
    double calc_orca_perc_total = 0; // the whole percentage
    QString calc_tipo;             // the budget's side ("P", "R"; empty without one)
};

enum class CorOrcamentoConsolAv { Preto, Azul, Marrom, Verde };

} // namespace lavrix::finance_reports
