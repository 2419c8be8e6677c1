/*
 * Maps each print action to its layout, its titles and whether the footer unit is asked for,
 * without keeping any state.
 */
#include "expenses/rules/impressaofaturaos.h"

#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

// The grouping by folder matters for Fatura alone, where it selects the detailed layout; a reprint
// uses the simple layout even when agrupadaPorPasta is true.
ImpressaoOS ImpressaoDaAcaoOS(AcaoImpressaoOS acao, bool agrupadaPorPasta)
{
    const QString titulo = s("Faturamento de Providência/OS");
    switch (acao) {
    case AcaoImpressaoOS::Fatura:
        return agrupadaPorPasta ? ImpressaoOS{true, LayoutFaturaOS::Detalhada, titulo + s(" Detalhada"), {}}
                                : ImpressaoOS{true, LayoutFaturaOS::Simples, titulo, {}};
    case AcaoImpressaoOS::ReciboAposGeracao:
        return {false, LayoutFaturaOS::Recibo, titulo, {}};
    case AcaoImpressaoOS::FaturaReimpressao:
        return {true, LayoutFaturaOS::Simples, titulo, s("Fatura de Providências/OS")};
    case AcaoImpressaoOS::ReciboReimpressao:
        return {true, LayoutFaturaOS::Recibo, titulo, {}};
    }
    return {};
}

} // namespace lavrix::expenses
