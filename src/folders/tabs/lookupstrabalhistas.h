#pragma once
// The configurable labour lookups: Rirod_Trabalhista_Config says, per column
// of the labour record, which list a lookup offers (tipo 0: the labour
// registry items of a category; tipo 1: the other parties of a type). A form
// hands over its own lookups explicitly, column -> combo; each configured
// combo gets its list as items (text descricao, data the key).
#include "platform/db/database.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class QComboBox;

namespace lavrix::folders {

// One item of a labour lookup list.
struct ItemLookupTrabalhista {
    QVariant id;
    QString descricao;
};

// One row of Rirod_Trabalhista_Config.
struct ConfigLookupTrabalhista {
    int id = 0;
    QString codigo;    // column, possibly "<alias>.<column>"
    QString categoria; // category (tipo 0) or other-party type (tipo 1)
    int tipo = -1;
    // The column without its alias prefix.
    QString coluna() const;
};

// The configured lookups: all rows, or the row whose codigo equals `codigo`
// when it is not empty.
QList<ConfigLookupTrabalhista> LeConfigLookupsTrabalhistas(db::Database& db, const QString& codigo = {});

// The list a configured lookup offers, ordered by its text; empty for a
// tipo other than 0 and 1.
QList<ItemLookupTrabalhista> ListaLookupTrabalhista(db::Database& db, const ConfigLookupTrabalhista& config);

// Binds the configured lookups among `combos` (column -> combo, the column
// compared ignoring case): the combo's items become an empty first item and
// then the list, with the key as item data; a chosen key still in the new
// list stays chosen. Combos without a configuration are left as they are.
// Returns the number of combos bound.
int ConfigurarAbaTrabalhistaConsulta(db::Database& db, const QMap<QString, QComboBox*>& combos,
                                     const QString& codigo = {});

} // namespace lavrix::folders
