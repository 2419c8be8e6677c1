#pragma once
// The contract workflows that fire on every new movement: the rules of the
// movement's code that cover the folder (its contract's, or its client's
// master contract's, and the general ones) give deadlines with copies, a
// change of the folder's lawyers, phase and statuses, and share work among a
// security group's lawyers through the deadline roulette. Installed for the
// case folders' movement writer, inside whose transaction it runs.
#include "core/clock.h"
#include "core/routines/calendario.h"
#include "core/services/regrasmovimentacao.h"

#include <QDateTime>

namespace lavrix::catalogues {

// The units of a rule's prazo (prazo_tipo).
enum class TipoPrazo { DiasUteis = 1, DiasCorridos = 2, Meses = 3, Anos = 4, DiasMistos = 5 };

// prazo units of tipo counted from inicio, forward or (anterior) backward.
// A month counts 30 days and a year 365, as the rules were always read.
QDateTime SomaPrazo(const core::Calendario& cal, const QDateTime& inicio, int prazo, int tipo, bool anterior = false);

class Trigger_Geral_Rirod_ProcMov : public core::RegrasMovimentacao {
public:
    explicit Trigger_Geral_Rirod_ProcMov(const core::Clock& relogio = core::systemClock());
    bool AplicaRegras(db::Database& db, const core::MovimentacaoInserida& mov) override;

private:
    const core::Clock* m_relogio;
};

} // namespace lavrix::catalogues
