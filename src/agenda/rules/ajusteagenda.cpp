/*
 * Holds the table of differences between installations and the lookup that the agenda's rules and
 * screens use. Callers normally ask TemAjusteAgenda for a yes or no, and take the row itself from
 * AjusteDaAgenda when they need its number.
 */
#include "agenda/rules/ajusteagenda.h"

namespace lavrix::agenda {

const std::vector<AjusteAgenda>& TabelaAjusteAgenda()
{
    using D = DiferencaAgenda;
    // A bar separates several installations sharing one row. The third value is the row's number,
    // such as the 30 days of AvisoDiasPadrao, and is given only where the difference needs one.
    // Being static, the table is built once and lives until the program ends.
    static const std::vector<AjusteAgenda> tabela = {
        {"Gorsk", D::AdvogadoNaoBloqueado},
        {"Gorsk|Merrow", D::MovimentacaoAdvogadoNaoBloqueado},
        {"Gorsk", D::SemChecarAdvogadoAtivo},
        {"Gorsk", D::AbreChecandoPrazos},
        {"Mervot", D::SomenteSetorUnidade},
        {"Dravik", D::CumpreDeOutroAdvogado},
        {"Ulmo-SP", D::ConfirmaCumprimento},
        {"Merrow", D::CodigosExternos},
        {"Pirk", D::AssuntoPeloProcesso},
        {"Brisco", D::AvisoDiasPadrao, 30},
        {"Brisco", D::PrazoHojeNaGrade},
        {"Dravik|Brisco", D::InseridoPeloUsuario},
        {"Brisco", D::InseridoPorFixo},
        {"Corlan", D::ObsSempreEditavel},
        {"Gorsk", D::SemLocalizarAdvogado},
        {"Dravik", D::FiltraAdvogadoDoUsuario},
        {"Dravik|Pirk", D::PendentesSemInseridoPor},
        {"Mervot", D::UnidadeRepassada},
        {"Corlan", D::RotulosMineracao},
        {"Merrow", D::GrupoApagaPrazo, 4},
        {"Sarvek", D::CodigoProprioApagaPrazo},
        {"Corlan", D::SemInserirObservacao},
        {"Pirk", D::DelegaPeloCodigoProprio},
        {"Brisco", D::DataInsercaoFixa},
        {"Brisco", D::ColunasPeloPrazoDoDia},
        {"Zeph", D::ColunasPeloPrazo},
        {"Crandel", D::OrdemPorCliente},
        {"Crandel", D::RelatorioProprio},
        {"Mervot", D::AvisoDiligenciaAposMeioDia},
        {"Brisco", D::CoresPeloPrazoDoDia},
        {"Yelvar", D::CelulasEmNegrito},
        {"Dravik|Pirk", D::SemCoresDoFlag},
    };
    return tabela;
}

const AjusteAgenda* AjusteDaAgenda(const QString& instalacao, DiferencaAgenda diferenca)
{
    // Without an installation name no row is looked for, so the common behaviour applies.
    if (instalacao.isEmpty()) return nullptr;
    return core::DiferencaDoPerfil(TabelaAjusteAgenda(), instalacao, diferenca);
}

} // namespace lavrix::agenda
