#pragma once
// What a new database holds before anyone types a record: every named
// parameter the program reads, with its group, description and default
// value, and the IBGE's municipalities. Filled at the embedded database's
// start and by the database preparation; each fill adds only what is
// missing, so running it again changes nothing.
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::core {

// Which value columns a parameter uses: ParametroBool ("F" by default),
// ParametroStr (empty) and ParametroInt (0).
enum ValorParametroPadrao : unsigned { kLogico = 1, kTexto = 2, kInteiro = 4 };

struct ParametroPadrao {
    const char* sigla;
    const char* grupo;      // TipoParametro, shown as "Tipo"
    const char* descricao;  // DescParametro, shown as "Descrição"
    unsigned valores;
};

// The named parameters of the program, in name order. Their defaults read as
// a missing parameter reads (false, empty, 0), so a filled database behaves
// as before until the firm changes one.
const QList<ParametroPadrao>& ParametrosPadrao();

// Inserts the parameters the table lacks (compared by name, ignoring case),
// bound, in one transaction. Returns how many were inserted.
int GravaParametrosPadrao(db::Database& db);

// Inserts the bundled municipalities (code, name, state; marked integrated
// when the provider table names their city hall) the table lacks,
// bound, in one transaction; a row already there is left as it is. Returns
// how many were inserted.
int GravaMunicipiosIBGE(db::Database& db);
// How many municipalities are bundled (5 570).
int TotalMunicipiosIBGEPadrao();

// Both of the above.
void GravaDadosIniciais(db::Database& db);

} // namespace lavrix::core
