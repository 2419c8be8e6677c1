#pragma once
// Registration of the case reports at the program's start: the report data
// module closes its report connection when the session ends; the check-list
// dialog TfrmMultiSelecao, the saved-filter dialogs TfrmPesquisaRelatorio and
// TfrmListaPesquisa, the report generator TfrmRelatorios, the filter
// restorer and the case-folder report TRel_Proc are installed by name.

namespace lavrix::reports {

void registerReports();

} // namespace lavrix::reports
