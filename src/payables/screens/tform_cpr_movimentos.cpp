// The sideways steps of the payables/receivables screen: "&Voltar a Dep."
// (the current record, or with "Liberar por faixa" every one listed),
// "Aguard. câmbio" and "&Voltar a Lib." on the tab "Liberação", and the
// operations beside them: "A&lterar valor" over the recurring open
// payables, the release of a payable frozen by a payment remittance and
// "Cancelar CPR". Status moves without the save checks go through the
// optimistic update (moveCprDireto); the cancellation saves with them.
#include "payables/screens/tform_cpr.h"

#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/comissoes.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/movimentacaocpr.h"
#include "payables/data/registrocpr.h"
#include "payables/rules/estornobaixacpr.h"
#include "payables/screens/painelliberacaocpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_libera.h"
#include "platform/db/database.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;
namespace access = core::access;

namespace {
// Passed to moveCprDireto to skip the commission step altogether; the remittance release uses it,
// since that move leaves Status as it was.
constexpr int kSemComissaoMov = -1;
} // namespace

// Builds the "Operações" box on the "Liberação" tab and connects its three buttons together with
// the three of the approval panel. Both registro and liberacao must exist before this runs: the
// box is parented to a page of the first, and the handlers attach to buttons of the second.
void TForm_cpr::montaMovimentos()
{
    auto* caixa = new QGroupBox(s("Operações"), registro->tsLiberacao);
    caixa->setObjectName(s("gbMovimentosCpr"));
    auto* v = new QVBoxLayout(caixa);
    btnAlterarValor = botao(caixa, "btnAlterarValor", s("A&lterar valor"), true);
    btnDesbloqueiaRemessa =
        botao(caixa, "btnDesbloqueiaRemessa",
              s("Desbloquear conta congelada em Envio de Remessa Bancária de Pagamento de Fornecedor"), true);
    // The long caption may be cut on a narrow window; the hint keeps it whole.
    btnDesbloqueiaRemessa->setToolTip(btnDesbloqueiaRemessa->text());
    // The ignored horizontal policy stops the long caption from dictating the width of the box;
    // the minimum of 220 on the next line keeps the button usable when the window narrows.
    btnDesbloqueiaRemessa->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    btnDesbloqueiaRemessa->setMinimumWidth(220);
    btnCancelarCPR = botao(caixa, "btnCancelarCPR", s("Cancelar CPR"), true);
    btnCancelarCPR->setVisible(m_mostraDesconto);
    for (QPushButton* b : {btnAlterarValor, btnDesbloqueiaRemessa, btnCancelarCPR}) v->addWidget(b);
    v->addStretch(1);
    // Only a horizontal page layout takes the box as a further column. With another layout the
    // cast gives null and the box stays a child of the page that no layout positions.
    if (auto* colunas = qobject_cast<QHBoxLayout*>(registro->tsLiberacao->layout())) colunas->addWidget(caixa);
    ui::conecta(liberacao->BtVolta, &QPushButton::clicked, this, [this] { BtVoltaClick(); });
    ui::conecta(liberacao->btCambio, &QPushButton::clicked, this, [this] { btCambioClick(); });
    ui::conecta(liberacao->btVoltaLib, &QPushButton::clicked, this, [this] { btVoltaLibClick(); });
    ui::conecta(btnAlterarValor, &QPushButton::clicked, this, [this] { btnAlterarValorClick(); });
    ui::conecta(btnDesbloqueiaRemessa, &QPushButton::clicked, this, [this] { btnDesbloqueiaRemessaClick(); });
    ui::conecta(btnCancelarCPR, &QPushButton::clicked, this, [this] { btnCancelarCPRClick(); });
}

// Changes the stored record directly, without going through Tcpr or its edit mode. The read, the
// update and the optional commission step run in that order before one commit. False means that
// the record was not found or that the update did not report Gravado; both paths leave before the
// commit. The dataset still shows the old values afterwards, so callers refresh the screen
// themselves.
bool TForm_cpr::moveCprDireto(int ident, const db::Params& novos, const QString& linhaHistorico,
                              int alteracaoComissao)
{
    db::Database db = core::database();
    db::Transaction t(db);
    // These values serve twice: AtualizaCPR receives them as the state the change starts from, and
    // the commission step takes its entry types from them, as they were before the move.
    const db::Params lidos = LeCPR(db, ident);
    if (lidos.isEmpty()) return false;
    if (AtualizaCPR(db, ident, lidos, novos, linhaHistorico) != ResultadoAtualizacao::Gravado) return false;
    if (alteracaoComissao != kSemComissaoMov)
        core::AlteraComissao(alteracaoComissao, ident, 0, ColunaCPR(lidos, "Tipolan").toString(),
                             ColunaCPR(lidos, "Tipo").toString());
    t.commit();
    return true;
}

