#pragma once
// The statements of a template's structure beyond its standard: each user's
// personalised rows of a template (inserted, removed, moved within their
// section) and the copies of another template's sections and items. Every
// write of more than one row runs in one transaction; new ids come from the
// insert.
#include "documents/record/pecas.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::documents {

// Personalised rows (Rirod_Pecas_Personalizacao) of a user and template.
bool PersonalizadaTemItem(db::Database& db, const QString& usuario, int idPeca, int idSecao, int idItem);
// Inserts the row and returns its PU_ID.
int InserePersonalizada(db::Database& db, const QString& usuario, int idPeca, int idSecao, int idItem, int ordem);
// Deletes one of the user's own rows.
void ApagaPersonalizada(db::Database& db, const QString& usuario, int idPersonalizada);
// Deletes every row of the user and template, all or none.
void ApagaTodasPersonalizadas(db::Database& db, const QString& usuario, int idPeca);
// "Subir" (passo -1) and "Descer" (+1) within the row's section: the
// neighbour and the row swap positions, then 1..n again. Nothing moves at
// the ends.
void MovePersonalizada(db::Database& db, const QString& usuario, int idPeca, int idPersonalizada, int passo);

// A section of a template.
struct SecaoPeca {
    int id = 0;         // PE_id
    QString titulo;     // PE_Descricao
    int ordem = 0;      // PE_Ordem
};

// The templates a structure may be copied from: every template but the
// target; when restrita only those of `unidade` (none without a unit); by
// description.
QList<TipoPeca> PecasOrigemClone(db::Database& db, int idAlvo, bool restrita, const QString& unidade);
// The sections of a template by PE_Ordem.
QList<SecaoPeca> SecoesDaPeca(db::Database& db, int idPeca);
// The item ids of a section by PP_Ordem.
QList<int> ItensDaSecao(db::Database& db, int idSecao);
// The section of the template whose title equals `titulo` exactly, 0 when none.
int SecaoPorTitulo(db::Database& db, int idPeca, const QString& titulo);
// Copies the item into the section at that order: its title, standard mark,
// sector and object, a link to its first document (shared, not copied) and
// each of its further objects once. Returns the new item's id, 0 when the
// source no longer exists.
int ClonaItemPeca(db::Database& db, int idOrigem, int idSecaoAlvo, int ordem);

} // namespace lavrix::documents
