#pragma once
// The XML signature of the hand-built NFS-e documents (the RPS batches of
// the batch screen, the batches, generations and cancellations of the
// NFS-e screen): ExecutaAssinatura fills the empty Signature templates the
// builders wrote, one per reference in the order given (the RPS before the
// batch, so the batch's digest covers signed RPS), with RSA-SHA1 and SHA-1
// over the canonicalisation and transforms each template names, KeyInfo
// holding X509Data with the certificate (LimpaKeyInfo: nothing after it).
// Each reference picks the first Signature whose XML text contains it
// (LocalizaNoContendo).
#include "nfse_transmission/rules/falhanfse.h"
#include "nfse_transmission/rules/certificadosnfse.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lavrix::nfse_transmission {

// The signature library itself failed: ends the caller's operation with its message.
class FalhaAssinaturaNFSe : public FalhaNFSe {
public:
    using FalhaNFSe::FalhaNFSe;
};

// True with the signed text in resultado when every reference was signed.
// False after one of the five information boxes ("Não existe informação
// para fazer a Assinatura Digital", "Não foi possível carregar o "texto"
// XML", "Falha ao setar assinatura.", "É preciso carregar o template antes
// de assinar.", "Erro ao criar a chave do CSP.", "Assinatura Falhou."): the
// caller stops without writing or sending. Every line feed, carriage return
// and tab goes, wherever it stands; the document's declaration comes back
// exactly as the builder wrote it. No certificate: the key cannot be had.
// Throws FalhaAssinaturaNFSe when the library fails or no reference is given.
bool ExecutaAssinatura(const QString& documento, const std::optional<CertificadoDigital>& certificado, QString& resultado,
                       const QStringList& referencias);

} // namespace lavrix::nfse_transmission
