#pragma once
// The quick folder entry's time sheet: a new entry filled for the folder
// and movement, checked before the caller's transaction and stored through
// the save service inside it.
#include "core/services/fichalancamentorapido.h"

namespace lavrix::timesheets {

class LancamentoRapidoFicha : public core::LancamentoFichaTempo {
public:
    std::unique_ptr<core::FichaPreparada> prepara(db::Database& db, const core::FichaLancamentoRapido& entrada,
                                                  QString& recusa) override;
};

} // namespace lavrix::timesheets
