#include "folders/rules/diferencaspasta.h"

namespace lavrix::folders {

const std::vector<DiferencaInstalacao>& TabelaDiferencasPasta()
{
    using D = DiferencaPasta;
    static const std::vector<DiferencaInstalacao> tabela{
        {"Merrow|Erlum|Tobrin", D::OutraParteStatus},
        {"Orvane", D::OutraParteListaTipos1e10},
        {"Marvik", D::OutraParteListaTipo7},
        {"Marvik", D::OutraParteMemoDesligado},
        {"Merrow", D::ArvoreSelecaoComCoresStatus},
        {"Merrow|Erlum", D::ArvoreCoresProcesso},
        {"Merrow", D::ArvoreInativaVerde},
        {"Abrell|Lumor", D::ArvoreDevolvidaPrata},
        {"Erlum", D::PesquisaSetorDoAdvogado},
        {"Mervot", D::PesquisaTodasAsPastasComUnidade},
        {"Helmqor", D::PesquisaRelacionamento},
        {"Merrow", D::PesquisaAssunto},
        {"Erlum", D::PesquisaDetalhadaProcessosAtivos},
        {"Tobrin|Norvik|Tessar", D::PesquisaSoAdvogadosAtivos},
        {"Gorsk|Merrow", D::EmprestimoSemCorrespondentes},
        {"Zeph", D::StatusIncineradaVirtual},
        {"Dravik", D::StatusPrincipal},
        {"Brisco", D::MovDisplayPesquisaDescricao},
        {"Marvik", D::ComplementoTipoPorPrefixo},
        {"QuillonRJ|QuillonSP|QuillonBH", D::ComplementoSetorAtivoNaEdicao},
        {"Marvik", D::ProcessoAtualRecarregaObjetos},
        {"Marvik", D::ProcessoExclusaoAvisaObjetos},
        {"Corlan", D::ProcessoNovoInstanciaZero},
        {"Brisco", D::BudgetPorInstancia},
        {"Merrow", D::CorrespondentesPeloGrupo05},
        {"Merrow", D::ValorTributosHonorariosObjetos},
        {"Merrow", D::ValorTributosCorrigidoSempre},
        {"Mervot", D::ContaSomenteAtivas},
        {"Tobrin", D::ContaAjustaCliente},
    };
    return tabela;
}

bool TemDiferenca(const QString& perfil, DiferencaPasta diferenca, const std::vector<DiferencaInstalacao>& tabela)
{
    return core::DiferencaDoPerfil(tabela, perfil, diferenca) != nullptr;
}

bool TemDiferenca(const QString& perfil, DiferencaPasta diferenca)
{
    return TemDiferenca(perfil, diferenca, TabelaDiferencasPasta());
}

} // namespace lavrix::folders
