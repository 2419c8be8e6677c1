#include "invoices/rules/estadonfse.h"

namespace lavrix::invoices {

EstadoNfse EstadoDaNota(const NotaNfse& nota, const std::optional<LoteAtual>& lote)
{
    if (nota.status == 3 && nota.rpsStatus == 2) return EstadoNfse::Cancelada;
    // A verification code means issued, whatever the lot says.
    if (!nota.codVerificacao.trimmed().isEmpty()) return EstadoNfse::Emitida;
    if (!lote || !lote->situacao) return EstadoNfse::AEnviar;
    switch (static_cast<SituacaoLote>(*lote->situacao)) {
    case SituacaoLote::Enviado:
    case SituacaoLote::LoteNaoProcessado:
    case SituacaoLote::ProcessadoComSucesso:  // the code is still to come
        return EstadoNfse::Aguardando;
    case SituacaoLote::ProcessadoComErro:
        break;
    }
    return EstadoNfse::AEnviar;
}

} // namespace lavrix::invoices