// Sends one record, or every one listed, back to status 0. Each record is moved in its own
// transaction, so the list is not all or nothing: with five records and an exception at the third,
// the first two stay moved and the last two are not tried.
void TForm_cpr::BtVoltaClick()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return;
    if (!F_TemAcesso(access::CprVoltarDepReceber, access::CprVoltarDepPagar, true)) return;
    if (!ValidaStateCPR()) return;
    // 2. The competence check is off until the screen is shown again.
    m_verificaDataBloqueio = false;
    // 3. The approval dialog prepared for the step.
    TForm_Libera* d = TForm_Libera::instancia();
    // The dialog is obtained rather than built here, so the controls this step does not use are
    // hidden one by one, and the sub-status choice is cleared to -1 so that no earlier selection
    // remains.
    d->setWindowTitle(s("Volta ao  Departamento"));
    d->Label1->setText(s("Confirma a volta do Pagamento/Recebimento?"));
    d->Label2->setText(QString());
    d->Label2->setVisible(false);
    d->Editrestr->setVisible(false);
    d->cbRestricoes->setVisible(false);
    d->DataRestricao->setVisible(false);
    d->Lbl_SubStatus->setVisible(false);
    d->DBLook_SubStatus->setVisible(false);
    d->DBLook_SubStatus->setCurrentIndex(-1);
    // The tick counts only while the box is enabled; a tick left on a disabled box is treated as a
    // move of the current record alone.
    const bool faixa = liberacao->chkFaixa->isChecked() && liberacao->chkFaixa->isEnabled();
    // 4 and 5. The range question, then the dialog.
    if (faixa && !ui::confirm(s(PerguntaVoltaFaixa))) return;
    if (!d->inicia()) return;
    const int atual = Tcpr.value(s("Cpr_ident")).toInt();
    const QString usuario = core::session().userCode;
    QList<int> idents;
    // The whole list of ids is gathered before the first move, so the loop below does not depend
    // on grid rows or on the dataset position while the records change. It covers the records the
    // grid lists, not just the selected ones.
    if (faixa) {
        for (const QModelIndex& i : cxGridCprDBTableView->gridModel()->recordIndexes())
            idents << Tcpr.valueAt(i.row(), s("Cpr_ident")).toInt();
    } else {
        idents << atual;
    }
    try {
        cxGridCprDBTableView->setUpdatesEnabled(false);
        // Painting resumes however the block is left. On an exception the guard runs before the
        // handlers below, so an error message never appears over a frozen grid.
        const auto restaura = qScopeGuard([this] { cxGridCprDBTableView->setUpdatesEnabled(true); });
        db::Database db = core::database();
        for (int ident : idents) {
            // The record as stored decides: only those awaiting approval or released go back.
            const db::Params lidos = LeCPR(db, ident);
            if (lidos.isEmpty() || !VoltaAoDepartamento(ColunaCPR(lidos, "Status").toInt())) continue;
            moveCprDireto(ident, {{s("Status"), 0}},
                          LinhaHistoricoVoltaDepartamento(faixa, core::DataServidor(), usuario),
                          core::alteracaocomissao::Bloqueia);
        }
    } catch (const ui::Abort&) {
        // An abort is passed on unreported and also skips the refresh below, unlike other
        // exceptions, which are shown before the refresh goes ahead.
        throw;
    } catch (const std::exception& e) {
        if (!core::TrataErroRede(this, e)) ui::error(s("Erro ao movimentar a CPR.\r") + ui::exceptionText(e));
    }
    // The refresh also follows a reported error, because some of the records may already have been
    // committed. The id saved before the loop brings the screen back to the record the user was
    // on.
    ProcuraNovamente(atual);
    cxGridCprDBTableView->view()->clearSelection();
    libera();
    AtualizaPaineisCPR();
    CarregaDetalhesCPR();
}

namespace {
// "Aguard. câmbio" and "&Voltar a Lib.": the status alone, no history line.
void mudaStatusSimplesCpr(TForm_cpr* tela, int status)
{
    // A free function has no direct reach to the screen's members, so the dataset comes through
    // the form's cpr() accessor.
    db::RecordSet& cpr = tela->cpr();
    if (!cpr.isActive() || cpr.isEmpty()) return;
    if (!tela->ValidaStateCPR()) return;
    const int ident = cpr.value(s("Cpr_ident")).toInt();
    db::Database db = core::database();
    const db::Params lidos = LeCPR(db, ident);
    if (lidos.isEmpty()) return;
    // The update is conditional on the values just read. When it is not reported as Gravado, the
    // user is warned and the screen keeps what it was showing.
    if (AtualizaCPR(db, ident, lidos, {{s("Status"), status}}) != ResultadoAtualizacao::Gravado) {
        ui::warning(s(MsgCPRAlteradaPorOutro));
        return;
    }
    tela->ProcuraNovamente(ident);
    tela->libera();
    tela->AtualizaPaineisCPR();
    tela->CarregaDetalhesCPR();
}
} // namespace

void TForm_cpr::btCambioClick() { mudaStatusSimplesCpr(this, 7); }

void TForm_cpr::btVoltaLibClick() { mudaStatusSimplesCpr(this, 2); }

