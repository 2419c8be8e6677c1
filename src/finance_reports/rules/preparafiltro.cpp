/*
 * Turns the typed period of the filter into two date-times and trims the document type texts,
 * working directly on the caller's filter.
 */
#include "finance_reports/rules/preparafiltro.h"

namespace lavrix::finance_reports {

QDateTime dataDoFiltro(const QString& texto, const QString& hora)
{
    return QDateTime::fromString(texto.trimmed() + QLatin1Char(' ') + hora, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

ResultadoPreparaFiltro PreparaFiltro(FiltroFinanceiro& f, bool recusaDataInvalida)
{
    QDateTime ini = dataDoFiltro(f.DataI, QStringLiteral("00:00:00"));
    if (!ini.isValid()) {
        if (recusaDataInvalida) return {false, QStringLiteral("Data inicial inválida.")};
        ini = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    }
    QDateTime fim = dataDoFiltro(f.DataF, QStringLiteral("23:59:59"));
    if (!fim.isValid()) {
        if (recusaDataInvalida) return {false, QStringLiteral("Data final inválida.")};
        fim = QDateTime(QDate(2300, 12, 31), QTime(0, 0));
    }
    // Both ends are parsed into locals before anything is stored; otherwise a refused end date
    // would leave a new start in f.
    f.FiltroDataIni = ini;
    f.FiltroDataFim = fim;
    f.FiltroTipoDoc = f.FiltroTipoDoc.trimmed();
    f.FiltroExcluiDoc = f.FiltroExcluiDoc.trimmed();
    return {};
}

} // namespace lavrix::finance_reports
