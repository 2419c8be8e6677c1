/*
 * Turns day rows and the chart's button states into plain values, keeping no state between calls.
 */
#include "finance_reports/rules/graficofluxo.h"

#include "core/routines/texto.h"

namespace lavrix::finance_reports {

// The four lists grow together, so one index means the same day in each; no rows give four empty
// lists.
SeriesGraficoFluxo MontaSeriesGrafico(const std::vector<DiaFluxo>& dias)
{
    SeriesGraficoFluxo s;
    for (const DiaFluxo& d : dias) {
        s.datas << d.Data.toString(QStringLiteral("dd/MM/yy"));
        s.saldo.push_back(d.Saldo.toDouble());
        s.receitas.push_back(d.Receber.toDouble());
        s.despesas.push_back(d.Pagar.toDouble());
    }
    return s;
}

MarcasGraficoFluxo MarcasLegendas(bool legendas, bool saldo) { return {legendas, legendas, legendas && !saldo}; }

std::optional<QString> LadoDoClique(bool receitas, bool despesas)
{
    if (receitas && !despesas) return QStringLiteral("R");
    if (despesas && !receitas) return QStringLiteral("P");
    return std::nullopt;
}

double NivelLinhaAuxiliar(const QString& texto)
{
    // Signs and separators drop out: "1.500" gives -1500, and "-300" gives -300, not 300.
    const QString digitos = core::ApenasNumeros(texto);
    return digitos.isEmpty() ? -2000.0 : -digitos.toDouble();
}

} // namespace lavrix::finance_reports
