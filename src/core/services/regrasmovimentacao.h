#pragma once
// The rules that fire when a movement is added to a folder (the contract
// workflow rules), as their subsystem installs them. The case-folder
// subsystem's movement writer calls them inside the insert's transaction;
// while none is installed a new movement fires nothing.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::core {

// Where a movement came from.
enum class OrigemMovimentacao { Tela, CopiaPasta, Importacao, Automatica };

class RegrasMovimentacao {
public:
    virtual ~RegrasMovimentacao() = default;
    // Runs inside the caller's transaction after the row of that Ident was
    // inserted. Throwing refuses the insert (the caller's transaction is
    // undone and the error told).
    virtual void MovimentacaoInserida(db::Database& db, int ident, const QString& usuario, OrigemMovimentacao origem) = 0;
};

} // namespace lavrix::core
