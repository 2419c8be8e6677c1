#pragma once
// The fourth model of the case-folder report for Zeph, Orvane and Velden,
// printed from the screen's print button (installed as its customer reports).
#include "reports/data/modelo4relproc.h"

namespace lavrix::reports {

class TRel_Proc;

void AbreZephRelProc(TRel_Proc& tela);             // ppMovimentacao
void ImprimeOrvaneRelProc(TRel_Proc& tela);        // MontaWhereTarvon, ppReport1
void ImprimeModelo4VeldenRelProc(TRel_Proc& tela); // MontaRelatorioModelo4
// The look-up texts Orvane's listing compares by description.
TextosTarvonRelProc TextosTarvonDaTela(TRel_Proc& tela);
// Installs the three into the screen's print entry.
void InstalaModelo4RelProc();

} // namespace lavrix::reports
