#pragma once
// What the party Word document reads: the opposite party's row by its
// code, the folder's observation and client, the client's company name
// and city.
#include "documents/rules/reldocword.h"
#include "platform/db/database.h"

#include <QString>

namespace lavrix::documents {

// The party of Rirod_Outra_Parte by Codigo and the folder by Codigo_Comp
// (each left empty when absent).
DadosRelDocWord LeDadosRelDocWord(db::Database& db, const QString& parte, const QString& pasta);

} // namespace lavrix::documents
