#pragma once
// The one writer of new folder movements (Rirod_ProcMov). Every screen,
// copy and import that adds a movement goes through it, so the rules that
// fire on a new movement (the contract workflows) see every one of them.
#include "core/services/regrasmovimentacao.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace lavrix::folders {

// Inserts the movement whose columns (names of Rirod_ProcMov: Codigo_Comp,
// id_pasta, Data, Data_Mov, Advogado, CodMov, Descisao, Descricao, …) the
// map holds, then applies the installed movement rules, all in one
// transaction. Answers the new Ident, or 0 when the rules dropped the
// movement silently (nothing stored). A rule's refusal reaches the caller as
// core::MovimentacaoRecusada with nothing stored; an unknown column or a
// missing Codigo_Comp is refused with std::invalid_argument. usuario empty:
// the logged user.
int InsereMovimentacao(db::Database& db, const QVariantMap& colunas,
                       core::OrigemMovimentacao origem = core::OrigemMovimentacao::Tela, const QString& usuario = {});

// The common columns of a movement a screen or step writes.
struct NovaMovimentacao {
    QString pasta; // Codigo_Comp
    QString advogado;
    QString codMov;
    QDateTime data;
    QString descricao;
    QString documento;
};

// The same insert for the common columns, with the folder's id_pasta.
int InsereMovimentacao(db::Database& db, const NovaMovimentacao& mov,
                       core::OrigemMovimentacao origem = core::OrigemMovimentacao::Tela);

// For a movement row a record set has just inserted (inside its writer's
// transaction): applies the rules as InsereMovimentacao does. A silent drop
// of the rules refuses the row here too, since a screen's row cannot vanish.
void AplicaRegrasMovimentacao(db::Database& db, int ident,
                              core::OrigemMovimentacao origem = core::OrigemMovimentacao::Tela);

} // namespace lavrix::folders
