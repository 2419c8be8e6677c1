#pragma once
// The link tables of the catalogue registers' link tabs (movement code and
// court) and the delete of chosen links.
#include "platform/db/database.h"

#include <QString>
#include <QVariantList>

namespace lavrix::catalogues {

enum class TabelaVinculo {
    MovimentacaoDecisao, // Rirod_Mov_Decisao by id_mov_decisao
    MovimentacaoSetor,   // Rirod_Mov_Setor by id_mov_setor
    TribunalTipoVara,    // Rirod_Tribunais_TipoVara by Id
    TribunalUF,          // Rirod_Tribunais_UF by Id
    TribunalSetor,       // Rirod_Tribunais_Setor by Id
};

// The key column of the table's links.
QString ChaveVinculo(TabelaVinculo t);
// Deletes the links of those keys.
void ApagaVinculos(db::Database& db, TabelaVinculo t, const QVariantList& chaves);

} // namespace lavrix::catalogues
