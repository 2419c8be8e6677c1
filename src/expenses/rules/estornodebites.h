#pragma once
// The tab "Estorno" of the expense payment screen without a window: the
// invoice search with its questions, and the reversal of every expense
// payment made under that number in one transaction, refused when it would
// touch a closed financial month.
#include "expenses/data/estornodebites.h"

#include <optional>

namespace lavrix::expenses {

// Receivables/payables first, payments only when none; each found set is
// confirmed by the user. nullopt when nothing was found (after the
// information) or the user declined.
std::optional<AlvoEstornoDebites> ProcuraFaturaEstornoDebites(db::Database& db, const QString& numeroFatura);

struct PedidoEstornoDebites {
    QString numeroFatura;  // as typed: the audit rows and the history line
    QString numDocPag;     // the current grid row's, for the question
    AlvoEstornoDebites alvo;
    QList<int> debites;    // every expense of the reversal grid
    QString usuario;
    QDateTime agora;
};

enum class ResultadoEstornoDebites { Desistiu, MesFechado, Realizado, Falhou };

// Asks, audits, and runs the reversal in one transaction; tells the user
// the outcome ("Fim" or "Erro" audit rows).
ResultadoEstornoDebites EstornaPagamentoDebites(db::Database& db, const PedidoEstornoDebites& p);

// The history line of a reversed expense.
QString LinhaEstornoDebite(const QString& numeroFatura, const QDateTime& momento, const QString& login);

} // namespace lavrix::expenses
