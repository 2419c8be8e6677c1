#pragma once
// Small services of the main data module that screens use to build their
// queries and captions.
#include "platform/db/sqlcondition.h"

#include <QString>
#include <QStringList>

namespace lavrix::core {

// The condition of a multiple selection: prefix + field IN (the non-empty
// values), bound; integers in numeric mode (a value that is not an integer
// throws std::invalid_argument). No value selected gives no condition.
db::SqlCondition MultiWhere(const QStringList& valores, const QString& prefixo, const QString& campo, bool numerico);

// A proposal for the next number of a table (its largest Numero plus 1, or 1
// when empty) or of a field. Table and field are checked against the
// identifier pattern (std::invalid_argument); a caller that saves the
// proposal relies on a unique index, since two users may get the same one.
int Numera(const QString& tabela);
int DescobreMaximo(const QString& tabela, const QString& campo);

// The client's cost sector; empty when the client does not exist or has none.
QString DescobreSetor(const QString& cliente);

// The description path of a dotted entry type: the descriptions of each
// level after the first and of the whole code, joined by " - ".
QString DescricaoTipoLan(const QString& codigo);

// "Config1", "Config2" or "Config3": the free field whose caption (read
// afresh, lowered) equals the argument as given; empty when none does.
QString DescobreCampoConfig(const QString& legenda);

// Captions of the value fields of case objects, as the installation names them.
struct LegendasValor {
    QString valorProvavel;
    QString valorArbitrado;
    QString valorFinal;
    QString possibPerdaCurta;
    QString possibPerdaLonga;
    QString probPerdaCurta;
    QString probPerdaLonga;
    QString chancesPerda;
};
LegendasValor legendasValor(const QString& instalacao);
// Sets the data module's captions from its installation code.
void Labels();
// The captions Labels set last (the standard ones before any call).
const LegendasValor& legendas();

} // namespace lavrix::core
