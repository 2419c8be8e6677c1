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

// The listed invoices of one unit whose client exists, one row each, by
// NFS-e number and date; a service code missing from the service list
// prints with an empty description. enderecoCobranca: the client's billing
// address instead of the main one.
std::vector<LinhaNFSeCidade> LeNFSeCidade(db::Database& db, const QStringList& numeros, const QString& unidade,
                                          bool enderecoCobranca);

// What a city print reads beyond the invoices.
struct ConsultaNFSeCidade {
    QStringList numeros;
    QString unidade;              // empty: every unit
    bool enderecoCobranca = false;
    // The first character: '0' invoice number, '1' the client's Razao, '2'
    // the invoice date, '3' the NFS-e number; anything else: NFS-e number and date.
    QString ordem;
    // The municipality of an operation taxed in the municipality (nature
    // other than 2); empty: the settings row's rps_codigo_municipio.
    QString municipioPrestador;
    // The municipality always the settings row's, whatever the nature.
    bool municipioSempreDoPrestador = false;
};
std::vector<LinhaNFSeCidade> LeNFSeCidade(db::Database& db, const ConsultaNFSeCidade& consulta);

// DadosEmitenteNFSe: the unit's own data when it issues RPS automatically,
// else the settings row's registration, municipality, logo and partners
// with the installation's firm data.
EmitenteNFSe DadosEmitenteNFSe(db::Database& db, const QString& unidade, const shell::PerfilInstalacao& firma);

// DadosPrestadorNovaLima: CNPJ, registration and municipality always from
// the parameters CNPJ_NovaLima, InscricaoM_NL and RPS_NL_Codigo_Municipio;
// the rest as DadosEmitenteNFSe gives it.
EmitenteNFSe DadosPrestadorNovaLima(db::Database& db, const QString& unidade, const shell::PerfilInstalacao& firma);

} // namespace lavrix::invoices
