#pragma once
// The apportionment of one invoice by the time sheets the user ticks: the
// percentages per sector of the ticked sheets, the apportionment itself
// (release of the sheets left out, sector rows by their billable values,
// links of the ticked sheets) and its undoing. Each write is one
// transaction.
#include "contracts/rules/rateiohoras.h"

namespace lavrix::contracts {

struct LinhaPercentualSetor {
    QString setor, descricao;
    Currency valor;
    Currency percentual; // 2 decimals
};
// Per sector of the ticked sheets of the client: their billable value and
// its percentage of the total.
QList<LinhaPercentualSetor> percentuaisSetores(db::Database& db, const QString& cliente, const QList<int>& marcadas);

struct PedidoRateioFatura {
    int cprIdent = 0;
    QList<int> marcadas;           // ticked sheets
    QList<int> vinculadasDesmarcadas; // shown as linked, now unticked
    bool ratearBaixada = false;
    QString usuario;
    QDateTime agora;
};
// Runs the apportionment; throws (with nothing written) on a failure.
// Answers whether anything was written.
bool rateiaFatura(db::Database& db, const PedidoRateioFatura& pedido);

// Undoes the receivable's apportionment: its rows and its payments', the
// links and the mark; the sheets are released with a note.
void excluiRateioFatura(db::Database& db, int cprIdent, const QString& usuario, const QDateTime& agora);

} // namespace lavrix::contracts
