/*
 * Turns the packed text of quantities per type into a list and back; both directions must keep the
 * same widths, 2 and 3.
 */
#include "core/routines/limitetribunal.h"

#include "core/routines/texto.h"

namespace lavrix::core {

QList<LimiteVara> LeLimite(const QString& limite)
{
    QList<LimiteVara> varas;
    const QStringList grupos = limite.split(QLatin1Char(';'));
    // Whatever stands before the first ";" is no group.
    for (qsizetype i = 1; i < grupos.size(); ++i) {
        const QString tipo = grupos[i].left(2).trimmed();
        if (tipo.isEmpty()) continue;
        // For the group "015  " the type is "01" and mid(2, 3) gives "5  ", read as 5.
        varas.append({tipo, grupos[i].mid(2, 3).trimmed().toInt()});
    }
    return varas;
}

QString MontaLimite(const QList<LimiteVara>& varas)
{
    QString texto;
    for (const LimiteVara& v : varas)
        texto += QLatin1Char(';') + CompletaBrancos(v.tipo, 2) + CompletaBrancos(QString::number(v.quantidade), 3);
    return texto;
}

} // namespace lavrix::core
