#pragma once
// The "Faturamento de Processos" tab of the folder's guaranteed-minimum
// dialog: the receivables the contract billing linked to the folder, each
// with the "..." button of its document number that opens it on the
// payables and receivables screen.
#include "platform/dataset/recordset.h"

#include <QWidget>

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::billing {

class PainelProcessosPasta : public QWidget {
    Q_OBJECT
public:
    explicit PainelProcessosPasta(QWidget* parent = nullptr);

    // Opens the folder's linked receivables; false when it has none.
    bool abre(db::Database db, const QString& codigoPasta);
    db::RecordSet& receitas() { return m_receitas; }
    ui_common::Grid* grade() const { return grdProcessos; }

signals:
    // The "..." of "Nº Doc." of the current row.
    void documentoPedido();

private:
    db::RecordSet m_receitas;
    ui_common::Grid* grdProcessos = nullptr;
};

} // namespace lavrix::billing
