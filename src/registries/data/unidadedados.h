#pragma once
// The statements of the business-unit registry's window: the search, the
// municipalities with an integrated NFS-e, the CNAE and municipal service
// lists, and the record sets of its service associations, holidays and cost
// sector links (their statement, update table and fields).
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QList>
#include <QString>
#include <QVariant>

class QObject;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

// The units matching the search's condition, in the order of a column
// ("Codigo", "Descricao" or "Razao").
QString ComandoPesquisaUnidades(const db::SqlCondition& condicao, const QString& ordem);

// The municipalities with an integrated NFS-e (codigo, nome) by name,
// read-only and still closed.
db::RecordSet* ConsultaMunicipiosNFSe(QObject* pai);

struct CodigoDescricao {
    QString codigo;
    QString descricao;
};
// Every CNAE by code.
QList<CodigoDescricao> CnaesCadastrados(db::Database& db);
// The municipal service list of a municipality (the whole list when the
// code is empty or not a number), in the table's order.
QList<CodigoDescricao> ServicosDoMunicipio(db::Database& db, const QString& municipio);

// The unit's launch type x NFS-e service x CNAE associations
// (Rirod_NFSe_Assoc_Servico, key codigo), with the launch type's, the
// municipal service's and the CNAE's descriptions; parameters :unidade and
// :municipio (the service list's municipality).
void ConfiguraAssociacoesUnidade(db::RecordSet* assoc);
// Opens them; nothing for an empty unit, a municipality that is no number
// finds no service description.
void AbreAssociacoesUnidade(db::RecordSet* assoc, const QString& unidade, const QString& municipio);

// The unit's own holidays (rirod_FeriadosUnidade, key Codigo), the latest
// first; parameter :unidade (the unit's code).
void ConfiguraFeriadosUnidade(db::RecordSet* feriados);
void AbreFeriadosUnidade(db::RecordSet* feriados, const QVariant& unidade);

// The unit's cost sector links (Id_Unidade_Setor_Assoc, CodSetor,
// Descricao) by sector code, read-only; parameter :unidade (PU_ID).
void ConfiguraSetoresUnidade(db::RecordSet* setores);
void AbreSetoresUnidade(db::RecordSet* setores, const QVariant& puId);
// Whether a cost sector link still exists.
bool VinculoSetorUnidadeExiste(db::Database& db, const QVariant& id);

} // namespace lavrix::registries
