#pragma once
// Saving the record panel's entry: alone, through the checks and the save,
// or as the first of the deadline calculator's series.
#include "agenda/rules/gravacaoprazo.h"
#include "agenda/rules/serieprazos.h"

#include <QList>
#include <optional>

namespace lavrix::agenda {

struct ResultadoSalvamento {
    QList<int> idents;                  // the entries written, in order
    bool completa = false;              // everything asked was written
    std::optional<FalhaGravacao> falha; // the check that refused (or stopped the series)
    QString erroBanco;                  // the database's text when the write failed
    QString chaveCopia;                 // the copy key after the save
    EstadoSerie serie;                  // the series markers after the save
};

// Saves r with the given options; with a series the run of entries follows
// it (a refused entry stops the run, the ones saved before stay). Alone, a
// refusal or a failed write leaves nothing written.
ResultadoSalvamento SalvaPrazo(db::Database& db, const RegistroPrazo& r, const UsuarioPrazo& usuario,
                               const OpcoesGravacao& opcoes, const std::optional<PedidoSerie>& serie);

} // namespace lavrix::agenda
