#pragma once
// The tag catalogue (Rirod_ged_MetaCod: a group and its tags) and the detail
// lists of a document: its versions, its tags and its owner data.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::documents {

struct CodigoMetaGed {
    int id = 0;          // MDC_ID
    QString categoria;   // MDC_Categoria: the group
    QString descricao;   // MDC_Descricao: the tag
};

// The groups, ordered by name.
QStringList GruposMetaGed(db::Database& db);
// The tags of a group, ordered by description.
QList<CodigoMetaGed> CodigosMetaGed(db::Database& db, const QString& categoria);
// Inserts (id 0) or updates the tag; returns its id. A repeated tag of a
// group is refused by the database (unique group and tag).
int GravaCodigoMetaGed(db::Database& db, const CodigoMetaGed& codigo);
// Deletes the tag and every document's use of it.
void ApagaCodigoMetaGed(db::Database& db, int id);

struct VersaoGed {
    int versao = 0;
    QDateTime data;
    QString link, nick, usuario;
};
// A document's stored versions, highest first.
QList<VersaoGed> VersoesGed(db::Database& db, int idDoc);
// The highest stored version of a document, or nullopt.
std::optional<VersaoGed> UltimaVersaoGed(db::Database& db, int idDoc);
// One stored version, or nullopt.
std::optional<VersaoGed> VersaoGedDe(db::Database& db, int idDoc, int versao);

struct MetaDocumentoGed {
    int id = 0;        // MD_ID
    int idMeta = 0;    // MD_IDMETA
    QString categoria, descricao;
};
// A document's tags, by group and tag.
QList<MetaDocumentoGed> MetasDocumentoGed(db::Database& db, int idDoc);

struct DadosDonoDocumentoGed {
    QString descricao, cliente, clienteNome, par1, setor, processo, conta, tipo, tabela, unidade, pasta;
};
// The document's owner data (its rows of VW_Rirod_Meta_dados).
QList<DadosDonoDocumentoGed> DadosDonoDocumento(db::Database& db, int idDoc);

} // namespace lavrix::documents
