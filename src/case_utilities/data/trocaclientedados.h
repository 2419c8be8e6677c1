#pragma once
// The statements of the client swap: the look-ups of the swap screen and the
// swap itself (folders, and on request their expenses and time sheets,
// with the audit row) in one transaction.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::case_utilities {

// Name of the Rirod_CliFor row of the code; empty when there is none.
QString NomeClienteTroca(db::Database& db, const QString& codigo);
// How many folders have that Codigo_Comp.
int ContaPastasCodigo(db::Database& db, const QString& codigoComp);
// False when either text is empty after trimming; otherwise whether the
// client has that identifier account in Rirod_ProjetoConta.
bool ContaIdentExiste(db::Database& db, const QString& cliente, const QString& conta);

// What moves: the origin (client, optional account, optional folder) and
// the destination (client, optional account). Empty optional values do not
// filter (origin) or leave the account as it is (destination).
struct PedidoTrocaCliente {
    QString origem;
    QString contaOrigem;
    QString pasta;
    QString destino;
    QString contaDestino;
    bool fichasEDebites = false; // the expenses and time sheets of those folders too
};

// Rows changed in each table.
struct ResultadoTrocaCliente {
    int pastas = 0;
    int debites = 0;
    int fichas = 0;
};

// Runs the swap and writes the audit row ("Troca_Cliente", "Alterar", par1
// the user, par2 the destination, the folder or else the origin client as
// client) in one transaction: an error leaves every table as it was and
// reaches the caller.
ResultadoTrocaCliente GravaTrocaCliente(db::Database& db, const PedidoTrocaCliente& pedido, const QString& usuario);

} // namespace lavrix::case_utilities
