// The approval steps of the payables/receivables screen's tab "Liberação":
// "&Departamento", "&Diretoria", "&Rejeitado" and "&Todas" on the current
// record or, with "Liberar por faixa", on every record listed, each save
// through GravaCPR with the lock-date check off; and libera, the buttons
// by the current record.
#include "payables/screens/tform_cpr.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/comissoes.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "payables/rules/liberacaocpr.h"
#include "payables/screens/painelliberacaocpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_libera.h"
#include "platform/db/database.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lavrix::payables {

using ::lavrix::text::s;
namespace access = core::access;

namespace {

// The access codes (receivable, payable) of each step.
std::pair<const char*, const char*> codigosPassoLiberacao(PassoLiberacao passo)
{
    switch (passo) {
    case PassoLiberacao::Departamento: return {access::CprDepartamentoReceber, access::CprDepartamentoPagar};
    case PassoLiberacao::Diretoria: return {access::CprDiretoriaReceber, access::CprDiretoriaPagar};
    case PassoLiberacao::Rejeicao: return {access::CprRejeitarReceber, access::CprRejeitarPagar};
    case PassoLiberacao::Todas: return {access::CprTodasReceber, access::CprTodasPagar};
    }
    return {nullptr, nullptr};
}

// Restores a flag and the grid's repainting whatever ends the scope.
class SuspensaoLiberacao {
public:
    SuspensaoLiberacao(bool& flag, bool valor, QWidget* grade) : m_flag(flag), m_antes(flag), m_grade(grade)
    {
        m_flag = valor;
        if (m_grade) m_grade->setUpdatesEnabled(false);
    }
    ~SuspensaoLiberacao()
    {
        m_flag = m_antes;
        if (m_grade) m_grade->setUpdatesEnabled(true);
    }
    SuspensaoLiberacao(const SuspensaoLiberacao&) = delete;
    SuspensaoLiberacao& operator=(const SuspensaoLiberacao&) = delete;

private:
    bool& m_flag;
    bool m_antes;
    QWidget* m_grade;
};

} // namespace

void TForm_cpr::montaLiberacao()
{
    liberacao = new PainelLiberacaoCPR(registro->tsLiberacao);
    if (auto* colunas = qobject_cast<QHBoxLayout*>(registro->tsLiberacao->layout())) colunas->addWidget(liberacao);
    ui::conecta(liberacao->BtDep, &QPushButton::clicked, this, [this] { BtDepClick(); });
    ui::conecta(liberacao->BTDir, &QPushButton::clicked, this, [this] { BTDirClick(); });
    ui::conecta(liberacao->BtRej, &QPushButton::clicked, this, [this] { BtRejClick(); });
    ui::conecta(liberacao->BTTodos, &QPushButton::clicked, this, [this] { BTTodosClick(); });
    // The back-steps are connected by montaMovimentos.
    connect(&Tcpr, &db::RecordSet::currentChanged, this, [this] { libera(); });
    connect(&Tcpr, &db::RecordSet::stateChanged, this, [this] { libera(); });
}

void TForm_cpr::BtDepClick() { passoLiberacao(PassoLiberacao::Departamento); }
void TForm_cpr::BTDirClick() { passoLiberacao(PassoLiberacao::Diretoria); }
void TForm_cpr::BtRejClick() { passoLiberacao(PassoLiberacao::Rejeicao); }
void TForm_cpr::BTTodosClick() { passoLiberacao(PassoLiberacao::Todas); }

