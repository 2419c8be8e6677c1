#pragma once
// What the time-sheet invoice layouts read besides the listed time sheets:
// the period franchise of a contract, the lawyers' groups, and the cover's
// bank line and client expenses.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace lavrix::billing {

// A contract's period franchise: hours granted and minutes used.
struct FranquiaFatura {
    double horas = 0;
    double minutosUsados = 0;
};

// Whether the client has a contract with a franchise per period (Limite_Ft 8).
bool ClienteComFranquia(db::Database& db, const QString& cliente);
// The franchise of that contract: its own row (within the period when
// usarDatas), else with usarDatas the history window holding the period;
// nullopt when neither exists.
std::optional<FranquiaFatura> LeFranquiaFatura(db::Database& db, const QString& contrato, bool usarDatas,
                                               const QDate& inicio, const QDate& fim);

// Lawyer code -> lawyer group code, for the lawyers given.
QHash<QString, QString> GruposDosAdvogados(db::Database& db, const QStringList& advogados);

// "BANCO " description " - AG. " agency " - C/C " account of the settings
// row's bank; empty when there is none.
QString LinhaBancoCapa(db::Database& db);

// The client's company name (its Nome when the name is empty); nullopt when
// the client does not exist.
std::optional<QString> NomeClienteCapa(db::Database& db, const QString& cliente);

// What the layouts print of the invoice's client.
struct ClienteLayoutFatura {
    QString razao, nome, obsFatura;
    bool pessoaFisica = false;
};
std::optional<ClienteLayoutFatura> LeClienteLayoutFatura(db::Database& db, const QString& cliente);

// The due date of an issued invoice: the earliest of its receivables that
// are not cancelled (the type and client when given); nullopt when none.
std::optional<QDate> VencimentoFaturaEmitida(db::Database& db, const QString& numero, const QString& tipoDoc,
                                             const QString& cliente);

struct DespesaCapa {
    QString conta;   // the account's description
    Currency total;
};
// The client's expenses paid by the firm and still open (status 0), summed
// per account description, in that order.
std::vector<DespesaCapa> DespesasCapa(db::Database& db, const QString& cliente);

} // namespace lavrix::billing
