#include "workflow/rules/calculaprazoworkflow.h"

namespace lavrix::workflow {

namespace {

PrazoWorkflow define(const QDateTime& d) { return {PrazoWorkflow::Efeito::Define, d}; }

// Working or mixed days: forwards, backwards and the one-day fallback.
PrazoWorkflow contaDias(const core::Calendario& cal, const RegraPrazoWorkflow& r, const QDateTime& agora,
                        const std::optional<QDateTime>& ref, bool mistos)
{
    const auto frente = [&](const QDateTime& de, int n) {
        return mistos ? cal.SomaDiasMistos(de, n) : cal.SomaDiasUteis(de, n);
    };
    const auto tras = [&](const QDateTime& de, int n) {
        return mistos ? cal.SomaDiasMistosAnteriores(de, n) : cal.SomaDiasUteisAnteriores(de, n);
    };
    if (!ref) return define(frente(agora, r.dias));
    switch (r.tratamentoReferencia) {
    case 1:
        return define(frente(*ref, r.dias));
    case 2: {
        const QDateTime antes = tras(*ref, r.dias);
        return define(antes.date() < agora.date() ? frente(agora, 1) : antes);
    }
    default:
        return define(*ref);
    }
}

} // namespace

PrazoWorkflow CalculaPrazoWorkflow(const core::Calendario& cal, const RegraPrazoWorkflow& r, const QDateTime& agora,
                                   const std::optional<QDateTime>& ref, bool mesmoStatus)
{
    if (r.horas) {
        if (!r.tipoHora) return {PrazoWorkflow::Efeito::Mantem, {}};
        const int h = r.quantidadeHoras;
        if (*r.tipoHora == 1) {
            const core::TipoDias tipo = r.diasUteis    ? core::TipoDias::Uteis
                                        : r.diasMistos ? core::TipoDias::Mistos
                                                       : core::TipoDias::Nenhum;
            const int dias = tipo == core::TipoDias::Nenhum ? 0 : r.dias;
            if (!ref) return define(cal.SomaHorasUteis(agora, h, tipo, dias));
            if (r.tratamentoReferencia == 0) return define(*ref);
            return define(cal.SomaHorasUteis(*ref, h, tipo, dias));
        }
        if (!ref) return define(agora.addSecs(qint64(h) * 3600));
        switch (r.tratamentoReferencia) {
        case 1:
            return define(ref->addSecs(qint64(h) * 3600));
        case 2: {
            const QDateTime antes = ref->addSecs(-qint64(h) * 3600);
            return define(antes.date() < agora.date() ? agora.addDays(1) : antes);
        }
        default:
            return define(*ref);
        }
    }
    if (r.diasUteis || r.diasMistos) {
        if (r.dias <= 0) return {mesmoStatus ? PrazoWorkflow::Efeito::Mantem : PrazoWorkflow::Efeito::Limpa, {}};
        return contaDias(cal, r, agora, ref, !r.diasUteis);
    }
    return {PrazoWorkflow::Efeito::Limpa, {}};
}

} // namespace lavrix::workflow
