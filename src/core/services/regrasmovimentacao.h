#pragma once
// The rules that fire on every new movement of a folder (the contract
// workflows), as the catalogues subsystem installs them for the one
// movement writer of the case folders. They run inside the writer's
// transaction, so whatever they write stands or falls with the movement.
#include "platform/db/database.h"

#include <QString>
#include <stdexcept>

namespace lavrix::core {

// Where a new movement comes from.
enum class OrigemMovimentacao {
    Tela,          // typed on a screen (or any program caller)
    CopiaPasta,    // carried over by a folder copy
    Monitoramento, // the court-monitoring import
    Automatica,    // written by the program itself (closing a folder, say)
};

struct MovimentacaoInserida {
    int ident = 0;      // Rirod_ProcMov.Ident just inserted
    QString usuario;    // the program user who recorded it
    OrigemMovimentacao origem = OrigemMovimentacao::Tela;
};

// A rule refused the movement; the message is for the user.
class MovimentacaoRecusada : public std::runtime_error {
public:
    explicit MovimentacaoRecusada(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

class RegrasMovimentacao {
public:
    virtual ~RegrasMovimentacao() = default;
    // Applies the rules to the inserted movement. Answers false when the
    // movement must be dropped without a word (a monitoring import that a
    // rule refuses); throws MovimentacaoRecusada when the user must be told.
    virtual bool AplicaRegras(db::Database& db, const MovimentacaoInserida& mov) = 0;
};

} // namespace lavrix::core
