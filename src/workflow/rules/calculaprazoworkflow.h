#pragma once
// The deadline a folder takes when a workflow action is applied: the kind of
// count the action names (clock or business hours, working days, mixed
// days), its allowance and how an open deadline of a reference movement code
// bears on it.
#include "core/routines/calendario.h"

#include <QDateTime>
#include <optional>

namespace lavrix::workflow {

struct RegraPrazoWorkflow {
    bool horas = false;            // PW_PRAZO_HORA_UTIL
    bool diasUteis = false;        // PW_prazo_dia_util
    bool diasMistos = false;       // PW_Prazo_Dia_Misto
    int dias = 0;                  // PW_Prazo (N)
    int quantidadeHoras = 0;       // PW_AvisoHorasCad (H)
    std::optional<int> tipoHora;   // PW_TipoHoraCad: 0 clock hours, 1 business hours
    int tratamentoReferencia = 0;  // 0 ignore, 1 after the reference, 2 before it
};

struct PrazoWorkflow {
    enum class Efeito { Define, Limpa, Mantem };
    Efeito efeito = Efeito::Limpa;
    QDateTime data;
};

// agora: the moment of the application; referencia: the date of the open
// reference deadline, when there is one; mesmoStatus: whether the folder is
// already in the status numbered as the action.
PrazoWorkflow CalculaPrazoWorkflow(const core::Calendario& calendario, const RegraPrazoWorkflow& regra,
                                   const QDateTime& agora, const std::optional<QDateTime>& referencia,
                                   bool mesmoStatus);

} // namespace lavrix::workflow
