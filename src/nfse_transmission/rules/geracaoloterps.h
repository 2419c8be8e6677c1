#pragma once
// "Gerar arquivo" of the batch screen up to the signed text: the checks of
// the chosen invoices, the batch number (used up even when a later step
// stops), the provider, one RPS per invoice with a new RPS number, the
// document, the certificate (PegaCertificado) and the signature (the RPS
// references first, "lote" last). Every stop shows its message (or none,
// where none is said) and answers nothing: nothing is written or sent.
// EnviaLoteRpsWS sends a signed batch to the web service.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lavrix::nfse_transmission {

struct PedidoLoteRps {
    QStringList notas;   // the chosen invoice numbers, in the list's order
    bool reenvio = false; // a batch sent again: invoices already in a batch are taken
    bool removeAcentos = true;
    bool comContato = false;
    QString cnpjFirma;   // the provider's CNPJ when a unit does not use its own
};

struct LoteRpsAssinado {
    qint64 numeroLote = 0;
    QStringList notas;
    QString xml; // signed, with the builder's declaration, without line breaks
};

std::optional<LoteRpsAssinado> GeraLoteRps(db::Database& db, const PedidoLoteRps& pedido);

// RecepcionarLoteRps at the homologation address of the settings, without
// a client certificate; the answer text in an information box, "Erro ao
// enviar o lote." on any failure. Always false: no invoice is linked.
bool EnviaLoteRpsWS(const QString& loteAssinado);

} // namespace lavrix::nfse_transmission
