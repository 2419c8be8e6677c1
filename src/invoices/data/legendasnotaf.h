#pragma once
// The captions of the service invoice's codes, one table each. A code
// without a caption reads as empty text.
#include <QString>

namespace lavrix::invoices {

// The provider layouts whose code sets differ.
enum class LayoutNfse { Geral, NovaLima, SaoPaulo, Issdsf };

// Status: 0 awaiting printing, 1 printed, 2 and 3 cancelled, 4 replaced.
// The installations that issue NFS-e read the longer pair for 0 and 1.
QString LegendaStatus(int status, const QString& perfil);
// The RPS status (0, 1, 2 and 4 have captions).
QString LegendaRpsStatus(int rpsStatus);
// Emission city (1-5 and 99, imported) and its IBGE code (empty for 99).
QString LegendaCidadeNfse(int cidade);
QString IbgeCidadeNfse(int cidade);
QString LegendaRpsTipo(int tipo);
QString LegendaNaturezaOperacao(int codigo, LayoutNfse layout);
// Special taxation regime: the general layout, or ISSDSF's.
QString LegendaRegimeTributacao(int codigo, LayoutNfse layout);
// Simples option: São Paulo's set, or the general one for every other layout.
QString LegendaOptanteSimples(int codigo, LayoutNfse layout);
QString LegendaStatusGateway(int status);
// The environment shows only once the invoice went to the gateway (status 1 or more).
QString LegendaAmbienteGateway(int ambiente, int statusGateway);
QString LegendaSimNao(bool valor);

} // namespace lavrix::invoices
