#pragma once
// The NFS-e transmission state of a note, decided from the note and its
// current lot (the newest lot among its lot rows not marked with error).
#include <QString>

#include <optional>

namespace lavrix::invoices {

// The situation of a lot (codigo_situacao_lote).
enum class SituacaoLote {
    Enviado = 1,
    ProcessadoComSucesso = 2,
    ProcessadoComErro = 3,
    LoteNaoProcessado = 4,
};

// The environment a lot went to (ambiente).
enum class AmbienteNfse { Producao = 1, Homologacao = 2 };

enum class EstadoNfse { AEnviar, Aguardando, Emitida, Cancelada };

struct NotaNfse {
    int status = 0;
    int rpsStatus = -1;  // -1: none
    QString codVerificacao;
};

// The note's current lot: absent (no lot) or its situation (nullopt inside:
// the lot has no situation).
struct LoteAtual {
    std::optional<int> situacao;
};

EstadoNfse EstadoDaNota(const NotaNfse& nota, const std::optional<LoteAtual>& lote);

} // namespace lavrix::invoices
