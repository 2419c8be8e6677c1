/*
 * Builds the tax letter's amount texts, its section headings for the chosen sphere and its closing
 * sentence.
 */
#include "case_utilities/rules/tributofennick.h"

#include "platform/report/format.h"

namespace lavrix::case_utilities {

QString TextoTotalTributo(const LinhaTributo& l, bool corrigido)
{
    // The plain sum decides even when the corrected one is asked for.
    if (l.total.isZero()) return QString::fromUtf8("Inestimável");
    return QStringLiteral("R$ ") +
           report::formatValue(QVariant::fromValue(corrigido ? l.totalCorrigido : l.total), QStringLiteral("#,##0.00"));
}

QList<SecaoTributo> SecoesTributo(int escolha)
{
    const bool todas = escolha == 3;
    QList<SecaoTributo> r;
    // The order of these tests fixes the order of the sections. Choice 3 passes all of them, 0
    // gives only the municipal section, and a value outside 0 to 3 gives an empty list.
    if (todas || escolha == 1) r.append({EsferaTributo::Estadual, QStringLiteral("I)    PROCESSOS DA ESFERA ESTADUAL")});
    if (todas || escolha == 0) r.append({EsferaTributo::Municipal, QStringLiteral("II)    PROCESSOS DA ESFERA MUNICIPAL")});
    if (todas || escolha == 2) r.append({EsferaTributo::Federal, QStringLiteral("III)    PROCESSOS DA ESFERA FEDERAL")});
    return r;
}

QString TextoCorrecaoTributo(bool corrigido, const QString& indice)
{
    if (!corrigido) return QString::fromUtf8("Os valores não foram atualizados.");
    return QString::fromUtf8("Os valores foram atualizados, utilizando-se como Índice de Correção Monetária a Taxa ") + indice +
           QStringLiteral(".");
}

} // namespace lavrix::case_utilities
