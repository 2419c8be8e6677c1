#pragma once
// The field catalogues of the statistics screen: its folder view
// VW_Rirod_Pastas_Comp_Estatisticas (db/objects/428-reports-statistics.sql,
// made from the same list: 209 columns, Linha among them) and the deadlines
// of Rirod_Agenda (the 45 columns the screen offers). Kinds as in
// reports/data/definicoescatalogos.h: T text, M memo, D date, N number
// (the statistics lists read every number alike). The other condition tabs
// use the report views' catalogues (reports/data/catalogos.h).
#include "reports/data/catalogos.h"

#include <vector>

namespace lavrix::reports {

namespace definicoes {
struct DefinicaoCampo;
const std::vector<DefinicaoCampo>& camposPastasEstatistica();
const std::vector<DefinicaoCampo>& camposPrazosEstatistica();
} // namespace definicoes

// The statistics folder view's name, as statements and conditions spell it.
inline constexpr const char* kVisaoPastasEstatistica = "VW_Rirod_Pastas_Comp_Estatisticas";

// The fields as catalogue entries (the caption the screen shows; computed
// corrected values marked, as in the report folder view).
QList<CampoCatalogo> camposCatalogoPastasEstatistica();
QList<CampoCatalogo> camposCatalogoPrazosEstatistica();

} // namespace lavrix::reports
