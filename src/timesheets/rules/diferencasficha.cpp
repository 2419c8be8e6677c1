/*
 * The rows are built once, on the first call, and each lookup hands back a pointer into that
 * table, or null when no row fits.
 */
#include "timesheets/rules/diferencasficha.h"

namespace lavrix::timesheets {

const std::vector<LinhaDiferencaFicha>& TabelaDiferencasFicha()
{
    using D = DiferencaFicha;
    // A bar separates installations that share a row. The optional third value belongs to the row:
    // two installations get a minimum of 0 minutes, which is still a row, so TemDiferencaFicha
    // answers true for them.
    static const std::vector<LinhaDiferencaFicha> tabela = {
        {"Erlum", D::ConfirmaAlteracao},
        {"Tobrin", D::SemLancamentoFuturo},
        {"Tobrin", D::AceitaHoraZero},
        {"Tobrin|Elbrin", D::ContaChamadaCaso},
        {"Tobrin", D::ChecaPeriodoFaturado},
        {"Abrell|Lumor", D::SemPerguntasDeValor},
        {"Erlum", D::PerguntaRegrasSemContrato},
        {"Orvane|Velden", D::MinimoProprio, 5},
        {"Erlum", D::MinimoProprio, 15},
        {"Ivrak|Zeph", D::MinimoProprio, 0},
        {"Erlum", D::FracoesDeQuinzeMinutos},
        {"Pellor", D::SolicitanteDaConta},
        {"Velden", D::NotasDeRevisao},
        {"Gorsk", D::StatusPeloTipoDeContrato},
        {"Pellor", D::DescricaoPelaPasta},
        {"QUILLONSP|QUILLONBH|QUILLONRJ", D::SetorSempreDoAdvogado},
        {"Erlum", D::Setor112Como122},
        {"Tobrin", D::SetorDaConta},
        {"Tobrin", D::ClienteSegueParaConta},
        {"Gorsk", D::AdvogadosSemCorrespondentes},
        {"QUILLONSP|QUILLONBH|QUILLONRJ", D::SomenteSetoresAtivos},
        {"QUILLONSP|QUILLONBH", D::LimpaSetorInativo},
        {"Brisco", D::InstanciaNaFicha},
    };
    return tabela;
}

// The table is static and const, so a caller may keep the pointer. Test it for null before reading
// the row's value.
const LinhaDiferencaFicha* DiferencaDaFicha(const QString& instalacao, DiferencaFicha diferenca)
{
    return core::DiferencaDoPerfil(TabelaDiferencasFicha(), instalacao, diferenca);
}

} // namespace lavrix::timesheets
