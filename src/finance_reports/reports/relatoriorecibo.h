#pragma once
// The fee receipt ("Recibo de Honorários"), A4 portrait: the header with the
// logo, the firm's name, the title, the print time and the invoice number;
// then the amounts with the withheld taxes, the client, the net amount in
// words, the observation, the payment condition, the place line and the
// firm's signature block; the firm's footer line below. Without a client the
// receipt has no rows (nothing is printed).
#include "core/routines/logorelatorio.h"
#include "finance_reports/data/clienterecibo.h"
#include "finance_reports/rules/recibohonorarios.h"
#include "platform/report/bandedreport.h"
#include "shell/main/empresarelatorio.h"

#include <memory>
#include <optional>

namespace lavrix::finance_reports {

struct ReciboImpressao {
    shell::EmpresaRelatorio empresa;
    core::PosicaoLogo logo;     // the settings row's placement, pixels
    QString titulo;             // typed; empty: "Recibo de Honorários"
    QString numeroFatura;
    QString observacao;
    bool dravik = false;        // no payment condition sentence
    std::optional<ClienteRecibo> cliente;
    CalculoRecibo calculo;
};

std::unique_ptr<report::BandedReport> MontaReciboHonorarios(const ReciboImpressao& r);

} // namespace lavrix::finance_reports
