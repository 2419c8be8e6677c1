#pragma once
// Preparing the NFS-e engine for an operation: for a business unit
// (municipality, provider, certificate, folders, retries), for the two
// cities served by hand (Belo Horizonte and Nova Lima), the environment,
// and the TLS mode of a unit's exchanges.
//
// The configuration aborts (ui::Abort) after telling the user when the unit
// is missing, has no municipality, has no usable certificate or the user
// refuses an expired one; a municipality no provider serves throws ErroNFSe.
#include "invoices/nfse/nfseengine.h"
#include "platform/db/database.h"

#include <QString>
#include <optional>

namespace lavrix::invoices {

void ConfiguraNFSeUnidade(db::Database& db, NfseEngine& motor, const QString& unidade);
void DefineAmbienteNFSe(NfseEngine& motor, bool homologacao);
// The unit as the provider's requests name it: CNPJ in digits, municipal
// registration in letters and digits, name and municipality, and the access
// password and secret phrase opened from their seals (ISSDigital sends
// them; nothing else keeps or logs them). Nothing for a unit that does not
// exist; crypto::SecretError when a seal does not open.
std::optional<PrestadorNFSe> PrestadorNFSeUnidade(db::Database& db, const QString& unidade);
// The provider as a consultation or cancellation names it: the unit's
// credentials and municipality (which IssDSF sends in the password's place)
// with the CNPJ and registration given (a lot's own), in digits and in
// letters and digits; only those two when the unit is not found.
PrestadorNFSe PrestadorConsultaNFSe(db::Database& db, const QString& unidade, const QString& cnpj, const QString& inscricao);
// cidade: "1" or "3106200" (Belo Horizonte), "2" or "3144805" (Nova Lima);
// any other code only reloads the XML folder. esquecerCertificado forgets
// the remembered certificate first. Nova Lima speaks ABRASF 2.01 and accepts
// a plain http address only when the installation setting
// "NFSe/NovaLima_PermiteHttp" is on. Answers true.
bool ConfiguraNFSeCidade(db::Database& db, NfseEngine& motor, const QString& cidade, bool esquecerCertificado);

// Around each exchange of a unit: a unit whose AlteraTLS is set accepts
// TLS 1.0 and 1.1 on the engine's own connections until RestauraTLSNFSe
// (nothing is run and no machine setting changes); both leave the trail
// of audit rows "NFSeTLS".
void HabilitaTLSNFSe(db::Database& db, NfseEngine& motor, const QString& unidade);
void RestauraTLSNFSe(db::Database& db, NfseEngine& motor, const QString& unidade);

} // namespace lavrix::invoices
