#include "payables/rules/exclusaobaixacpr.h"

#include "platform/text/texthelpers.h"

#include <algorithm>

namespace lavrix::payables {

using ::lavrix::text::s;

bool SelecaoComStatus(const QList<LinhaSelecaoCPR>& linhas, const QList<int>& status)
{
    return std::all_of(linhas.cbegin(), linhas.cend(), [&status](const LinhaSelecaoCPR& l) {
        return !l.valorPg.isZero() || status.contains(l.status);
    });
}

std::optional<QString> RecusaEstornoBaixa(const CPRExclusaoBaixa& cpr, const BaixaExclusao& baixa)
{
    if (!baixa.estorno || cpr.status != 4) return std::nullopt;
    return s("A baixa %1 da CPR %2 é um estorno da CPR. Não é permitido a exclusão de estorno de CPR baixada.  ")
        .arg(baixa.bIdent)
        .arg(cpr.numdoc);
}

bool BaixaPertenceCPR(const CPRExclusaoBaixa& cpr, const BaixaExclusao& baixa)
{
    if (baixa.identCpr == cpr.ident) return true;
    return baixa.tipolan.trimmed() == s("TRANSF") && baixa.portador == cpr.cliente && baixa.tipodocOr == cpr.tipodoc &&
           baixa.numDocOr == cpr.numdoc;
}

} // namespace lavrix::payables
