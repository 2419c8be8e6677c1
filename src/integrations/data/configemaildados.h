#pragma once
// The statements of the mail screen beside the mail helpers: the user and
// unit lists of its combo boxes, the configuration grid and the deletion of
// a configuration.
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::integrations {

struct ItemLista {
    QString codigo;
    QString nome;
};
// Rirod_Sistema by name.
QList<ItemLista> usuariosEmail(db::Database& db);
// Rirod_Unidade by description.
QList<ItemLista> unidadesEmail(db::Database& db);

// One row of the configuration grid.
struct LinhaConfigEmail {
    int codigo = 0;
    QString usuario; // "Todos" for the all-users rows
    QString email;
    QString emitente;
    QString unidade; // the unit's description
};
QList<LinhaConfigEmail> configuracoesEmail(db::Database& db);

void excluiConfigEmail(db::Database& db, int codigo);

} // namespace lavrix::integrations
