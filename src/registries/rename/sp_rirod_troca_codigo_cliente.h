#pragma once
// Renaming a client code in the whole database: the client row is copied
// under the new code (a new id_cliente), every column that Rirod_LinksRel
// lists for Rirod_CliFor.Codigo and Rirod_CliFor.id_cliente is repointed,
// and the old row is deleted, in one transaction.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::registries {

// Writes its own audit rows (Arquivo "SP_TrocaCodCli"): "Disparo SP" first;
// "Fim SP" with "Sucesso na troca CodCli de …" after the commit; on failure
// everything is rolled back, then "Saída SP" ("Não foi possível realizar a
// troca: CodCli … já existe na tabela.") when the new code exists, or "Fim
// SP" ("ERRO na troca CodCli de …") for any other failure, and the error
// reaches the caller (DbError; "Novo código já existe" for a taken code). The
// table flag is not used: the client row always moves.
void SP_Rirod_troca_Codigo_Cliente(db::Database& db, const QString& antigo, const QString& novo, int flagTabela);

} // namespace lavrix::registries
