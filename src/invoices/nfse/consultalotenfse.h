#pragma once
// The lot consultations: one lot by its protocol (a lot whose protocol text
// is empty note by note), and every pending lot of the units concerned. The
// answer is read apart from the exchange; its writes follow in one
// transaction, never while a question waits.
#include "invoices/nfse/documentosnfse.h"
#include "invoices/nfse/nfseengine.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::invoices {

struct MensagensLoteNFSe {
    bool processando = false;  // the city hall is still processing the lot
    QString alertas;
    QString erros;
};

// The messages of a lot's answer by provider; porRps: the form of a lot
// consulted note by note.
MensagensLoteNFSe LeMensagensLoteNFSe(const QString& provedor, const QList<MensagemNFSe>& mensagens, bool porRps);

// The error text a lot keeps: Prodam's time-out gets "Falha na prefeitura de São Paulo. ".
QString TextoErroLoteNFSe(const QString& provedor, const QString& erros);

// ConsultaLoteNFSe: true once a returned NFS-e was stored. An unknown unit
// tells the user and aborts (ui::Abort).
bool ConsultaLoteNFSe(db::Database& db, NfseEngine& motor, const QString& numeroLote, const QString& unidade, bool silencioso,
                      bool qualquerSituacao);

// ConsultaLotesPendentesNFSe: the listed lot rows (codigo), or every pending
// lot when none is listed. With more than one unit the certificate question
// comes before each unit; No aborts (ui::Abort).
bool ConsultaLotesPendentesNFSe(db::Database& db, NfseEngine& motor, const QList<qint64>& codigos);

} // namespace lavrix::invoices