void TForm_cpr::libera()
{
    const bool comRegistro = Tcpr.isActive() && (!Tcpr.isEmpty() || Tcpr.isEditing());
    EntradaBotoesLiberacao e;
    e.comRegistro = comRegistro;
    if (comRegistro) {
        e.status = Tcpr.value(s("Status")).toInt();
        if (Tcpr.findField(s("status_envio_pagfor"))) e.statusEnvioPagFor = Tcpr.value(s("status_envio_pagfor")).toInt();
        e.valor = Currency::fromVariant(Tcpr.value(s("Valor")));
        e.valorMax = core::datamGer().sistemaMoeda(s("ValorMax"));
        e.acessoDiretoria = F_TemAcesso(access::CprDiretoriaReceber, access::CprDiretoriaPagar, false);
        e.acessoFaixa = F_TemAcesso(access::CprLiberaFaixaReceber, access::CprLiberaFaixaPagar, false);
    }
    const BotoesLiberacao b = EstadoBotoesLiberacao(e);
    liberacao->BtDep->setEnabled(b.departamento);
    liberacao->BtRej->setEnabled(b.rejeitado);
    liberacao->BTDir->setEnabled(b.diretoria);
    liberacao->BTTodos->setEnabled(b.todas);
    liberacao->chkFaixa->setEnabled(b.faixa);
    liberacao->BtVolta->setEnabled(b.voltaDep);
    liberacao->btCambio->setEnabled(b.cambio);
    liberacao->btVoltaLib->setEnabled(b.voltaLib);
    if (auto* baixa = findChild<QPushButton*>(s("BtBaixa"))) baixa->setEnabled(b.baixa);
    if (auto* desbloqueio = findChild<QPushButton*>(s("btnDesbloqueiaRemessa"))) desbloqueio->setEnabled(b.desbloqueioRemessa);
}

bool TForm_cpr::preparaDialogoLiberacao(PassoLiberacao passo)
{
    const PreparoLiberacao p = PreparaLiberacao(passo, core::datamGer().LeParametroLogico(s("SubStatusCPR")));
    TForm_Libera* d = TForm_Libera::instancia();
    d->setWindowTitle(p.titulo);
    d->Label1->setText(p.pergunta);
    d->Label2->setText(p.rotulo);
    d->Label2->setVisible(p.motivoVisivel);
    d->Editrestr->setVisible(p.motivoVisivel);
    d->Editrestr->setFixedHeight(p.alturaMotivo);
    d->Lbl_SubStatus->setVisible(p.subStatusVisivel);
    d->DBLook_SubStatus->setVisible(p.subStatusVisivel);
    if (p.subStatusVisivel) d->carregaSubStatus();
    d->DBLook_SubStatus->setCurrentIndex(-1);
    d->cbRestricoes->setVisible(false);
    d->DataRestricao->setVisible(false);
    return p.subStatusVisivel;
}

void TForm_cpr::passoLiberacao(PassoLiberacao passo)
{
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return;
    const auto [receber, pagar] = codigosPassoLiberacao(passo);
    if (!F_TemAcesso(receber, pagar, true)) return;
    const bool faixa = passo != PassoLiberacao::Rejeicao && liberacao->chkFaixa->isChecked() &&
                       liberacao->chkFaixa->isEnabled();
    if (faixa && !cxGridCprDBTableView->gridModel()->grouping().isEmpty()) {
        ui::warning(QString::fromUtf8(MensagemGradeAgrupada));
        return;
    }
    // The step's saves skip the lock date.
    SuspensaoLiberacao semBloqueio(m_verificaDataBloqueio, false, nullptr);
    if (faixa && !ui::confirm(PerguntaFaixaLiberacao(passo))) return;
    TForm_Libera* d = TForm_Libera::instancia();
    QString motivo;
    int subStatus = 0;
    QString textoSubStatus;
    for (;;) {
        const bool pedeSubStatus = preparaDialogoLiberacao(passo);
        if (!d->inicia()) return;
        if (pedeSubStatus && d->subStatus() == 0) {
            ui::warning(s("Favor selecionar o substatus !"));
            continue;
        }
        motivo = d->Restricao;
        subStatus = d->subStatus();
        textoSubStatus = d->textoSubStatus();
        break;
    }
    if (passo == PassoLiberacao::Rejeicao) {
        d->Lbl_SubStatus->setVisible(false);
        d->DBLook_SubStatus->setVisible(false);
        d->DBLook_SubStatus->setCurrentIndex(-1);
        d->Editrestr->setFixedHeight(80);
    }
    const AlvoLiberacao alvo{passo, faixa, motivo, subStatus, textoSubStatus};
    if (passo == PassoLiberacao::Todas) {
        try {
            // A pending edit is saved first.
            if (Tcpr.isEditing() && !gravaEdicao(true)) return;
            if (faixa) {
                liberaFaixa(alvo);
            } else {
                const int ident = Tcpr.value(s("Cpr_ident")).toInt();
                ResultadoLiberacao feito;
                {
                    SuspensaoLiberacao semPosGravacao(m_posGravacaoSuspensa, true, nullptr);
                    feito = aplicaLiberacao(alvo);
                }
                if (feito == ResultadoLiberacao::Gravado) ProcuraNovamente(ident);
            }
        } catch (const ui::Abort&) {
            throw;
        } catch (const std::exception& e) {
            if (!core::TrataErroRede(this, e)) ui::error(s("Erro ao movimentar a CPR.\r") + ui::exceptionText(e));
        }
    } else if (faixa) {
        liberaFaixa(alvo);
    } else {
        aplicaLiberacao(alvo);
    }
    libera();
    AtualizaPaineisCPR();
}

