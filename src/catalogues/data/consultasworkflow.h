#pragma once
// The contract-workflow screen's statements: the rule lists of a contract or
// of a movement code, the dependencies of a rule, the lists of people and
// groups offered, a security group's roulette facts and the decisions a
// movement code admits.
#include "platform/db/database.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::catalogues {

// The rules of a contract (param :contrato) or the general rules of a
// movement code (param :CodMov).
enum class OrigemWorkflow { Contrato, Movimentacao };
void SelecionaWorkflows(db::RecordSet& q, OrigemWorkflow origem);

// The dependencies of a rule (param :workflow).
db::RecordSet* NovasDependenciasWorkflow(const db::Database& base, QObject* dono);
// Read-only lists, owned by `dono`.
db::RecordSet* NovaListaGruposUsuarioWorkflow(const db::Database& base, QObject* dono);
db::RecordSet* NovaListaGruposRoleta(const db::Database& base, QObject* dono);
db::RecordSet* NovaListaAdvogadosAtivos(const db::Database& base, QObject* dono);
db::RecordSet* NovaListaAdvogadosSocios(const db::Database& base, QObject* dono);
db::RecordSet* NovaListaCorrespondentes(const db::Database& base, QObject* dono);
db::RecordSet* NovaListaContasCliente(const db::Database& base, QObject* dono); // param :pCliente
// The correspondents offered on a contract: those shown in folders and,
// where the settings ask it, only the firm's (by group "05" or by flag).
void FiltraCorrespondentesContrato(db::RecordSet& correspondentes, bool porGrupo05);

struct SituacaoGrupoSeg {
    bool participaRoleta = false;
    bool inativo = false;
};
// A missing group reads as neither.
SituacaoGrupoSeg LeGrupoSeguranca(db::Database& base, const QVariant& id);
// The descriptions of two security groups (0 for none).
std::optional<std::pair<QString, QString>> DescricoesGruposSeguranca(db::Database& base, int antigo, int atual);
// The decisions linked to a movement code.
QStringList DecisoesDaMovimentacao(db::Database& base, const QString& movimentacao);

} // namespace lavrix::catalogues
