#pragma once
// What the Belo Horizonte and Nova Lima prints read: the business units of
// a list of invoices, one unit's rows with the taker (payer account,
// billing or main address) and the item sums, and the issuer's data.
#include "invoices/rules/camposnfsecidade.h"
#include "platform/db/database.h"
#include "shell/main/instalacao.h"

#include <QStringList>

#include <vector>

namespace lavrix::invoices {

// The distinct business units of the listed invoices, in the order read
// (by unit code).
QStringList UnidadesNotasNFSe(db::Database& db, const QStringList& numeros);

// The listed invoices of one unit whose client and service-list entry
// exist, one row each, by NFS-e number and date. enderecoCobranca: the
// client's billing address instead of the main one.
std::vector<LinhaNFSeCidade> LeNFSeCidade(db::Database& db, const QStringList& numeros, const QString& unidade,
                                          bool enderecoCobranca);

// DadosEmitenteNFSe: the unit's own data when it issues RPS automatically,
// else the settings row's registration, municipality, logo and partners
// with the installation's firm data.
EmitenteNFSe DadosEmitenteNFSe(db::Database& db, const QString& unidade, const shell::PerfilInstalacao& firma);

} // namespace lavrix::invoices
