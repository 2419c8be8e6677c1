#pragma once
// What the contract billing screen does after a contract invoice was
// committed: the invoice stored in the document store, the print question
// and, where the installation offers them, the cover.
#include "billing/rules/geracaofaturacontrato.h"

class QWidget;

namespace lavrix::billing {

void AposGeracaoFatCont(QWidget* tela, db::Database& db, const PedidoFaturaContrato& p, const ResultadoFaturaContrato& r);

} // namespace lavrix::billing
