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
        {"Tobrin|Norvik|Tessar", D::SoAdvogadosAtivos},
        {"Merrow|Erlum", D::PesquisaComEnter},
        {"Merrow", D::PesquisaMostraNumerosProcesso},
        {"Norvik|Tessar", D::ReferenciaNumeroDemanda},
        {"Erlum", D::LancamentosExigemAcessoPrazo},
        {"Kestrum", D::AbaMovimentacaoDisplay},
        {"Ulmo-BH|Ulmo-BSB|Ulmo-ES|Ulmo-RIO|Ulmo-SP", D::ClienteQualquerNaInsercao},
        {"QuillonSP|QuillonBH|QuillonRJ", D::SetorAtivoDaUnidade},
        {"Merrow", D::SetorDaUnidadeProprio},
        {"Pellor", D::ArvoreSelecaoMultipla},
        {"Zeph", D::MovimentacaoColunaFicha},
        {"Merrow|Erlum", D::ValorCorrigidoTributos},
        {"Erlum", D::ValorCorrigidoBotaoSempre},
        {"Gorsk|Merrow", D::EmprestimoSemCorrespondentes},
        {"Zorvic", D::DebiteTextoInicio, 1},
        {"Erlum", D::DebiteTextoInicio, 2},
        {"Merrow|Erlum", D::DebitePastaPrincipal},
        {"Pirk", D::DebiteObservacoesMovimento},
        {"Ulmo*", D::LancamentoDadosSeguradora},
        {"Bexmor", D::LancamentoTextoProprio},
        {"Pirk", D::FichaMovimentoTexto, 1},
        {"Abrell|Lumor", D::FichaMovimentoTexto, 2},
        {"Pirk", D::FichaPastaTexto, 1},
        {"Lumor|Abrell|Tervane|Velden", D::FichaPastaTexto, 2},
        {"Pellor", D::FichaPastaTexto, 3},
        {"Pirk|Abrell|Bexmor|QuillonSP|QuillonBH|QuillonRJ", D::FichaMovimentoSetorDaPasta},
        {"QuillonSP|QuillonBH|QuillonRJ", D::LancamentoDoUsuario},
        {"Pellor|Bexmor", D::FichaPastaSemAdvogado},
        {"Pirk", D::FichaPastaDoMovimento},
        {"!Pirk|Pellor|Abrell|Tervane|Velden|QuillonSP|QuillonBH|QuillonRJ|Bexmor", D::FichaPastaSetorDoUsuario},
        {"Ardeq", D::DebiteAdvogadoLogado, 1},
        {"Pirk", D::DebiteAdvogadoLogado, 2},
        {"Zeph", D::FichaUnicaPorMovimento},
        {"Mervot", D::PrazoUnidadeDaPasta},
        {"Gorsk|Dravik", D::MovimentoDigitaliza},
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
        {"Merrow", D::ValorTipoTributosVisivel},
        {"Marvik", D::ObjetosPorProcesso},
        {"Tolvern", D::ObjetoPossibilidadeDaPasta},
        {"Sarvek", D::ObjetoValorFinalCalculado},
        {"Sarvek", D::ObjetosTotalizamPasta},
        {"Mervot", D::ContaSomenteAtivas},
        {"Tobrin", D::ContaAjustaCliente},
    };
    return tabela;
}

bool TemDiferenca(const QString& perfil, DiferencaPasta diferenca, const std::vector<DiferencaInstalacao>& tabela)
{
    return core::DiferencaDoPerfil(tabela, perfil, diferenca) != nullptr;
}

int ValorDiferenca(const QString& perfil, DiferencaPasta diferenca)
{
    const DiferencaInstalacao* linha = core::DiferencaDoPerfil(TabelaDiferencasPasta(), perfil, diferenca);
    return linha ? linha->valor : 0;
}

bool TemDiferenca(const QString& perfil, DiferencaPasta diferenca)
{
    return TemDiferenca(perfil, diferenca, TabelaDiferencasPasta());
}

} // namespace lavrix::folders
