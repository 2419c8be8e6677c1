#pragma once
// Repeated entries: the run of entries the deadline calculator asks for,
// each one step (days, working days, months, years or mixed days) after the
// previous one.
#include "agenda/rules/gravacaoprazo.h"
#include "core/routines/datas.h"

#include <QDateTime>
#include <functional>

namespace lavrix::agenda {

// The calculator's " Somar " choice.
enum TipoSomaSerie { DiasCorridos = 0, DiasUteis = 1, Meses = 2, Anos = 3, DiasMistos = 4 };

// The date one step of n after u.
QDateTime ProximaDataSerie(int tipoSoma, const QDateTime& u, int n, const core::Feriados& feriados);

// The series asked of the calculator.
struct PedidoSerie {
    int quantidade = 0;
    int passo = 0;
    int tipoSoma = DiasCorridos;
};

struct ResultadoSerie {
    QList<int> idents;    // the entries saved, in order
    bool completa = false;
    std::optional<FalhaGravacao> falha; // the check that stopped the run
};

// Saves the entry r (new or changed) as the first of the run, moved one
// step after its own deadline, and the entries that follow it, each through
// the checks and the save of every entry. A refused save stops the run;
// the entries saved before stay. The repeat marker of opcoes.serie is off
// afterwards either way, so that a later save does not make the run again.
// verifica may replace the checks (the screen adds its own questions).
ResultadoSerie DuplicaAgendamento(db::Database& db, const RegistroPrazo& r, const UsuarioPrazo& usuario,
                                  OpcoesGravacao& opcoes, const PedidoSerie& pedido, const core::Feriados& feriados,
                                  const std::function<QString(const QDateTime&)>& agoraChave = {});

} // namespace lavrix::agenda
