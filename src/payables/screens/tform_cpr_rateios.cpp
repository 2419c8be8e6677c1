// The apportionment buttons of the payables/receivables screen.
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tfrmrateiocontrato.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/money/comissoes.h"
#include "core/session.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/money/retencoes.h"
#include "payables/data/rateiocliente.h"
#include "payables/data/rateioscusteio.h"
#include "payables/rules/rateiocliente.h"
#include "payables/rules/verificagravacaocpr.h"
#include "platform/ui/failure.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/screenregistry.h"

namespace lavrix::payables {

using ::lavrix::text::s;

// Opens the apportionment for a record (modo 0, from Tcpr) or for a payment (any other modo, from
// Tbaixa). With geral set, the rows selected in the grid may be handled together: their ids go
// into registros, which otherwise stays empty and leaves the current record or payment as the only
// subject.
void TForm_cpr::abreRateio(int modo, bool geral)
{
    if (!ValidaStateCPR()) return;
    db::RecordSet& origem = modo == 0 ? Tcpr : Tbaixa;
    if (geral && (!Tcpr.isActive() || Tcpr.isEmpty())) {
        ui::warning(s("Execute a pesquisa de CPRs antes de prosseguir."));
        return;
    }
    if (!origem.isActive() || origem.isEmpty()) {
        ui::warning(modo == 0 ? s("Nenhuma conta selecionada.") : s("Nenhuma baixa selecionada."));
        return;
    }
    core::TDatam_Ger& dm = core::datamGer();
    const bool multiplo = dm.LeParametroLogico(s("UsaRateioUCusteio"));
    QList<int> registros;
    if (geral) {
        const QList<int> linhas = ui_common::linhasSelecionadas(cxGridCprDBTableView);
        if (linhas.size() > 1 && multiplo) {
            ui::warning(s("O sistema está configurado para trabalhar com rateios múltiplos. Nesse caso, não é permitido "
                          "realizar o rateio com multi-seleção."));
            return;
        }
        // With LivreDigitRateioGeral on, or with a single row selected, neither the question nor
        // the list applies and registros remains empty.
        if (linhas.size() > 1 && !dm.LeParametroLogico(s("LivreDigitRateioGeral"))) {
            if (!ui::confirm(s("Confirma o rateio geral para as contas SELECIONADAS na tela?"))) return;
            for (int linha : linhas) registros << Tcpr.valueAt(linha, s("Cpr_ident")).toInt();
        }
    }
    const int id = origem.value(modo == 0 ? s("Cpr_ident") : s("B_Ident")).toInt();
    // The first listed id opens the request, with the current one as fallback: a selection of 40
    // and 41 gives 40, an empty list gives id. No request means there is nothing to apportion.
    std::optional<core::PedidoRateio> pedido = PedidoDaOrigem(core::database(), modo, registros.value(0, id));
    if (!pedido) return;
    // The general flag only means something to the apportionment by value.
    pedido->geral = geral && !multiplo;
    pedido->registros = registros;
    if (!core::F_Inicia_Rateio(*pedido)) return;
    // A dataset left empty gives 0, so the repositioning below gets no record to look for.
    const int atual = Tcpr.isEmpty() ? 0 : Tcpr.value(text::s("Cpr_ident")).toInt();
    ReposicionaAposRateio(atual);
}

void TForm_cpr::abreRateioContrato()
{
    if (Tcpr.isEditing()) {
        ui::warning(s("Grave a CPR antes de inserir o rateio por contratos."));
        return;
    }
    if (!Tcpr.isActive() || Tcpr.isEmpty()) {
        ui::warning(s("Nenhuma conta selecionada."));
        return;
    }
    // By the record's id: its client and value are read from the saved row.
    TfrmRateioContrato* rateio = nullptr;
    QWidget* tela = ui_common::createScreenWith(s("TfrmRateioContrato"), this, rateio);
    if (!tela) return;
    // The window has not been shown yet when the record is refused, so it is deleted here instead
    // of being left hidden under this form.
    if (!rateio->IniciaRegistro(Tcpr.value(s("Cpr_ident")).toInt())) {
        delete tela;
        return;
    }
    tela->show();
}

// Splits a receivable among clients. The situation is collected first and judged by
// VerificaRateioCliente, which returns the refusal text and whether it is a warning. The formula
// stays empty when the kind, the status or an edit already rules the split out.
void TForm_cpr::btnRateioClick()
{
    db::Database db = core::database();
    SituacaoRateioCliente st;
    st.comRegistros = Tcpr.isActive() && !Tcpr.isEmpty();
    st.editando = Tcpr.isEditing();
    // An id above 0 is required, so a record being inserted counts as listed but not as one that
    // can be split.
    st.comRegistro = st.comRegistros && Tcpr.value(s("Cpr_ident")).toInt() > 0;
    QList<CotaRateioCliente> formula;
    if (st.comRegistro) {
        st.tipo = Tcpr.value(s("Tipo")).toString();
        st.status = Tcpr.value(s("Status")).toInt();
        // The formula is read only once the record's kind and status allowed it.
        if (st.tipo.trimmed() == s("R") && st.status >= 0 && st.status <= 2 && !st.editando)
            formula = FormulaRateioCliente(db, Tcpr.value(s("Cliente")).toString().trimmed());
    }
    if (const std::optional<RecusaRateioCliente> recusa = VerificaRateioCliente(st, formula, m_rotuloRateioPlural)) {
        if (recusa->aviso) ui::warning(recusa->texto);
        else ui::information(recusa->texto);
        return;
    }
    if (!ui::confirm(PerguntaRateioCliente())) return;
    const int origem = Tcpr.value(s("Cpr_ident")).toInt();
    PedidoRateioCliente p;
    p.origem = origem;
    p.rotuloPlural = m_rotuloRateioPlural;
    p.usuario = core::session().userCode;
    // One server time is taken for the whole operation instead of one for each record.
    p.agora = core::DataServidor();
    p.excluiOrigem = m_excluiAposRateio;
    p.modoCentral = m_modoCentral;
    p.retencao = LeConfiguracaoGravacaoCPR(db).retencao;
    // The retention terms are looked up from the record handed to the callback, so each one is
    // judged by its own types, currency and client rather than by those of the source.
    p.condicoes = [](const RegistroCPR& r) { return core::Condicoes_de_retencao(r.tipolan, r.tipo, r.moeda, r.cliente); };
    ResultadoRateioCliente r;
    // Both failure paths return before the refresh; an abort does so silently, other errors with a
    // message.
    try {
        r = RateiaEntreClientes(db, p);
    } catch (const ui::Abort&) {
        return;
    } catch (const std::exception& e) {
        if (!core::TrataErroRede(this, e)) ui::error(MensagemErroRateio(QString::fromUtf8(e.what())));
        return;
    }
    ReposicionaAposRateio(origem);
    // The source may be gone when m_excluiAposRateio is set. The locate then fails and no row is
    // selected.
    if (Tcpr.isActive() && Tcpr.locate(s("Cpr_ident"), origem))
        ui_common::selecionaLinhas(cxGridCprDBTableView, {Tcpr.row()});
    ui::information(MensagemRateioConcluido(r));
}

void TForm_cpr::btnRateioFTClick()
{
    const QList<int> linhas = ui_common::linhasSelecionadas(cxGridCprDBTableView);
    // With no row selected the current record counts as one, so a plain click works without a
    // selection. Three selected rows give 3 and are refused.
    const int selecionadas = linhas.isEmpty() ? (Tcpr.isActive() && !Tcpr.isEmpty() ? 1 : 0) : int(linhas.size());
    if (selecionadas != 1) {
        ui::warning(s("Deve ser selecionada UMA CPR para ser rateada."));
        return;
    }
    const int id = linhas.isEmpty() ? Tcpr.value(s("Cpr_ident")).toInt()
                                    : Tcpr.valueAt(linhas.first(), s("Cpr_ident")).toInt();
    // The hour apportionment is the fee contracts' screen, prepared for one invoice.
    QWidget* tela = ui_common::createScreen(s("TfrmRatearCPRPorHoras"), this,
                                            s("rateioFatura(") + QString::number(id) + s(")"));
    if (!tela) return;
    ui_common::showModal(tela);
    db::Database db = core::database();
    // Runs after the hours screen has been shown, so the payments pick up what was apportioned
    // there. The records are then opened again, and the locate by id restores the position.
    PropagaIdentRateBaixas(db, id);
    abrecpr(false);
    if (Tcpr.isActive()) Tcpr.locate(s("Cpr_ident"), id);
}

} // namespace lavrix::payables
