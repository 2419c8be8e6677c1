#pragma once
// The time-sheet project timer's rules: times cut to the minute, the
// minutes of an entry, the checks before an entry is stored and the
// confirmation that moves the finished entries into time sheets.
#include "timesheets/projects/projetosft.h"
#include "timesheets/rules/valorficha.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::timesheets {

// The same date, hour and minute; seconds and milliseconds dropped.
QDateTime CortaMinuto(const QDateTime& t);
// Whole minutes from start to end, both cut to the minute (days count);
// nothing while the entry runs or when the end is not after the start.
std::optional<int> MinutosEntradaProjeto(const QDateTime& inicio, const QDateTime& fim);

// Before an entry is stored: the refusal message, or nothing.
// `exigeSolicitante`: the client is flagged SolicitanteFT.
std::optional<QString> VerificaEntradaProjeto(const EntradaProjetoFT& e, bool exigeSolicitante);

// The closed-period check of a confirmed entry's date: true when it passes
// (the check services tell the user of a refusal). Under the installations
// whose timer keeps its own rule the closed month and block date are
// checked unless the user has the timer's access; elsewhere the time
// sheet's checks with their access exemptions.
bool PeriodoLiberadoProjeto(const AmbienteGravacaoFicha& amb, bool acessoTimer, const QDate& data);

struct PedidoConfirmacaoProjeto {
    QString usuario;  // the project's owner
    QString projeto;
    QString advogado; // the logged user's lawyer code
    int tempoMinimo = 0; // TempoMinFT
    std::function<bool(const QDate&)> periodoLiberado;
};

enum class FimConfirmacaoProjeto {
    SemEntradas,   // nothing to do
    Completa,      // every entry moved: ask whether to remove the project
    Incompleta,    // entries left (running, no time, or a failed write)
    TempoMinimo,   // stopped at an entry under the minimum
    PeriodoFechado // stopped at an entry in a closed period (already told)
};

struct ResultadoConfirmacaoProjeto {
    FimConfirmacaoProjeto fim = FimConfirmacaoProjeto::SemEntradas;
    QList<int> fichas;  // numbers of the time sheets written
    QString mensagem;   // the text to show (the question when Completa)
};

// Walks the entries newest first: each finished one becomes a time sheet
// and leaves the project in one transaction with its audit row; a failed
// write keeps its entry and goes on. The "Confirmar" and "Confirmar_ok"
// audit rows are written around the walk.
ResultadoConfirmacaoProjeto ConfirmaProjetoFT(db::Database& db, const PedidoConfirmacaoProjeto& pedido);

// The texts of the timer's questions.
QString PerguntaConfirmacaoProjeto();
QString PerguntaEncerramentoProjeto();

} // namespace lavrix::timesheets
