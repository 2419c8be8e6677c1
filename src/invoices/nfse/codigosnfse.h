#pragma once
// What the city halls' answer codes mean to the sending, consulting and
// cancelling code, per provider, and the provider's own constants of those
// operations: the lot size the provider takes, the cancellation code it is
// sent. The codes are compared as answered (text).
#include "invoices/nfse/documentosnfse.h"

#include <QString>

namespace lavrix::invoices {

// Where the code was answered: the lot's sending, a consultation of a lot
// with protocol, or the RPS-by-RPS consultation of a lot without one.
enum class EtapaNFSe { EnvioLote, ConsultaLote, ConsultaLoteSemProtocolo };

// The lot is still being processed by the city hall: "180" and "E180"
// (Recife, BHISS), "999" (ISSDigital; also "178" RPS by RPS), "203"
// (IssDSF, when sending and consulting a lot).
bool CodigoEmProcessamentoNFSe(const QString& provedor, const QString& codigo, EtapaNFSe etapa);
// The city hall does not know the RPS: "L31", "E89", "31", "89" (BHISS),
// "E89" (Recife), "1106" (Prodam).
bool CodigoRpsDesconhecidoNFSe(const QString& provedor, const QString& codigo);
// A refused lot whose RPS numbers must be drawn again: "372", "215" (Prodam).
bool CodigoLimpaRpsNFSe(const QString& provedor, const QString& codigo);
// The cancellation succeeded: for Prodam its success flag is "true"; for
// Recife and BHISS an answer "E79" or "79" (already cancelled) also counts;
// otherwise an answer without errors.
bool CancelamentoAceitoNFSe(const QString& provedor, const RespostaNFSe& resposta);
// "1" for ISSDigital, "2" for every other provider.
QString CodigoCancelamentoNFSe(const QString& provedor);
// How many RPS one lot of the provider takes: 3 (ISSDigital), 1 (Abaco),
// 2 (IssDSF, or 1 when the size asked is 1), else the size asked.
int TamanhoLoteNFSe(const QString& provedor, int tamanhoPedido);

} // namespace lavrix::invoices
