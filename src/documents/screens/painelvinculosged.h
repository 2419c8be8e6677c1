#pragma once
// The document screen's "Vínculos" tab: the link rows of the documents more
// than one owner holds, for the selected document or for every document of
// the folder ("Tipo"), zebra-painted; a double click opens the linked folder.
#include "platform/db/sqlcondition.h"

#include <QWidget>
#include <functional>

class QRadioButton;
class QTableWidget;

namespace lavrix::documents {

class PainelVinculosGed : public QWidget {
    Q_OBJECT
public:
    explicit PainelVinculosGed(QWidget* parent = nullptr);

    // What the listing reads: the folder code (CodigoVinculos), the current
    // document and the user's document condition on alias "GED".
    std::function<QString()> codigoPasta;
    std::function<int()> documentoAtual;
    std::function<db::SqlCondition()> visivel;

    void CarregaVinculos();
    void AbrePastaVinculada(int linha);

    QRadioButton *rbSelecionado, *rbTodos;
    QTableWidget* grdVinculos;
};

} // namespace lavrix::documents
