/*
 * Derives a deadline's flag from status and dates, then maps that flag text to a colour and
 * weight, so the strings in both functions must stay the same.
 */
#include "core/routines/flagprazo.h"

#include <QStyleOptionViewItem>

namespace lavrix::core {

QString FlagPrazo(int status, const QDate& dataPrazo, int avisoDias, const QDate& hoje)
{
    // Status wins over the date, so these two flags appear even without a valid deadline.
    if (status == 1) return QStringLiteral("INAT");
    if (status == 2) return QStringLiteral("CONF");
    if (!dataPrazo.isValid()) return {};
    if (dataPrazo < hoje) return QStringLiteral("**");
    if (dataPrazo == hoje) return QStringLiteral("->");
    // The limit day itself is outside: with hoje on the 10th and avisoDias 3, the 11th and 12th
    // give "ATRA" and the 13th gives nothing.
    if (dataPrazo < hoje.addDays(avisoDias)) return QStringLiteral("ATRA");
    return {};
}

CorFlagPrazo CorDoFlagPrazo(const QString& flag, const QColor& inativo)
{
    if (flag == QLatin1String("**")) return {QColor(Qt::red), false};
    if (flag == QLatin1String("->")) return {QColor(Qt::red), true};
    if (flag == QLatin1String("ATRA")) return {QColor(128, 0, 0), false};
    if (flag == QLatin1String("INAT")) return {inativo, false};
    return {};
}

void PintaFlagPrazo(QStyleOptionViewItem* opcao, const QString& flag, const QColor& inativo)
{
    const CorFlagPrazo cor = CorDoFlagPrazo(flag, inativo);
    // Bold is only ever switched on; a bold font already in the option stays bold.
    if (cor.negrito) opcao->font.setBold(true);
    opcao->palette.setColor(QPalette::Text, cor.texto);
}

} // namespace lavrix::core
