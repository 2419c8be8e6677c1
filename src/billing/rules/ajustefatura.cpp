#include "billing/rules/ajustefatura.h"

#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::billing {

namespace {

using LinhaFatura = core::LinhaDiferenca<DiferencaFatura>;

const std::vector<LinhaFatura>& tabelaAjusteFatura()
{
    static const std::vector<LinhaFatura> tabela{
        {"Drovin", DiferencaFatura::CrasesDrovin},
        {"Pellor", DiferencaFatura::AcordoPellor},
        {"Nestol", DiferencaFatura::SemCarta},
        {"Zeph", DiferencaFatura::Zeph},
        {"Norvik", DiferencaFatura::ChequeOuDinheiro},
        {"Erlum", DiferencaFatura::BoletaComDeposito},
        {"Ulvest", DiferencaFatura::ObservacaoTamanhoLayout},
        {"Brisco", DiferencaFatura::ObservacaoAoImprimir},
        {"Orvane", DiferencaFatura::LayoutOrvane},
    };
    return tabela;
}

} // namespace

bool TemAjusteFatura(const QString& perfil, DiferencaFatura diferenca)
{
    return core::DiferencaDoPerfil(tabelaAjusteFatura(), perfil, diferenca) != nullptr;
}

} // namespace lavrix::billing
