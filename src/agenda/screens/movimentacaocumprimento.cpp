/*
 * Decides, once a deadline has been complied with, whether a movement is entered for it and on
 * which screen. The quick dialog is tried first and ends the function when it applies. Otherwise
 * the settings, the folder and at times a question to the user decide whether to go on, and the
 * folder's kind picks the consultive screen or the new-movement service. Each route receives the
 * deadline's number, so the movement can be tied to it.
 */
#include "agenda/screens/movimentacaocumprimento.h"

#include "agenda/data/consultasagenda.h"
#include "agenda/screens/tfrm_lanc_movimentacao.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/processos.h"
#include "core/serviceregistry.h"
#include "core/services/novamovimentacao.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telapastaconsultivo.h"

#include <QWidget>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

bool parametroCumprimento(const char* nome) { return core::datamGer().LeParametroLogico(s(nome)); }

} // namespace

void MovimentacaoAposCumprimento(QWidget* tela, const ResultadoCumprimento& r, const PrazoCumprido& p,
                                 const std::function<void(TFrm_Lanc_Movimentacao&)>& exibeLancamento)
{
    const int ident = p.ident;
    const QString& codMov = p.codMov;
    const QString& pasta = p.pasta;
    const QString& obs = p.obs;
    const QString& advogado = p.advogado;
    const bool prospect = r.statusCliente == QLatin1String("Suspect") || r.statusCliente == QLatin1String("Prospect");
    // A prospect without an existing folder has nowhere to record the movement, so even the quick
    // dialog is skipped.
    if (r.inserirMovimentacao && !pasta.isEmpty() && prospect && !r.pastaExiste) return;
    const QString numero = QString::number(ident);
    const QString explicacao = s("-- MOVIMENTAÇÃO REFERENTE AO PRAZO: ") + numero + s(" -- ");
    if (r.inserirMovimentacao && !pasta.isEmpty() && parametroCumprimento("HabilitaInsercaoMovCumPrazoSim")) {
        TFrm_Lanc_Movimentacao dlg(core::database(), tela);
        ui_common::DesabilitaMinimizar(&dlg);
        dlg.setPasta(pasta);
        dlg.IniciaCumprimento(obs, explicacao, codMov, numero, advogado);
        if (exibeLancamento)
            exibeLancamento(dlg);
        else
            dlg.exec();
        return;
    }
    const bool opcoes = parametroCumprimento("HabilitaOpcoesCumprirPrazo");
    const bool abrePasta = AbrePastaAoCumprir(core::database());
    if (!(abrePasta || (opcoes && r.inserirMovimentacao)) || !r.pastaExiste || pasta.isEmpty()) return;
    if (opcoes && !r.inserirMovimentacao && p.agEos != 1) return;
    // The question is skipped only when the options setting is on, a movement was asked for and
    // agEos is not 1. With the setting on, no movement asked for and agEos 1, the user is asked,
    // provided AbrePastaAoCumprir let the flow get this far.
    if (!opcoes || !r.inserirMovimentacao || p.agEos == 1) {
        if (ui::prompts().ask(ui::PromptKind::Warning, s("** ATENÇÃO **"), s("Deseja inserir uma movimentação?"),
                              ui::Buttons::YesNo, ui::Answer::Yes) != ui::Answer::Yes)
            return;
    }
    // Applies to both routes below; the quick dialog above gets obs whatever this setting says.
    const QString descricao = parametroCumprimento("InsereMovSemDescPrazo") ? QString() : obs;
    if (core::IDFormPasta(pasta, 9, true) == 3) {
        ui_common::TelaPastaConsultivo* consultivo = nullptr;
        QWidget* pastaConsultivo = ui_common::createScreenWith(s("TfrmPastaSimplificada_Consultivo"), tela->window(), consultivo);
        if (!pastaConsultivo) return;
        consultivo->ProcuraPasta(pasta, true);
        pastaConsultivo->show();
        consultivo->IniciaCumprimentoPrazo({ident, codMov, descricao, advogado}, {});
        return;
    }
    core::MovimentacaoPredefinida m;
    m.pasta = pasta;
    m.codMov = codMov;
    m.descricao = descricao;
    m.obsExpl = parametroCumprimento("RemoveMsgExplCumpPrazo") ? QString() : explicacao;
    m.advogado = advogado;
    // A date goes along only when one was typed; for "Agora" m.data keeps its default.
    if (parametroCumprimento("InserirDataMovAgendaCump") && !p.agora) m.data = r.data.date();
    m.mCliente = core::MostraCliMov(codMov);
    m.prazoOrigem = ident;
    core::requireService<core::NovaMovimentacaoPasta>().IniciaNovaMovimentacao(tela->window(), m);
}

} // namespace lavrix::agenda
