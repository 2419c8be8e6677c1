#pragma once
// Corrections of the work table before its rows become movements: whether
// the client sees a movement, the lawsuit number kept on a folder, a
// folder's other party, and the folders created from publication rows or
// from the new case distributions (through the folder-creation dialog that
// another subsystem installs).
#include "core/services/cadastropastapublicacao.h"
#include "platform/db/database.h"
#include "publications/data/correcoestrabalho.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::publications {

// What "Cadastrar Pastas" did over the rows.
struct ResultadoCadastroPastas {
    int dialogos = 0;  // times the dialog opened
    int criadas = 0;   // folders created
};
using AbreCadastroPasta = std::function<std::optional<core::PastaCriada>(const core::DadosPastaPublicacao&)>;
// For each chosen row without a folder and with a number not done yet in
// this run (exact membership), the dialog; a created folder goes to every
// row of that number.
ResultadoCadastroPastas CadastraPastasLinhas(db::Database& db, const QList<int>& sequenciais, const AbreCadastroPasta& abre);
// For each chosen distribution not imported, the dialog in its distribution mode.
int CadastraPastasDistribuicoes(db::Database& db, const QList<qint64>& ids, const AbreCadastroPasta& abre);

} // namespace lavrix::publications
