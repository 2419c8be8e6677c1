#pragma once
// ConsultaNFSe: the listed notes consulted one by one by their RPS; a
// returned NFS-e is stored, a refusal marks the note (or frees it for a new
// send when the city hall does not know the RPS). The answer is read apart
// from the exchange, and its writes come after it.
#include "invoices/data/xmlnfse.h"
#include "invoices/nfse/documentosnfse.h"
#include "invoices/nfse/nfseengine.h"
#include "platform/db/database.h"

#include <QStringList>

#include <optional>

namespace lavrix::invoices {

struct LeituraConsultaRps {
    std::optional<GravacaoXMLNFSe> gravacao;  // answered with an NFS-e
    QString mensagens;                         // the errors, "Código : " + code, "Mensagem :" + text
    bool rpsDesconhecido = false;              // the city hall does not know the RPS
};

// The answer of one note's consultation by RPS.
LeituraConsultaRps LeConsultaRps(const QString& provedor, const NotaRecuperacaoNFSe& n, const RespostaNFSe& r);

// The certificate question of a unit ("Consulta NFSe"); false: the user refused.
bool ConfirmaCertificadoConsultaNFSe(const QString& descricaoUnidade);

// True when the last note consulted was answered with its NFS-e and stored.
bool ConsultaNFSe(db::Database& db, NfseEngine& motor, const QStringList& notas, bool silencioso);

} // namespace lavrix::invoices
