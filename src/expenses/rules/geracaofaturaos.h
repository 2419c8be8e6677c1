#pragma once
// Service-order billing: the search of a correspondent's billable orders
// with its checks, the preview's sector totals, and "&Gerar CPR" in one
// transaction: the invoice number from the atomic counter, the orders
// claimed first (an order another invoice took meanwhile rolls the run
// back, naming it), the payable (one apportioned, or one per cost sector)
// through the ledger's writer with its retentions, the apportionment rows,
// the expense of each order when TipoDebiteFaturamentoOS names a type, and
// each order's billing link. Any failure rolls it all back, tells its step's
// message followed by "Nada foi gravado. Erro: " and the reason, and writes
// the failure's audit row after the rollback.
#include "core/money/retencoes.h"
#include "expenses/data/faturaosdados.h"
#include "expenses/reports/faturaos/faturaos.h"

#include <functional>

namespace lavrix::expenses {

// What the search answers: the orders, or the message that stopped it and
// the control to focus.
enum class FocoPesquisaOS { Nenhum, Correspondente, Inicio };
struct ResultadoPesquisaOS {
    bool ok = false;
    QString mensagem;
    FocoPesquisaOS foco = FocoPesquisaOS::Nenhum;
    std::vector<OrdemListadaOS> ordens;
};

// The search's dates as typed: an unreadable start date with "Usar Datas"
// stops it; the end date, when unreadable, too.
struct DatasPesquisaOS {
    bool inicioLegivel = true;
    bool fimLegivel = true;
};

ResultadoPesquisaOS PesquisaFaturaOS(db::Database& db, const FiltroFaturaOS& f, const DatasPesquisaOS& datas);

// "Vencimento" as the search leaves it: day 10 of hoje's month when empty.
QDate VencimentoPadraoOS(const QDate& vencimento, const QDate& hoje);

// The preview's figures.
struct PreviaFaturaOS {
    std::vector<TotalSetorOS> setores;
    Currency total, desconto, liquido;
    bool habilitaGeracao = false; // "&Gerar CPR" and "F"
};
PreviaFaturaOS CalculaPreviaOS(const std::vector<TotalSetorOS>& setores, const Currency& desconto);

// The payable's Desconto: the discount's ratio over the total rounded to 6
// decimals, times 100 (0 without a discount or a total).
Currency PercentualDescontoOS(const Currency& desconto, const Currency& total);
// The payable's history: "Faturado em " moment " por " user, and the
// discount line when there is one.
QString HistoricoFaturaOS(const QDateTime& agora, const QString& usuario, const Currency& desconto, const Currency& total);
// An order's billed value: its value less the ratio (not rounded), rounded
// to 2 decimals half away from zero.
Currency ValorFaturadoOS(const Currency& valor, const Currency& desconto, const Currency& total);

using CalculoRetencaoOS = std::function<core::ResultadoRetencao(const core::PedidoRetencao&)>;

struct PedidoFaturaOS {
    QString correspondente;
    std::vector<OrdemListadaOS> ordens;    // the previewed orders, in order
    std::vector<TotalSetorOS> setores;     // the preview's sector totals
    Currency total, desconto;
    QDate vencimento, competencia;
    QString unidadePagavel;   // the unit picked, else the user's
    QString unidadeFiltro;    // "Unidade" of the search (per-sector retentions)
    QString conta;            // "Conta/Ident."
    bool retencao = false;    // "Aplicar retenção de impostos"
    // Settings row.
    bool comRateio = false;   // Gerar_Fat_Com_Rateio
    QString centroPadrao;     // Centro
    QString lanDiligencia;    // LanDiligencia
    bool usaDtBaixaRetencao = false, retemCPDtVencim = false;
    int arredondamento = 0;   // TruncRetencoesImpostos
    // The expenses (empty tipoDebite: none).
    QString tipoDebite;
    QString advogadoUnico;
    bool gravaTipoOS = true, gravaDescricaoInicial = false, forcaContrato = false;
    QString usuario;
    QDateTime agora;
    CalculoRetencaoOS calculaRetencao = &core::Calcula_retencao_master;
};

struct ResultadoFaturaOS {
    bool gerada = false;
    QString numero;
    std::vector<PagavelFaturaOS> pagaveis; // in order
};

// The checks and questions before a generation (dates, unit, entry type,
// confirmation), each told through the prompt service; the unit picked
// goes into `unidade` (untouched when the settings do not ask for one).
struct ChecagemFaturaOS {
    QString vencimento, competencia;   // as typed
    bool obrigaUnidade = false;
    QString lanDiligencia;
    std::function<QString()> escolheUnidade;
    std::function<bool(const QString& rotulo, const QDate& data)> verificaData;
};
bool ChecaGeracaoFaturaOS(const ChecagemFaturaOS& c, QDate& vencimento, QDate& competencia, QString& unidade);

ResultadoFaturaOS GeraFaturaOS(db::Database& db, const PedidoFaturaOS& p);

} // namespace lavrix::expenses
