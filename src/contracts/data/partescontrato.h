#pragma once
// The parties of a contract (Rirod_Contratos_Partes: clients as part 1,
// suppliers as part 2, a person at most once per contract), the
// qualifications they are chosen from (Rirod_Contratos_Tipo) and the links
// between contracts (Rirod_ProcLink_Contrato). These are written at once,
// outside the contract's own edit.
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::contracts {

struct ParteContrato {
    int id = 0;
    QString codigo;  // Rirod_CliFor.Codigo
    QString nome;
};

namespace dados {

// The persons listed as part 1 or 2 of the contract, by name.
QList<ParteContrato> partesContrato(db::Database& db, const QString& contrato, int parte);
// Adds the person unless the contract already lists it (as either part):
// one statement; true when a row was added.
bool adicionaParteContrato(db::Database& db, const QString& contrato, const QString& codigo, int parte);
void retiraParteContrato(db::Database& db, int id);

// The qualifications: id and description, by description.
QList<std::pair<int, QString>> tiposParteContrato(db::Database& db);

// The contracts the contract depends on (its links as principal), and the
// contracts that depend on it.
QStringList contratosQueDepende(db::Database& db, const QString& contrato);
QStringList contratosDependentes(db::Database& db, const QString& contrato);
// Adds the link unless it exists (one statement); throws on a database error.
void adicionaContratoApenso(db::Database& db, const QString& principal, const QString& apenso);
void excluiContratoApenso(db::Database& db, const QString& principal, const QString& apenso);

} // namespace dados
} // namespace lavrix::contracts
