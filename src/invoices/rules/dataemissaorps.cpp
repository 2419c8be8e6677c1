/*
 * Reads an issue date by trying a fixed list of formats until one fits the trimmed text.
 */
#include "invoices/rules/dataemissaorps.h"

#include <QStringList>

namespace lavrix::invoices {

QDateTime LeDataEmissaoRps(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    static const QStringList formatos = {
        QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"),
        QStringLiteral("dd/MM/yyyy HH:mm"),    QStringLiteral("dd/MM/yyyy"),
        QStringLiteral("yyyy-MM-dd")};
    for (const QString& f : formatos) {
        // The format must match the whole text; a date without a time reads as midnight.
        QDateTime d = QDateTime::fromString(t, f);
        if (d.isValid()) return d;
    }
    return {};
}

} // namespace lavrix::invoices
