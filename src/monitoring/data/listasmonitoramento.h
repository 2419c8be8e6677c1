#pragma once
// The code lists the monitoring registers offer: leaf movement codes,
// decisions (narrowed by a movement code's links), leaf courts, instances,
// leaf cost sectors and the cities.
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::monitoring {

struct ItemCodigo {
    QString codigo;
    QString descricao;
    int nivel = 0; // instances only
};

// A city of Rirod_Capitais (the TComarca records of the acronym tab).
struct TComarca {
    int id = 0;
    QString cidade;
    QString uf;
};

QList<ItemCodigo> ListaMovimentacoesFolha(db::Database& db);
// The decisions linked to the movement code, or every decision when it has none.
QList<ItemCodigo> ListaDecisoes(db::Database& db, const QString& codMovimentacao);
QList<ItemCodigo> ListaTribunaisFolha(db::Database& db);
QList<ItemCodigo> ListaInstancias(db::Database& db);
QList<ItemCodigo> ListaSetoresFolha(db::Database& db);
// The new folder's choosers: leaf units and project types, every division,
// the active lawyers (by description or name).
QList<ItemCodigo> ListaUnidadesFolha(db::Database& db);
QList<ItemCodigo> ListaTiposProjetoFolha(db::Database& db);
QList<ItemCodigo> ListaVaras(db::Database& db);
QList<ItemCodigo> ListaAdvogadosAtivos(db::Database& db);
// Every city, ordered by city and state.
QList<TComarca> ListaComarcas(db::Database& db);

} // namespace lavrix::monitoring
