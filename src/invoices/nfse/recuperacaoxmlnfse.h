#pragma once
// Fetching a note's NFS-e document again: from the gateway's XML link, or
// by a consultation of its RPS at the city hall, stored by GravaXMLNFSe.
#include "invoices/data/xmlnfse.h"
#include "invoices/nfse/documentosnfse.h"
#include "invoices/nfse/nfseengine.h"
#include "platform/db/database.h"

#include <optional>

namespace lavrix::invoices {

// A store of the returned NFS-e: its number, code, issue date, competence
// and returned values with the given document.
GravacaoXMLNFSe GravacaoComNFSe(const QString& nota, const QString& provedor, const QByteArray& xml, const NFSeRetornada& x);

// What the answer of a consultation by RPS stores for the note: a returned
// NFS-e with its number, code and dates (Prodam: the NFS-e's own XML;
// IssDSF: the answer after an XML declaration; the others: the answer,
// while the note has no code); an issued note without a returned NFS-e the
// answer under its own number. Nothing for a note not yet issued that got
// no NFS-e back.
std::optional<GravacaoXMLNFSe> GravacaoDaConsultaRps(const QString& provedor, const QString& nota,
                                                     const NotaRecuperacaoNFSe& n, const RespostaNFSe& r);

// Sets the engine for the note: its unit when the unit issues
// automatically, else its city (Cidade_NFSe); then its environment. A
// configuration that cannot go on tells the user and aborts (ui::Abort).
void ConfiguraMotorDaNotaNFSe(db::Database& db, NfseEngine& motor, const NotaRecuperacaoNFSe& n);
// RecuperaXMLEmBranco: a stored row of that NFS-e number whose document is
// blank is fetched again, silently; false when there is none or it failed.
bool RecuperaXMLEmBranco(db::Database& db, NfseEngine& motor, const QString& numeroNFSe);
// The consultation of the note's RPS (type "1", its NFS-e number for
// Prodam) named by its unit with the unit's credentials.
ConsultaRpsNFSe ConsultaRpsDaNotaNFSe(db::Database& db, const NotaRecuperacaoNFSe& n);

// RecuperaXMLNFSe: true when a document was stored. The engine is set for
// the note's unit (a unit that does not issue automatically by its city,
// Cidade_NFSe) and environment.
bool RecuperaXMLNFSe(db::Database& db, NfseEngine& motor, const QString& nota, bool silencioso);

} // namespace lavrix::invoices
