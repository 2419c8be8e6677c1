#pragma once
// Get_Valor_FT: the hourly value of a time sheet under its contract, by the
// contract's time-sheet regime and limit kind, with the two notes that
// explain it and the "Por Meses" franchise counter. No window; it reads and
// writes on the caller's connection inside the caller's transaction.
#include "core/services/regrascontrato.h"

#include <functional>

namespace lavrix::contracts {

// What the valuation reads from the settings row and the parameters.
struct OpcoesValorFT {
    bool faturaFTSemContrato = false;     // parameter FaturaFTSemContrato
    bool ftBloqueadaUsaFranquia = false;  // parameter FTBloqueadaUsaFranquia
    double naoUtil = 0;                   // settings row's Naoutil, percent
    bool notificaDiaNaoComercial = false; // settings row's notifica_dia_nao_comercial
    bool usaFranquiaPeriodo = false;      // settings row's UsaFranquiaPeriodo
    int modoRetencao = 0;                 // parameter TruncRetencoesImpostos
    QString instalacao;
    QString usuario;                      // the logged user (Advogado_or of an overflow deadline)
    // The lawyer's basic hourly value (core::GetValorBasicoHora when empty);
    // the flag asks for the settings row's non-working-day surcharge.
    std::function<Currency(const QString& advogado, const QString& tipoServico, const QDate& data, bool naoUtil)>
        valorBasico;
};

core::ResultadoValorFT valorFichaTempo(db::Database& db, core::RegrasContrato& regras, const OpcoesValorFT& o,
                                       const core::PedidoValorFT& p);

// The settings and parameters of the running program.
OpcoesValorFT opcoesValorFTDoSistema();

} // namespace lavrix::contracts
