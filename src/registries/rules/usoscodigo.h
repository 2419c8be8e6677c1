#pragma once
// Where a registry's code is in use: the columns Rirod_LinksRel lists for
// it. A registry refuses to delete a code while any of them holds it.
#include "platform/db/database.h"

#include <QStringList>

namespace lavrix::registries {

// The tables (as Rirod_LinksRel names them, each once) whose listed column
// holds the code, leaving out the tables in ignorar (a registry's own
// detail lists, deleted with it). Tables or columns not created yet hold
// nothing.
QStringList TabelasQueUsamCodigo(db::Database& db, const QString& tabela, const QString& campo,
                                 const QString& codigo, const QStringList& ignorar = {});

// True when the code is free; otherwise tells the user which tables use it
// (information box) and answers false.
bool CodigoLivreParaExclusao(db::Database& db, const QString& tabela, const QString& campo, const QString& codigo,
                             const QStringList& ignorar = {});

} // namespace lavrix::registries
