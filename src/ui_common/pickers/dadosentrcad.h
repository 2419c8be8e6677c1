#pragma once
// The statements of the universal picker outside its mode lists: the unit
// and sector boxes, a client's corporate name, the list of given active
// clients and the list of users.
#include "platform/db/database.h"
#include "ui_common/pickers/montaconsultaentrada.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::ui_common {

// One item of the unit or sector box.
struct ItemEntrada {
    QString codigo;
    QString descricao;
};

// The business units by description.
QList<ItemEntrada> UnidadesEntrada(db::Database& db);
// The cost sectors by code.
QList<ItemEntrada> SetoresEntrada(db::Database& db);
// The client's corporate name, trimmed; empty when the code is no client.
QString RazaoClienteEntrada(db::Database& db, const QString& cliente);
// The active clients among the given codes.
ComandoEntrada ClientesAtivosEntrada(const QStringList& codigos);
// Every user, by code.
ComandoEntrada UsuariosEntrada();

} // namespace lavrix::ui_common
