#pragma once
// The registries' rename services, one per renaming procedure name, and the
// renames that the lawyer, cost-sector and business-unit screens run in the
// same transaction as the update of their own row.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::registries {

// Registers every rename service of the registries under its procedure
// name (core::RegistraServicoTroca / RegistraServicoTrocaComposto).
void registraServicosTroca();

// A client identifier account's code within its client: the account row
// (Rirod_ProjetoConta, Codigo and Cliente) and every column Rirod_LinksRel
// lists for Rirod_ProjetoConta.Codigo, only where the listed owner column
// holds the client; in one transaction.
void SP_Rirod_Troca_Codigo_PRConta_Geral(db::Database& db, const QString& antigo, const QString& novo,
                                         const QString& cliente);

// Carry a lawyer's, cost sector's or business unit's new code into every
// column Rirod_LinksRel lists for it; the screen has updated (or updates) its
// own row in the same transaction.
void Tr_Troca_Codigo_Advogado(db::Database& db, const QString& antigo, const QString& novo);
void TG_TROCA_CODIGO_SETOR(db::Database& db, const QString& antigo, const QString& novo);
void TG_TROCA_CODIGO_UNIDADE(db::Database& db, const QString& antigo, const QString& novo);

} // namespace lavrix::registries
