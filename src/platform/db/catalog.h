#pragma once
// The database catalogue read the same way on both engines: the user tables
// and views, and the columns of one of them with a type name and length of
// their own vocabulary (so a layout or a mapping made on one engine reads
// the same on the other).
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::db {

struct CatalogColumn {
    QString name;         // lower case, as the server folds unquoted names
    QString typeName;     // "varchar", "char", "text", "integer", "smallint", "bigint", "numeric",
                          // "real", "double", "boolean", "date", "time", "timestamp", "blob"
                          // (anything else: the declared name, lower case)
    int length = 0;       // characters of a character type, digits of a numeric, bytes of a
                          // fixed-size type, 0 for text and binary
    int scale = 0;        // decimals of a numeric
    bool nullable = true; // false for NOT NULL, primary-key and identity columns
    QString defaultValue; // the default's expression as the engine keeps it, casts of literals
                          // dropped ("0", "'Ativo'"); empty for none and for identities
    bool identity = false; // numbered by the insert
    int position = 0;     // 1 for the first column of the table
};

// The columns of a table or view in catalogue order (position); empty when
// the name is not a plain identifier or no such table or view exists.
QList<CatalogColumn> tableColumns(Database& db, const QString& table);

// The same, ordered by column name.
QList<CatalogColumn> tableColumnsByName(Database& db, const QString& table);

// The names of the user tables and views, ordered by name without regard
// to case (the engine's own tables left out).
QStringList userTablesAndViews(Database& db);

// The common type name and length of a declared SQL type ("VARCHAR(60)" ->
// "varchar", 60; "NUMERIC(18,4)" -> "numeric", 18 with scale 4).
void normaliseColumnType(const QString& declared, QString& typeName, int& length, int& scale);

} // namespace lavrix::db
