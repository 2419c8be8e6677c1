#pragma once
// The named parameters the parameters screen shows in fixed fields (the
// Nova Lima service-invoice data and the two folder-tab switches), and the
// search over every parameter. Shared by the parameters screen and the
// named-parameter editor.
#include "platform/db/database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace lavrix::shell {

// How a fixed field is stored: the text value; the text and integer
// values; the boolean value ("V"/"F").
enum class TipoParametroTela { Texto, Numero, Logico };

struct ParametroTela {
    const char* sigla;
    TipoParametroTela tipo;
};

// The fourteen fixed fields in their writing order: the ten texts, the two
// numbers, the two switches. The secrets among them are ParametroSegredo's.
const QList<ParametroTela>& parametrosTela();

// Sigla -> value: text for texts and numbers, bool for the switches. A
// secret reads as empty (it is never shown); ParametroGravado tells whether
// one is stored.
using ValoresParametros = QHash<QString, QVariant>;

// The fixed fields as the table holds them now (not the login-time cache).
ValoresParametros LeParametrosTela(db::Database& db);
// Whether the parameter has a non-empty text value stored.
bool ParametroGravado(db::Database& db, const QString& sigla);

// Writes the fixed fields given, all in one transaction: texts to
// ParametroStr, numbers also to ParametroInt, switches to ParametroBool;
// secrets sealed, an empty secret keeps the stored one. A missing
// parameter row stays missing. A number that is not an integer or a
// failing update shows an error naming the parameter (with the database's
// message) and throws the silent abort: nothing is written. After the
// commit the parameter cache is read again.
void GravaParametrosTela(db::Database& db, const ValoresParametros& valores);

// The search of "Localiza Parâmetros": every parameter whose name, type or
// description contains the text, ignoring case and accents; all for an
// empty text. SQL with the parameter :val; newest first when decrescente.
QString sqlLocalizaParametros(const QString& texto, bool decrescente = false);
QVariant valorLocalizaParametros(const QString& texto);

} // namespace lavrix::shell
