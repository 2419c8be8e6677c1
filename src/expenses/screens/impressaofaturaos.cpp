/*
 * Turns a print action of the service-order screen into a displayed report. The action is first
 * mapped to whether a footer unit must be asked for, which layout to draw and which titles to use.
 * The unit is settled before the firm's data is read, because that data is read for the unit, and
 * a refusal ends the print before any layout is built.
 */
#include "expenses/screens/impressaofaturaos.h"

#include "expenses/reports/faturaos/empresafaturaos.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/unidaderodape.h"
#include "core/routines/verificacoes.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/reports/relatorios.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

bool ImprimeFaturaOS(AcaoImpressaoOS acao, const DadosImpressaoOS& d, QString& unidadeRodape)
{
    const ImpressaoOS i = ImpressaoDaAcaoOS(acao, d.agrupadaPorPasta);
    if (i.perguntaUnidade) {
        QStringList unidades;
        for (const OrdemFaturaOS& o : d.ordens) unidades << o.unidade;
        const core::UnidadeRodape u = core::UnidadeRodapeListagem(
            core::datamGer().LeParametroLogico(s("UtilizaRodapeUnidade")), QString(), unidades, [] { return core::EscolheUnidade(); });
        // Handed back even when refused, so the caller's earlier unit is replaced by this answer.
        unidadeRodape = u.unidade;
        if (u.recusada) {
            ui::error(core::MensagemUnidadeObrigatoria());
            return false;
        }
    }
    const EmpresaFaturaOS e = LeEmpresaFaturaOS(unidadeRodape);
    // A copy, since the action may replace the line title while the screen's own figures must stay
    // as they are.
    ValoresFaturaOS v = d.valores;
    if (!i.tituloLinha.isEmpty()) v.tituloLinha = i.tituloLinha;
    std::unique_ptr<report::BandedReport> r;
    switch (i.layout) {
    case LayoutFaturaOS::Simples: r = FaturaOSSimples(d.ordens, v, d.pagaveis, e); break;
    case LayoutFaturaOS::Detalhada: r = FaturaOSDetalhada(d.ordens, v, d.opcoes, e); break;
    case LayoutFaturaOS::Recibo: r = ReciboFaturaOS(d.pagaveis, v, e); break;
    }
    if (!r) return false;
    ui_common::ExibeRelatorio(*r, i.tituloExecucao);
    return true;
}

} // namespace lavrix::expenses
