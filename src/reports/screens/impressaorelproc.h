#pragma once
// The printing of the case-folder report, installed as its print entry
// (InstalaImpressaoRelProc): the layout chosen by type, model and
// installation, laid out from the selected folders and shown in the report
// runner; or the labels of the listed folders handed to the label screen.
// The model-4 reports of Zeph, Orvane and Velden are printed by the customer
// module that installs them here.
#include "reports/reports/layoutsrelproc.h"

#include <functional>

namespace lavrix::reports {

class TRel_Proc;

void ImprimeRelProc(TRel_Proc& tela);
// The layout's environment from the screen's run (the firm, the logo, the
// installation and the rows).
AmbienteRelProc AmbienteDaTelaRelProc(TRel_Proc& tela);

// A customer report of the case-folder report, printed from the screen.
using RelatorioClienteRelProc = std::function<void(TRel_Proc& tela)>;
void InstalaRelatorioClienteRelProc(LayoutRelProc layout, RelatorioClienteRelProc relatorio);
} // namespace lavrix::reports
