#pragma once
// The document models a new document may start from (Rirod_Ged_modelos):
// those of the owner kind or of every kind, a file of the disk or a stored
// document, each with the path its copy is taken from.
#include "documents/rules/pesquisaged.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::documents {

inline const QString kTipoModeloGed = QStringLiteral("GED");

struct ModeloGed {
    int id = 0;              // GM_id
    QString descricao;       // GM_Descricao
    QString setor;           // GM_setor
    QString area;            // GM_Area_ged (empty: every owner kind)
    QString tipo;            // GM_Tipo: "GED" or a file kind
    QString caminho;         // the file the copy is taken from
    // A stored model's document ("GED" kind only).
    int idDoc = 0;
    int versao = 0;
    QString nome;

    bool doArmazem() const { return tipo == kTipoModeloGed; }
    // GM_id + " | " + GM_Descricao + " | " + the path's file name.
    QString texto() const;
};

// The models offered for the owner kind: GM_Area_ged equal to it or empty,
// file models by their path and stored ones joined to their document (a
// checked-out one read from raizArmazem + "/" + its owner kind + "/" + its
// store name, else its Link), ordered by GM_Descricao.
QList<ModeloGed> ModelosGed(db::Database& db, const QString& area, const QString& raizArmazem);

// The newest document of the owner with that Descricao (a document the
// generator just made); 0 when none.
int UltimoDocumentoNomeadoGed(db::Database& db, const DonoGed& dono, const QString& descricao);

} // namespace lavrix::documents
