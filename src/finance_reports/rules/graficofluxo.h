#pragma once
// The decisions of the cash-flow chart: the series values from the day
// rows, the value marks the "Legendas" button leaves on, the side a click
// opens and the level of the auxiliary line.
#include "finance_reports/record/diafluxo.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace lavrix::finance_reports {

struct SeriesGraficoFluxo {
    QStringList datas;          // "dd/MM/yy", one per day row
    std::vector<double> saldo;  // Saldo
    std::vector<double> receitas; // Receber
    std::vector<double> despesas; // Pagar
};
SeriesGraficoFluxo MontaSeriesGrafico(const std::vector<DiaFluxo>& dias);

struct MarcasGraficoFluxo {
    bool saldo = false;
    bool receitas = false;
    bool despesas = false;
    bool operator==(const MarcasGraficoFluxo&) const = default;
};
// "Legendas": Saldo's and Receitas' marks follow the button; Despesas' too,
// but only while "Saldo" is up.
MarcasGraficoFluxo MarcasLegendas(bool legendas, bool saldo);

// The side of a click: "R" with only "Receitas" down, "P" with only
// "Despesas" down; nullopt (ask) with both or neither.
std::optional<QString> LadoDoClique(bool receitas, bool despesas);

// "Linha Aux.": the edit's digits alone (2000 when none), as the level
// below zero.
double NivelLinhaAuxiliar(const QString& texto);

} // namespace lavrix::finance_reports
