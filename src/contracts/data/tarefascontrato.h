#pragma once
// The task prices of a contract ("Serviço"): a service code with the
// quantity range and the value it is charged at.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QString>

namespace lavrix::contracts {

struct TarefaContrato {
    int id = 0;  // the row's key; 0 for a row not saved yet
    QString contrato;
    QString codigo;  // service code
    int quantI = 0;  // "Quant.Min."
    int quantF = 0;  // "Quant. Máx."
    Currency valor;
    QString descricao;  // the service's description, not stored

    bool operator==(const TarefaContrato&) const = default;
};

namespace dados {

QList<TarefaContrato> tarefasContrato(db::Database& db, const QString& contrato);
// Inserts (id 0, answering the new key) or updates the row of that id only,
// so that two equal rows change one at a time.
int gravaTarefaContrato(db::Database& db, const TarefaContrato& t);
void apagaTarefasContrato(db::Database& db, const QList<int>& ids);
// The active service codes that are not groups (code, description).
QList<std::pair<QString, QString>> servicosAtivos(db::Database& db);

} // namespace dados
} // namespace lavrix::contracts
