#pragma once
// The consolidated cash flow: what a search reads (the period, the filters,
// the date mode), one result row per launch type with its realised (paid,
// received) and open (to pay, to receive) amounts, and the summary boxes.
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::finance_reports {

// The date modes: the first five for every profile but Dravik ("TipoData"),
// the last three for Dravik ("TipoDataDorsal").
enum class ModoDataConsol {
    Competencia,        // "Competencia/DRE"
    Pagamento,          // "Pagamento/F.Caixa"
    CompComCpr,         // "Comp Com CPR/DRE"
    SomenteCpr,         // "Somente CPR"
    Conciliacao,        // "Conciliação"
    DravikCpr,          // "CPR"
    DravikCompetencia,  // "Competência/DRE"
    DravikProgramacao,  // "Programação"
};

// " Tipo de Custo " and " Tipo de Lançamento ".
enum class TipoCustoConsol { Fixo, Variavel, Todos };
enum class AtivoConsol { Inativo, Ativo, Ignorar };

struct FiltroFluxoConsol {
    QDate inicio;
    QDate fim;
    QString setor;       // cost-sector prefix (empty: any)
    QString banco;       // account, exact (empty: any)
    QString unidade;     // unit prefix, or no unit (empty: none chosen)
    QString clifor;      // client or supplier, exact (empty: any)
    TipoCustoConsol custo = TipoCustoConsol::Todos;
    AtivoConsol ativo = AtivoConsol::Ignorar;
    ModoDataConsol modo = ModoDataConsol::CompComCpr;
    bool rateio = false;            // the apportioned shares
    bool usaRateioUCusteio = false; // the shares' launch type and unit
    QString moeda;       // the target currency's symbol (empty: no conversion)
    QString usuario;     // the user's blocked launch types are left out
    QDate hoje;          // the conversion's today
};

// One row of the result. An amount the mode does not compute is 0, except
// the realised amounts of "Somente CPR", which stay empty.
struct LinhaFluxoConsol {
    QString Codigo;
    QString Descricao;
    std::optional<Currency> Pagar;
    std::optional<Currency> Receber;
    std::optional<Currency> APagar;
    std::optional<Currency> AReceber;

    static Currency de(const std::optional<Currency>& v) { return v.value_or(Currency()); }
    Currency Totalpg() const { return de(Pagar) + de(APagar); }
    Currency Tptalrec() const { return de(Receber) + de(AReceber); }
    Currency Saldo_linha() const { return Tptalrec() - Totalpg(); }
    bool grupo() const { return Codigo.endsWith(QLatin1Char('.')); }
};

// The summary boxes: each qualifying payment and record counted once.
struct ResumoFluxoConsol {
    Currency pagos;      // Edit2 "Pagos"
    Currency recebidos;  // Edit3 "Recebidos"
    Currency aPagar;     // Edit4 "A pagar"
    Currency aReceber;   // Edit5 "Total a receber"
    Currency pagoAPagar() const { return pagos + aPagar; }             // Edit6
    Currency recebidoAReceber() const { return recebidos + aReceber; } // Edit7
    Currency diferenca() const { return recebidoAReceber() - pagoAPagar(); } // Edit8
};

} // namespace lavrix::finance_reports
