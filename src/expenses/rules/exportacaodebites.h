#pragma once
// "Exportar debites": the listed expenses written as transfer records (one
// 2328-byte record each, in the list's order) for another installation,
// then marked as charged under the export's batch code or deleted. The
// marks, or the deletion, run in one transaction after the file is closed
// and touch only the exported expenses still open: when another user
// invoiced one meanwhile, nothing changes and the user is told which.
#include "core/files/registrotransferencia.h"
#include "expenses/data/debitesexportados.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::expenses {

// The record of one expense: the exporting user, the batch code, the
// observation in its six parts and the history cut to 255; the value is
// ValorFaturar under TransConta, else ValorT.
core::RegistroTransferencia RegistroExportacaoDebite(const DebiteExportado& d, const QString& usuario, const QString& lote,
                                                     bool transConta);

// What the credit entry books: " dos debites numero(s) " with every number
// followed by a comma, the sum of the exported values and the last client.
struct CreditoExportacaoDeb {
    QString texto;
    Currency valor;
    QString cliente;
};
CreditoExportacaoDeb CreditoExportacaoDebites(const std::vector<DebiteExportado>& debites, bool transConta);

enum class DestinoExportacaoDeb { Marcar, Apagar };

struct ResultadoExportacaoDeb {
    bool feito = false;
    QString mensagem; // the refusal told (empty when done)
};
// Marks (Status 1, the batch, the history line) or deletes the exported
// expenses in one transaction; fewer rows than exported rolls back.
ResultadoExportacaoDeb ConcluiExportacaoDebites(db::Database& db, const QList<int>& numeros, DestinoExportacaoDeb destino,
                                                const QString& lote, const QDateTime& agora, const QString& usuario);

} // namespace lavrix::expenses
