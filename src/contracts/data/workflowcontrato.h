#pragma once
// What a contract's workflow rules read when a movement is recorded: the
// rules a movement code triggers, one rule with its dependencies, the
// folder's movements, the lawyers of a group and the deadline copies.
#include "platform/db/database.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace lavrix::contracts {

struct RegraWorkflowContrato {
    int ident = 0;
    QString contrato;
    QString disparo;            // movimentacao_disparo
    QString descricaoDisparo;   // its description (Rirod_CodMov)
    QString resultante;         // movimentacao_resultante
    QString advogado;
    QString grupoAdv;
    int prazo = 0;
    int prazoTipo = 0;
    int tratamento = 0;         // tratamento_dependencia
    QString observacao;
    QStringList dependencias;   // movement codes that must exist in the folder
};

namespace dados {

// The contract's rules triggered by the movement code, in key order.
QList<int> regrasDisparadas(db::Database& db, const QString& contrato, const QString& codMov);
std::optional<RegraWorkflowContrato> regraWorkflow(db::Database& db, int ident);
// The folder has a movement of that code.
bool pastaTemMovimentacao(db::Database& db, const QString& pasta, const QString& codMov);
// The active lawyers of a lawyer group, by code.
QStringList advogadosAtivosGrupo(db::Database& db, const QString& grupo);
void insereCopiaPrazo(db::Database& db, int identAgenda, const QString& advogado);

} // namespace dados
} // namespace lavrix::contracts