// Uses the current record as the model for a change over the recurring ones. Its client, centre,
// types, unit, due date and both values fill the request, and AlteraValorRecorrentes does the work
// from there.
void TForm_cpr::btnAlterarValorClick()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return;
    if (!F_TemAcesso(access::AlterarValorReceber, access::AlterarValorPagar, true)) return;
    if (!ValidaStateCPR()) return;
    const int ident = Tcpr.value(s("Cpr_ident")).toInt();
    m_cprIdentAtual = ident;
    if (!ui::confirm(PerguntaAlteraValor())) return;
    db::Database db = core::database();
    // The criteria come from the stored row rather than from the grid, so they do not depend on
    // which columns the search brought.
    const RegistroCPR r = RegistroDeColunas(LeCPR(db, ident));
    AlteracaoValorCPR a;
    a.cliente = r.cliente;
    a.centro = r.centro;
    a.tipolan = r.tipolan;
    a.tipodoc = r.tipodoc;
    a.unidade = r.unidade;
    a.vencimento = r.dtVencim.date();
    a.valor = r.valor;
    a.valorOr = r.valorOr;
    const ResultadoAlteracaoValor feito = AlteraValorRecorrentes(db, a);
    // A document number in this field signals a refusal, and the message names that document. The
    // search is not repeated in that case.
    if (!feito.numdocSomaZero.isEmpty()) {
        ui::warning(MensagemRateioSomaZero(feito.numdocSomaZero));
        return;
    }
    // Several records may have changed, so the entire search runs again instead of a refresh of
    // one record; the locate then returns to where the user was.
    procbClick();
    if (Tcpr.isActive()) Tcpr.locate(s("Cpr_ident"), ident);
}

void TForm_cpr::btnDesbloqueiaRemessaClick()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return;
    if (!F_TemAcesso(access::DesbloquearRemessaReceber, access::DesbloquearRemessaPagar, true)) return;
    if (!ValidaStateCPR()) return;
    const int ident = Tcpr.value(s("Cpr_ident")).toInt();
    db::Database db = core::database();
    const db::Params lidos = LeCPR(db, ident);
    if (lidos.isEmpty()) return;
    // Both statuses are judged on the stored row, not on what the grid shows, and a record that
    // does not qualify is left alone without a message.
    if (!DesbloqueioRemessaPermitido(ColunaCPR(lidos, "Status").toInt(), ColunaCPR(lidos, "status_envio_pagfor").toInt()))
        return;
    // Only status_envio_pagfor returns to 0, with a history line naming the user and the server
    // date. Status and the commissions are not touched.
    if (!moveCprDireto(ident, {{s("status_envio_pagfor"), 0}},
                       LinhaHistoricoDesbloqueio(core::DataServidor(), core::session().userCode), kSemComissaoMov)) {
        ui::warning(s(MsgCPRAlteradaPorOutro));
        return;
    }
    ProcuraNovamente(ident);
    libera();
    AtualizaPaineisCPR();
}

// Unlike the moves above, the cancellation edits Tcpr and saves through GravaCPR, so the order
// matters: refusals and the question first, then edit mode, then the new values, then the save and
// its audit entry.
void TForm_cpr::btnCancelarCPRClick()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return;
    // 1 and 2. Not while editing; not twice.
    if (const std::optional<QString> recusa = RecusaCancelamentoCPR(Tcpr.isEditing(), Tcpr.value(s("Status")).toInt())) {
        ui::warning(*recusa);
        return;
    }
    // 3. A record its invoicing screen must cancel.
    db::Database db = core::database();
    // Read from the database, so the invoicing check sees the saved record.
    const RegistroCPR atual = RegistroDeColunas(LeCPR(db, Tcpr.value(s("Cpr_ident")).toInt()));
    if (CancelamentoPeloFaturamento(atual)) return;
    if (!ui::confirm(s(PerguntaCancelamentoCPR))) return;
    // 5. Saved with the save checks; the edit asks the edit codes.
    if (!garanteEdicaoCpr()) return;
    Tcpr.setValue(s("Status"), 5);
    // The cancellation line is appended to the existing history, which is kept whole.
    Tcpr.setValue(s("Historico"), Tcpr.value(s("Historico")).toString() +
                                      LinhaHistoricoCancelamento(core::DataServidor(), core::session().userCode));
    RegistroCPR r = registroEditado();
    const int ident = GravaCPR(r, false);
    // An id of zero means nothing was saved. The pending edit is then dropped, so that status 5
    // and its history line do not linger in the dataset for a later save.
    if (!ident) {
        if (Tcpr.isEditing()) Tcpr.cancel();
        return;
    }
    // Reached only after a successful save, so a refused or failed cancellation leaves no audit
    // entry from here.
    core::GravaSegNaConexao(db, core::session().userCode, s("TCpr"), s("Cancela CPR"), r.tipodoc,
                            r.numdoc, r.cliente, r.valor);
    libera();
    AtualizaPaineisCPR();
    CarregaDetalhesCPR();
}

} // namespace lavrix::payables
