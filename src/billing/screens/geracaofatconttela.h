#pragma once
// What the contract billing screen does after a contract invoice was
// committed: its service-invoice drafts, the invoice stored in the document store, the print question
// and, where the installation offers them, the cover.
#include "billing/rules/geracaofaturacontrato.h"

#include <functional>

class QWidget;

namespace lavrix::billing {

// "Deseja gerar as notas fiscais?": Yes writes the receivable's drafts,
// tells each failure and then what was written; the count written, 0 after No.
int NotasFiscaisFatCont(db::Database& db, const PedidoFaturaContrato& p, const ResultadoFaturaContrato& r,
                        const std::function<void(int feitas, int total)>& progresso);
void AposGeracaoFatCont(QWidget* tela, db::Database& db, const PedidoFaturaContrato& p, const ResultadoFaturaContrato& r);

} // namespace lavrix::billing
