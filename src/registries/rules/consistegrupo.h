#pragma once
// The parent check of the hierarchical registries: a code may be saved only
// under a group that exists in the same table.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::registries {

// The group a code must live under: the code less its last character, then
// cut until the rest ends with "." or is empty ("" for a top-level code).
QString GrupoExigido(const QString& codigo);

// True when the record is not being edited, when the code is top-level, or
// when its group exists in tabela.campo; otherwise "Grupo ou Subgrupo não
// cadastrado" (error) and false. tabela and campo are identifiers of the
// program.
bool ConsisteGrupo(db::Database& db, const QString& tabela, const QString& campo, const QString& codigo,
                   bool editando);

// The description of the group a code lives under (empty when none).
QString DescricaoGrupo(db::Database& db, const QString& tabela, const QString& campo, const QString& codigo);

} // namespace lavrix::registries
