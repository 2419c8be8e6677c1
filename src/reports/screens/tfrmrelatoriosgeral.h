#pragma once
// TfrmRelatoriosGeral: the loss-possibility report of the generator's kind
// 1 (ImprimeMerrowPerda). The window itself is never shown: the legacy
// statements of the criteria are read, laid out and shown in the report
// runner's preview. A statement the database refuses reaches the program's
// error dialog and nothing is printed.
#include "reports/record/criteriosrelatorio.h"

class QWidget;

namespace lavrix::reports {

class TfrmRelatoriosGeral {
public:
    // The title (edtTitulo), the date order ("Ordenação de datas") and the
    // movement count ("Qtd. de movimentações") come with the criteria.
    static void ImprimeMerrowPerda(QWidget* tela, const CriteriosRelatorio& criterios);
};

} // namespace lavrix::reports
