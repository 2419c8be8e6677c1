#pragma once
// The statements the contract rules read: contracts of a client, a folder's
// contract, a client account's contract, a sector's grace hours, a grace
// window, task prices, an authorised expense row with its value by place and
// the expenses already recorded in a period. Every value is bound.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::contracts::dados {

// The client's master contracts in force (Tipo_Cli "Cliente", Master 1), by Numero.
QStringList contratosMaster(db::Database& db, const QString& cliente);
// The Contrato of the folder (empty when none or no folder of that code).
QString contratoDaPasta(db::Database& db, const QString& pasta);
// Whether the contract belongs to the client, is in force and of a client.
bool contratoVigenteDoCliente(db::Database& db, const QString& numero, const QString& cliente);
// The contract of a client account: the account row's `contrato`
// (`daConta`), else the first contract in force of the client with that
// PRConta by Numero.
QString contratoDaConta(db::Database& db, const QString& cliente, const QString& conta, bool daConta);
// CarenciaH of the contract's cost sector (0 when none).
double carenciaSetor(db::Database& db, const QString& contrato, const QString& setor);

struct JanelaCarencia {
    double horas = 0;
    QDate inicio;
    QDate fim;
};
// The grace window of the contract holding the date (the earliest start).
std::optional<JanelaCarencia> janelaCarencia(db::Database& db, const QString& contrato, const QDate& data);

// The price of the service type for that quantity on the contract's table.
std::optional<Currency> precoServicoContrato(db::Database& db, const QString& contrato, const QString& servico,
                                             double quantidade);
// The list price of the service type (0 when none).
Currency precoServicoLista(db::Database& db, const QString& servico);

struct DespesaAutorizada {
    int id = 0;  // DCT_Id
    QString autorizacao;
    int tipo = 0;  // Desp_Tipo
    Currency valor;
    double quantidade = 0;
    Currency valorCliente;
};
std::optional<DespesaAutorizada> despesaAutorizada(db::Database& db, const QString& contrato, const QString& tipo);
// The client value of the expense row for the city (preferred) or the
// whole state.
std::optional<Currency> valorDespesaLocal(db::Database& db, int idDespesa, const QString& uf,
                                          const std::optional<int>& cidade);

struct TotalDespesas {
    Currency valor;
    int quantidade = 0;
};
// The lawyer's expenses of that type for the client (Status 0 or 2) dated
// in [de, ate), leaving out the row `exceto`.
TotalDespesas despesasPeriodo(db::Database& db, const QString& cliente, const QString& advogado, const QString& tipo,
                              const QDate& de, const QDate& ate, const std::optional<int>& exceto);

} // namespace lavrix::contracts::dados
