#pragma once
// Sending a lot of RPS to the city hall: the unit's lot and RPS numbers,
// the lot recorded (committed) before it leaves, the exchange through the
// engine, and what the city hall answered, or the failure, stored on the
// lot and its notes. The unit's transmission marker is set while a lot of
// it is on its way and cleared on every path.
#include "core/clock.h"
#include "invoices/nfse/documentosnfse.h"
#include "invoices/nfse/nfseengine.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::invoices {

// The unit's next lot number; a unit that does not exist is told
// ("Não foi possível calcular o número do lote na unidade de código : ")
// and aborts (ui::Abort).
QString ProximoLoteNFSe(db::Database& db, const QString& unidade);
// The unit's next RPS number; for units of 3106200 and 4314902 the year
// followed by the number left-padded with "0" to 11 characters. A unit
// that does not exist closes the wait window, is told and aborts.
QString ProximoRPSNFSe(db::Database& db, const QString& unidade, const core::Clock& relogio = core::systemClock());
// The RPS number as that municipality takes it in that year.
QString NumeroRPSNFSe(qint64 numero, const QString& municipio, int ano);

// The error text of a lot's sending answer ("Código    :", "Mensagem  :",
// "Correção  :" lines for each message with a code that is not an alert),
// with the still-processing and the draw-the-RPS-again marks of its codes.
struct ErrosEnvioLoteNFSe {
    QString texto;
    bool processando = false;
    bool limpaRps = false;
};
ErrosEnvioLoteNFSe LeErrosEnvioLoteNFSe(const QString& provedor, const QList<MensagemNFSe>& mensagens);

// The situation a lot answered without protocol keeps: 4 still processing,
// 3 with an error text, else 1.
int SituacaoFalhaLoteNFSe(const ErrosEnvioLoteNFSe& e);

// Whether the installation logs each lot's CNPJ when it is sent (Norvik, Tessar).
bool RegistraCnpjEnvioLoteNFSe(const QString& perfil);

// TransmiteLoteNFSe: the lot of the listed notes of the unit, its RPS
// already built (numbers, provider, taker). True only when the city hall
// answered with a protocol and the answer was recorded. Nothing happens
// (false) for an empty lot or list. The engine is configured for the unit
// by the caller.
bool TransmiteLoteNFSe(db::Database& db, NfseEngine& motor, LoteNFSe& lote, const QStringList& notas, const QString& unidade);

} // namespace lavrix::invoices
