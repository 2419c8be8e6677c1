/*
 * Tells the invoice printouts whether a profile departs from the common wording or layout. The
 * answer comes from a table that pairs each profile with one named difference.
 */
#include "billing/rules/ajusteimpressaofatura.h"

#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::billing {

namespace {

using LinhaAjusteImpressao = core::LinhaDiferenca<DiferencaImpressaoFatura>;

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<LinhaAjusteImpressao>& tabelaAjusteImpressaoFatura()
{
    static const std::vector<LinhaAjusteImpressao> tabela{
        {"Drovin", DiferencaImpressaoFatura::CrasesDrovin},
        {"Pellor", DiferencaImpressaoFatura::AcordoPellor},
        {"Nestol", DiferencaImpressaoFatura::SemCarta},
        {"Zeph", DiferencaImpressaoFatura::Zeph},
        {"Norvik", DiferencaImpressaoFatura::ChequeOuDinheiro},
        {"Erlum", DiferencaImpressaoFatura::BoletaComDeposito},
        {"Ulvest", DiferencaImpressaoFatura::ObservacaoTamanhoLayout},
        {"Brisco", DiferencaImpressaoFatura::ObservacaoAoImprimir},
        {"Orvane", DiferencaImpressaoFatura::LayoutOrvane},
    };
    return tabela;
}

} // namespace

// A null result means no row matched, and the printout keeps its common form.
bool TemAjusteImpressaoFatura(const QString& perfil, DiferencaImpressaoFatura diferenca)
{
    return core::DiferencaDoPerfil(tabelaAjusteImpressaoFatura(), perfil, diferenca) != nullptr;
}

} // namespace lavrix::billing
