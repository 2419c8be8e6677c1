#pragma once
// The folder record's query and its lookups: the folder's own columns with
// the display columns of its registries (a registry whose table is not in
// the database yet gives empty columns), the descriptions of its coded
// columns, the correction index's latest value and period, and whether the
// web portal is in use.
#include "platform/db/database.h"
#include "platform/db/query.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace lavrix::folders::dados {

// A display column the record query adds to the folder's columns.
struct ColunaExibidaPasta {
    QString nome;
    db::ColumnType tipo = db::ColumnType::Text;
};
QList<ColunaExibidaPasta> colunasExibidasPasta();

// The record query without its condition: every column of the folder and
// the display columns of its registries.
// codigoM: the expression of CodigoM, the result tree's parent key.
// lista: only the columns the list of folders shows, with the joins that
// decide which folders are found.
QString sqlPastas(db::Database& db, const QString& codigoM = QStringLiteral("P.Codigo_Comp"), bool lista = false);

// The description column of a registry row by its key; null when the value
// is null, the row is missing or the registry is not in the database.
QVariant descricaoRegistro(db::Database& db, const QString& tabela, const QString& chave, const QString& descricao,
                           const QVariant& valor);

// The latest date with a value of the correction index; invalid when none.
QDate ultimaDataIndice(db::Database& db, const QString& indice);
// The index's correction period (Periodo_correcao; 0 when unknown).
int periodoCorrecaoIndice(db::Database& db, const QString& indice);

// Whether a web device is registered (the web portal is in use).
bool usaPortalWeb(db::Database& db);

} // namespace lavrix::folders::dados
