#include "reports/rules/impressaogerador.h"

namespace lavrix::reports {

int LimiteMovimentacoes(int quantidade) { return quantidade > 0 ? quantidade : kLimiteMovimentacoesPadrao; }

QString DirecaoDatasMov(int movDatas)
{
    return movDatas == 0 ? QStringLiteral(" ASC") : QStringLiteral(" DESC, Numero DESC");
}

QString OrdemMovimentacoes(const SecaoCriterios& secao, int movDatas)
{
    // The section's ordering text is ", col, ..." (from the page's list, or
    // from "Ordenar por" when the list is empty).
    const bool daPagina = !secao.ordem.isEmpty() && !secao.ordenacao.trimmed().isEmpty();
    if (daPagina) return QStringLiteral("Pasta") + secao.ordenacao;
    if (!secao.ordenacao.trimmed().isEmpty())
        return QStringLiteral("Pasta ASC") + secao.ordenacao + QStringLiteral(", Data") + DirecaoDatasMov(movDatas);
    return QStringLiteral("Pasta ASC, Data") + DirecaoDatasMov(movDatas);
}

QString OrdemDetalhe(const SecaoCriterios& secao) { return QStringLiteral("Pasta") + secao.ordenacao; }

} // namespace lavrix::reports
