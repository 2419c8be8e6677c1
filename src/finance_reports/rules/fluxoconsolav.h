#pragma once
// The advanced consolidated cash flow ("&Procurar"): the period's payments
// and open records summed per launch type, side, sector and unit, the group
// launch types rolled up per sector and unit over the codes that begin with
// them, the cost and activity deletions of each screen, and the result
// grouped, limited and ordered as the check boxes ask. The result is built
// in memory; the summary boxes add the leaf rows. The budget twin's
// calculated fields and colours, and the rows behind a result row, live here.
#include "finance_reports/data/dadosfluxoconsolav.h"
#include "finance_reports/rules/fluxoconsol.h"

#include <vector>

namespace lavrix::finance_reports {

// "Data", by item index.
ModoDataConsolAv modoDoItemConsolAv(int indice);

struct ResultadoFluxoConsolAv {
    std::vector<LinhaFluxoConsolAv> linhas;
    ResumoFluxoConsol resumo;
};

struct DescricoesConsolAv {
    QHash<QString, QString> setores;
    QHash<QString, QString> unidades;
};

// The steps after the reads: empty rows dropped, the roll-up, the twin's
// deletions, grouping, limits and order, and the boxes.
ResultadoFluxoConsolAv SomaFluxoConsolAv(const std::vector<TipoLanConsolAv>& tipos, const std::vector<SomaConsolAv>& baixas,
                                         const std::vector<SomaConsolAv>& abertas, const FiltroFluxoConsolAv& f,
                                         const DescricoesConsolAv& descricoes = {});

// "&Procurar": the reads of the filter ("Todos" with the date modes that
// count open records), converted one by one with a target currency.
ResultadoFluxoConsolAv CalculaFluxoConsolAv(db::Database& db, const FiltroFluxoConsolAv& f);

// The budget twin: one row's calculated fields from the budget rows of its
// launch type (the first one found counts), and the whole result's, the
// budget read once.
OrcamentoLinhaConsolAv OrcamentoDaLinhaConsolAv(const LinhaFluxoConsolAv& l, const std::vector<OrcamentoConsolAv>& orcamentos);
std::vector<OrcamentoLinhaConsolAv> OrcamentoFluxoConsolAv(db::Database& db, const FiltroFluxoConsolAv& f,
                                                           const std::vector<LinhaFluxoConsolAv>& linhas);
CorOrcamentoConsolAv corOrcamentoConsolAv(const OrcamentoLinhaConsolAv& o);

// The double-click: payments or open records (or the question), as the
// consolidated flow decides; the payments only in the modes without open records.
OrigemDetalheConsol origemDetalheConsolAv(ModoDataConsolAv modo, const LinhaFluxoConsolAv& l);

// The rows behind a result row on side `tipo`, Valor converted with a
// target currency; the standard screen orders them by Valor descending.
std::vector<BaixaDetalheFluxo> MostraBaixasDetalheAv(db::Database& db, const FiltroFluxoConsolAv& f, const LinhaFluxoConsolAv& l,
                                                     const QString& tipo, const QString& moedaRel);
std::vector<BaixaDetalheFluxo> MostraContasAbertasDetalheAv(db::Database& db, const FiltroFluxoConsolAv& f,
                                                            const LinhaFluxoConsolAv& l, const QString& tipo,
                                                            const QString& moedaRel);

} // namespace lavrix::finance_reports
