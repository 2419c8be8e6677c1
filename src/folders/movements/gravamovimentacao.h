#pragma once
// The one writer of folder movements (Rirod_ProcMov): every screen, copy and
// automatic step that adds a movement goes through it, so the rules that
// fire on a new movement (core::RegrasMovimentacao) run for each, inside the
// insert's transaction.
#include "core/services/regrasmovimentacao.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace lavrix::folders {

struct NovaMovimentacao {
    QString pasta; // Codigo_Comp
    QString advogado;
    QString codMov;
    QDateTime data;
    QString descricao;
    QString documento;
};

// Inserts the movement (with the folder's id_pasta) and fires the rules, in
// one transaction (a savepoint inside the caller's); answers its Ident.
int InsereMovimentacao(db::Database& db, const NovaMovimentacao& mov,
                       core::OrigemMovimentacao origem = core::OrigemMovimentacao::Tela);

// For a movement row a record set has just inserted (inside its writer's
// transaction): fires the rules as InsereMovimentacao does.
void MovimentacaoInserida(db::Database& db, int ident, core::OrigemMovimentacao origem = core::OrigemMovimentacao::Tela);

} // namespace lavrix::folders
