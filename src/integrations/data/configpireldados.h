#pragma once
// The statements of the Pirel configuration: the one defaults row with the
// names shown beside its codes, the lists of its drop-downs, and the three
// code mappings, each replaced whole in one transaction.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <optional>

namespace lavrix::integrations {

// The defaults row of Rirod_ImportPirelConfig (arquivo_local and diretorio
// are not kept: a save leaves them null).
struct ConfigPirel {
    QString cliente, setor, contaIdent, tipoProjeto, faseProjeto, rito, contrato, esfera, unidade, statusCliente,
        codMov, responsavel, codLitisConsumidor, codLitisRevenda, statusWorkflow, usuarioWs, codigoCompanhia,
        updateReceived;
    // The stored, scrambled web-service password (empty: none).
    QString senhaWs;
    // Shown beside the codes.
    QString nomeCliente, descricaoSetor, descricaoUnidade;
};

std::optional<ConfigPirel> LeConfigPirel(db::Database& db);
// Replaces the row (delete and insert in one transaction); an empty
// senhaWs is stored as null. Database errors reach the caller.
void GravaConfigPirelLinha(db::Database& db, const ConfigPirel& c);

QString nomeClientePirel(db::Database& db, const QString& codigo);
QString descricaoSetorPirel(db::Database& db, const QString& codigo);
QString descricaoCodMovPirel(db::Database& db, const QString& codigo);
// PW_Descricao of a workflow status; empty when none.
QString descricaoStatusWorkflowPirel(db::Database& db, int status);

// A drop-down's entry: the value stored and the text shown.
struct OpcaoPirel {
    QString valor;
    QString texto;
};
struct ListasPirel {
    QList<OpcaoPirel> tipos, fases, ritos, esferas, statusCliente, advogados, plantas;
};
ListasPirel LeListasPirel(db::Database& db);

struct MovimentoPirel {
    QString codPirel, descricao, codMov, descricaoMov, mediacaoErro;
};
struct AdicionalPirel {
    QString codPirel;
    bool enviaHistorico = false;
    bool enviaGed = false;
};
struct WorkflowPirel {
    QString codigoPirel; // as stored (two digits)
    QString descricao;
    int status = 0;
    QString descricaoStatus; // empty when the status no longer exists
    QString subStatus;
};

QList<MovimentoPirel> LeMovimentosPirel(db::Database& db);
QList<AdicionalPirel> LeAdicionaisPirel(db::Database& db);
// Every mapping row, also those whose status no longer exists.
QList<WorkflowPirel> LeWorkflowsPirel(db::Database& db);

// Each replaces its table whole in one transaction: a refused row keeps the
// previous rows. Database errors reach the caller.
void GravaMovimentosPirel(db::Database& db, const QList<MovimentoPirel>& linhas);
void GravaAdicionaisPirel(db::Database& db, const QList<AdicionalPirel>& linhas);
void GravaWorkflowsPirel(db::Database& db, const QList<WorkflowPirel>& linhas);

} // namespace lavrix::integrations

namespace lavrix::integrations {
// Posts the row on the screen as it stands: updates the row in place
// (arquivo_local, diretorio and the kept columns untouched), or inserts it
// when the table is empty.
void PostaConfigPirelLinha(db::Database& db, const ConfigPirel& c);
} // namespace lavrix::integrations
