#pragma once
// The three label layouts on Letter portrait, in millimetres: "Normal"
// (the kept layout's size, columns and margins, one word-wrapping text per
// label), "Especial" (two folder labels across) and "Pasta Suspensa"
// (three hanging-folder labels across). The skipped positions print empty
// and the first record takes the next position, on later sheets too.
#include "platform/report/positionedform.h"
#include "reports/data/layoutsetiqueta.h"
#include "reports/rules/textoetiqueta.h"

#include <memory>

namespace lavrix::reports {

enum class TipoEtiqueta { Normal = 0, Especial = 1, PastaSuspensa = 2 };

// The sheet of a kept layout (prcdefinetamanho): its columns across the
// width between the side margins, its label size, as many rows as fit
// between the top and bottom margins.
report::LabelSheet folhaNormalEtiqueta(const LayoutEtiqueta& l);
report::LabelSheet folhaEspecialEtiqueta();
report::LabelSheet folhaPastaSuspensaEtiqueta();

// "Normal": one text per position (the skipped ones empty), in order.
std::unique_ptr<report::PositionedForm> EtiquetasNormais(const LayoutEtiqueta& l, const QStringList& textos, int tamanhoFonte);
// The folder layouts: the records in the order given, after `saltar`
// empty positions.
std::unique_ptr<report::PositionedForm> EtiquetasEspeciais(const RegistrosEtiqueta& r, const QList<int>& registros, int saltar);
std::unique_ptr<report::PositionedForm> EtiquetasPastaSuspensa(const RegistrosEtiqueta& r, const QList<int>& registros, int saltar);

} // namespace lavrix::reports
