#pragma once
// TfrmRelatoriosMerrow ("Gerador de Relatórios - Merrow"): the report
// generator of the Merrow installation, opened by the menu's "I Gerador de
// Relatórios" for that profile only. The standard screen in its variant
// mode: view-based general report; "Status" with "Todos" chosen at start;
// no "Entrada do Processo", no principal-and-dependent switch and no
// multi-selections; "existe" on the five detail pages; "Verificar o Litis
// Consórcio" on "Complementos"; the detail records kept to the folders of
// the folder direct filters.
#include "reports/screens/tfrmrelatorios.h"

namespace lavrix::reports {

class TfrmRelatoriosMerrow : public TfrmRelatorios {
    Q_OBJECT

public:
    explicit TfrmRelatoriosMerrow(QWidget* parent = nullptr) : TfrmRelatorios(parent, true) {}
};

} // namespace lavrix::reports
