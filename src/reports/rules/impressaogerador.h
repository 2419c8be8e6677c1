#pragma once
// The decisions of the generator's prints (the general report and the
// folder summary) that the statements and the layouts share: the movement
// filter, the date direction, the movements' ordering and the movement limit
// per folder.
#include "reports/record/criteriosrelatorio.h"

#include <QString>

namespace lavrix::reports {

// "Qtd. de movimentações": the movements printed per folder; 0, a text that
// is not a whole number (read as 0) or a negative number mean 100000.
int LimiteMovimentacoes(int quantidade);
inline constexpr int kLimiteMovimentacoesPadrao = 100000;

// The direction of the movement dates: "Crescente" " asc"; "Decrescente"
// " desc" with equal dates by descending number.
QString DirecaoDatasMov(int movDatas);

// The movements' ordering after "ORDER BY": the folder, then the ordering
// page's columns when it lists any, else the "Ordenar por" field and the
// date, else the date alone (in the chosen direction).
QString OrdemMovimentacoes(const SecaoCriterios& secao, int movDatas);
// The other details: the folder, then the page's ordering.
QString OrdemDetalhe(const SecaoCriterios& secao);

// The installation variant's print: whether an ordering names one column
// twice (the print stops before any statement runs), and the texts of its
// failures.
bool OrdenacaoRepetida(const CriteriosRelatorio& c);
QString TextoOrdenacaoRepetida();
// A database failure of the print: the database's message for the support
// (a column chosen twice in an ordering is found before, by
// OrdenacaoRepetida).
QString TextoFalhaImpressaoVariante(const QString& mensagem);

} // namespace lavrix::reports
