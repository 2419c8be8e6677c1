#pragma once
// The expenses (debites) a client authorises under a contract, with their
// limits, and the expense types they are chosen from.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QString>

namespace lavrix::contracts {

struct DespesaContrato {
    int id = 0;  // DCT_Id; 0 for a row not saved yet
    QString contrato;
    QString codigo;                  // expense type
    QString autDesp = QStringLiteral("Permitida");  // "Permitida", "Bloqueada" or "Nao Cobrar"
    int despTipo = 0;                // "Valor é:" 0 to 7
    Currency valor;                  // unit value limit
    Currency quantidade;             // entries allowed (0: no limit); the quantity charged for 6 and 7
    Currency valorCliente;           // unit value charged to the client (0: the one entered)
    QString descricao;               // the expense type's description, not stored

    bool operator==(const DespesaContrato&) const = default;
};

// The captions of "Valor é:", in code order.
QStringList legendasValorDespesa();

namespace dados {

QList<DespesaContrato> despesasContrato(db::Database& db, const QString& contrato);
// Inserts (id 0, answering the new key) or updates the row of that id.
int gravaDespesaContrato(db::Database& db, const DespesaContrato& d);
void apagaDespesaContrato(db::Database& db, int id);

struct TipoDebite {
    QString codigo;
    QString descricao;
};
// The active expense types that are not groups, by description.
QList<TipoDebite> tiposDebiteAtivos(db::Database& db);
QString descricaoTipoDebite(db::Database& db, const QString& codigo);

} // namespace dados
} // namespace lavrix::contracts
