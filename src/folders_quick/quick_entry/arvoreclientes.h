#pragma once
// The client selector's tree: economic groups, their active clients, the
// clients' active contracts and, under each contract, the client's active
// identifier accounts, for one development or one client, narrowed by a
// search text; and what choosing one node gives.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <optional>
#include <variant>

namespace lavrix::folders_quick {

struct LinhaArvoreCliente {
    QString codigoGrupo;
    QString grupo;
    QString codigoCliente;
    QString nomeCliente;
    QString numeroContrato; // "SEM CONTRATO" when the client has none
    QString descContrato;
    int statusContrato = 0;
    QString codigoConta;
    QString descConta;
    QString statusConta; // "S" active
};

// With a client code the client alone, otherwise the development's
// clients; the search text is found inside the group, client, contract
// number, contract description or account description (taken literally,
// case and accents aside).
QList<LinhaArvoreCliente> LeArvoreClientes(db::Database& db, const QString& empreendimento, const QString& cliente,
                                           const QString& pesquisa);

// The client, contract and account a node stands for.
struct SelecaoCliente {
    QString cliente;
    QString contrato;
    QString conta;
    bool vazia() const { return cliente.isEmpty(); }
};

struct NoArvoreCliente {
    QString rotulo;
    SelecaoCliente registro;
    QList<NoArvoreCliente> filhos;
};

// Rows in query order become groups > clients > contracts (status 1) >
// accounts (active).
QList<NoArvoreCliente> MontaArvoreClientes(const QList<LinhaArvoreCliente>& linhas);

// A contract or account node gives its choice ("SEM CONTRATO" as an empty
// contract); a group or client node gives the refusal to show.
std::variant<SelecaoCliente, QString> EscolheNoCliente(const SelecaoCliente& registro);

} // namespace lavrix::folders_quick