void TForm_cpr::liberaFaixa(const AlvoLiberacao& alvo)
{
    QList<int> idents;
    for (const QModelIndex& i : cxGridCprDBTableView->gridModel()->recordIndexes())
        idents << Tcpr.valueAt(i.row(), s("Cpr_ident")).toInt();
    const int atual = Tcpr.value(s("Cpr_ident")).toInt();
    {
        SuspensaoLiberacao semPosGravacao(m_posGravacaoSuspensa, true, cxGridCprDBTableView);
        for (int ident : idents) {
            if (!Tcpr.locate(s("Cpr_ident"), ident)) continue;
            if (aplicaLiberacao(alvo) == ResultadoLiberacao::Recusado) {
                if (Tcpr.isEditing()) Tcpr.cancel();
                break;
            }
        }
    }
    ProcuraNovamente(atual);
}

TForm_cpr::ResultadoLiberacao TForm_cpr::aplicaLiberacao(const AlvoLiberacao& alvo)
{
    const bool receber = Tcpr.value(s("Tipo")).toString().trimmed() == QLatin1String("R");
    const auto permitido = [&](int status, const Currency& valor) {
        if (!NovoStatusLiberacao(alvo.passo, status, receber)) return false;
        if (alvo.passo != PassoLiberacao::Todas || !alvo.faixa) return true;
        return TodasPermitida(status, valor, core::datamGer().sistemaMoeda(s("ValorMax")),
                              F_TemAcesso(access::CprDiretoriaReceber, access::CprDiretoriaPagar, false));
    };
    if (!permitido(Tcpr.value(s("Status")).toInt(), Currency::fromVariant(Tcpr.value(s("Valor")))))
        return ResultadoLiberacao::Ignorado;
    if (!garanteEdicaoCpr()) return ResultadoLiberacao::Recusado;
    // The record as stored decides: another user may have moved it.
    const RegistroCPR lido = RegistroDeColunas(m_lidosEdicao);
    if (!permitido(lido.status, lido.valor)) {
        Tcpr.cancel();
        return ResultadoLiberacao::Ignorado;
    }
    const int novo = *NovoStatusLiberacao(alvo.passo, lido.status, receber);
    const QString usuario = core::session().userCode;
    Tcpr.setValue(s("Status"), novo);
    Tcpr.setValue(s("Historico"), Tcpr.value(s("Historico")).toString() +
                                      LinhaHistoricoLiberacao(alvo.passo, alvo.faixa, core::DataServidor(), usuario,
                                                              alvo.motivo, alvo.textoSubStatus));
    if (alvo.passo == PassoLiberacao::Diretoria) Tcpr.setValue(s("Autoriz"), GeraNumeroAutorizacao());
    RegistroCPR r = registroEditado();
    db::Database db = core::database();
    db::Transaction t(db);
    if (alvo.passo == PassoLiberacao::Rejeicao) {
        r.idSubstatus = alvo.subStatus;
        // The commissions follow the rejected receivable in the same transaction.
        core::AlteraComissao(core::alteracaocomissao::Cancela, r.ident, 0, r.tipolan, r.tipo);
    }
    if (!GravaCPR(r, false)) return ResultadoLiberacao::Recusado;
    t.commit();
    return ResultadoLiberacao::Gravado;
}

} // namespace lavrix::payables
