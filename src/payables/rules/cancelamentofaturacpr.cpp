/*
 * Finds which invoicing screen, if any, owns a record's cancellation, and returns the text that
 * sends the user there. The active invoicing link is looked at first and the project and lawsuit
 * invoice only when there is no link.
 */
#include "payables/rules/cancelamentofaturacpr.h"

#include "payables/data/faturamentocpr.h"

namespace lavrix::payables {

QString VerificaCancelamentoFatura(db::Database& db, int cprIdent)
{
    if (const auto v = VinculoFaturamentoAtivoCPR(db, cprIdent)) {
        // The first filled number decides, so a link with both an expense and a service order
        // number is reported as an expense invoice.
        if (!v->numDebite.isEmpty())
            return QString::fromUtf8("Essa é uma fatura de debites. Seu cancelamento deve ser realizado na tela de "
                                     "faturamento de debites.");
        if (!v->numFichaT.isEmpty())
            return QString::fromUtf8("Essa é uma fatura de ficha tempo. Seu cancelamento deve ser realizado na tela de "
                                     "faturamento de ficha tempo.");
        if (!v->numOS.isEmpty())
            return QString::fromUtf8("Essa é uma fatura de OS. Seu cancelamento deve ser realizado na tela de "
                                     "faturamento de OS.");
        // An active link with none of the three numbers still refuses the cancellation.
        return QString::fromUtf8("Não foi possível realizar o cancelamento dessa CPR, pois não foi localizada na tabela "
                                 "de associação de faturamento.");
    }
    if (FaturaProcessoAtivaCPR(db, cprIdent))
        return QString::fromUtf8("Essa é uma fatura de projetos e processos. Seu cancelamento deve ser realizado na "
                                 "tela de faturamento de projetos / processos.");
    return {};
}

} // namespace lavrix::payables
