#pragma once
// The time sheet a quick folder entry files with its movement, as the
// time-sheet subsystem installs it (callers: requireService). Two phases so
// that everything that may ask the user runs before the caller's
// transaction opens, and the entry is stored inside it with the movement.
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <memory>

namespace lavrix::core {

struct FichaLancamentoRapido {
    QString pasta;
    QString cliente;
    QString conta;             // identifier account
    QString obs;
    QDate data;
    bool comMovimentacao = true; // false: the entry is not linked to the movement
    QString setor;
    QString advogado;
    QString tempoSimplificado;   // worked time "hh:mm"
    QString tempo;               // billable time "hh:mm"
    QString tipo;                // service type; empty: the movement code's
    QString solicitante;
    QString unidade;
    bool naoCobrar = false;
};

class FichaPreparada {
public:
    virtual ~FichaPreparada() = default;
    // Stores the entry for the movement inside the caller's transaction and
    // answers its number; a refusal throws std::runtime_error with its text.
    virtual int grava(db::Database& db, int movimentacao) = 0;
};

class LancamentoFichaTempo {
public:
    virtual ~LancamentoFichaTempo() = default;
    // With no transaction open: the entry filled as the time-sheet screen
    // fills a folder's, the client field's checks, the client's restriction
    // pop-up and the save's questions and refusals. Null after a refusal;
    // `recusa` then holds its text (empty when the user was already told).
    virtual std::unique_ptr<FichaPreparada> prepara(db::Database& db, const FichaLancamentoRapido& entrada, QString& recusa) = 0;
};

} // namespace lavrix::core
