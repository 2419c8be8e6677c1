#pragma once
// The expenses of a transfer export: what their records carry, read in the
// list's order, and the marks or the deletion afterwards, which touch only
// the exported numbers still open (Status 0).
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <vector>

namespace lavrix::expenses {

struct DebiteExportado {
    int numero = 0;
    QString advogado, cliente, tipoDeb, setor, pasta, unidade, prConta;
    QString obs, hist;
    QDateTime data;
    Currency valorAdv, valorT, valorFaturar, quantidade, valorUnitarioCliente, valorUnitarioAdv;
};

// The expenses of the numbers, in the order given (a number not found is left out).
std::vector<DebiteExportado> LeDebitesExportacao(db::Database& db, const QList<int>& numeros);
// Status 1, Fatura the batch and the history line on the open ones; how many changed.
int MarcaDebitesExportados(db::Database& db, const QList<int>& numeros, const QString& lote, const QString& linha);
// The open ones deleted; how many.
int ApagaDebitesExportados(db::Database& db, const QList<int>& numeros);
// The numbers among them no longer open, ascending.
QList<int> DebitesNaoAbertos(db::Database& db, const QList<int>& numeros);

} // namespace lavrix::expenses
