/*
 * Carries out the follow-up of a committed contract invoice: drafts of the service invoices, a
 * silent copy for the document store, the printing and the cover. The receivable is read again
 * from the database, and its current type, status and amounts decide what is offered. Storing and
 * printing each create their own print screen, filled by the same helper.
 */
#include "billing/screens/geracaofatconttela.h"

#include "billing/data/faturacontratodados.h"
#include "billing/rules/ajustefaturamento.h"
#include "billing/rules/notasfiscaisfatcont.h"
#include "billing/screens/tform_fatcpr.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telarelquillon.h"

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// Fills in what both uses share and leaves the rest to the caller. The note goes into two entry
// fields, and the due date comes from the request's text, not from the receivable.
TForm_FatCpr* telaFaturaContrato(QWidget* tela, const PedidoFaturaContrato& p, const dados::SituacaoReceita& r)
{
    // An unregistered print screen has told the user already.
    auto* f = qobject_cast<TForm_FatCpr*>(ui_common::createScreen(s("TForm_FatCpr"), tela));
    // Null also covers a screen of another class registered under this name, because qobject_cast
    // rejects it.
    if (!f) return nullptr;
    f->entrada.ModoLista = true;
    f->entrada.ObsCPR = r.obs;
    f->entrada.TextoObs = r.obs;
    f->entrada.TipoDocFat = r.tipodoc;
    f->entrada.NumDocFat = r.numdoc;
    f->entrada.ClienteFat = r.cliente;
    f->entrada.FaturaIngles = false;
    f->entrada.DtVencimento = QDate::fromString(p.vencimento, s("dd/MM/yyyy")).startOfDay();
    f->entrada.DtDigitacao = p.agora.date().startOfDay();
    return f;
}

} // namespace

// Calls progresso without testing it, so the caller must pass a callable function.
int NotasFiscaisFatCont(db::Database& db, const PedidoFaturaContrato& p, const ResultadoFaturaContrato& r,
                        const std::function<void(int, int)>& progresso)
{
    if (!ui::confirm(s("Deseja gerar as notas fiscais?"))) return 0;
    PedidoNotasFiscais n;
    n.cprIdent = r.cprIdent;
    n.liquido = r.liquido;
    n.selecionadas = p.selecionadas;
    n.umPorProcesso = p.umPorProcesso;
    n.perfil = p.perfil;
    n.descricaoTipoLan = p.descricaoTipoLan;
    n.assinaturas = p.assinaturas;
    n.numdoc = p.numdoc;
    n.vencimento = QDate::fromString(p.vencimento.trimmed(), s("dd/MM/yyyy"));
    n.competencia = QDate::fromString(p.competencia.trimmed(), s("dd/MM/yyyy"));
    // A discount text that cannot be read as a Brazilian amount counts as zero.
    n.desconto = Currency::parseBr(p.desconto).value_or(Currency());
    n.moeda = p.moedaFaturar;
    n.dataCambio = p.dataCambio;
    n.multiplasMoedas = p.multiplasMoedas;
    n.usaNFSePorUnidade = core::datamGer().LeParametroLogico(s("UsaNFSePorUnidade"));
    n.usuario = p.usuario;
    const int total = int(p.selecionadas.size());
    // Adds the fixed total to each step's count. It captures local variables by reference, so it
    // must not be called after this function returns.
    n.progresso = [&](int feitas) { progresso(feitas, total); };
    const ResultadoNotasFiscais g = GeraNotasFiscais(db, n);
    // Brings the progress to its end whatever number of drafts was written or failed.
    progresso(total, total);
    // The messages go from the general notice to the single errors and then the summary, which is
    // left out when its text is empty.
    if (!g.aviso.isEmpty()) ui::warning(g.aviso);
    for (const QString& erro : g.erros) ui::error(erro);
    const QString mensagem = MensagemNotasFiscais(g.gravadas, g.falhas);
    if (!mensagem.isEmpty()) ui::information(mensagem);
    return g.gravadas;
}

// Expects at least one selected line, as the cover takes its sector from the last one.
void AposGeracaoFatCont(QWidget* tela, db::Database& db, const PedidoFaturaContrato& p, const ResultadoFaturaContrato& r)
{
    const std::optional<dados::SituacaoReceita> receita = dados::LeSituacaoReceita(db, r.cprIdent);
    // Without the receivable's row every later step is skipped, the cover included.
    if (!receita) return;
    if (core::datamGer().LeParametroLogico(s("GravarFaturaNoGed"))) {
        if (TForm_FatCpr* f = telaFaturaContrato(tela, p, *receita)) {
            f->entrada.IdCPR = r.cprIdent;
            f->entrada.ChaveGED = QString::number(r.cprIdent);
            f->entrada.GravaNoGED = true;
            f->entrada.AuditoriaGED = s("SalvaGED/FatProc");
            f->entrada.FormOrigem = tela;
            // The entries and the selection must be in place before the silent preview, which
            // takes no input from the user here.
            f->setFaturasAImprimir(SelecaoFatura::Selecionada);
            f->PreviewSilencioso();
        }
    }
    if (ui::confirm(s("Deseja imprimir a fatura?")) && ui_common::acessoPermitido(s(core::access::BoletoReceber))) {
        // A status of 4 or above blocks printing unless the installation's adjustment allows any
        // status.
        const bool status = receita->status < 4 || TemAjusteFaturamento(p.perfil, DiferencaFaturamento::ImprimeQualquerStatus);
        // Printing also needs type "R" and an open balance: 1,000.00 with 400.00 paid leaves
        // 600.00 and goes on, while a fully paid one opens no screen and shows no message.
        if (receita->tipo == s("R") && status && receita->valor - receita->valorPg > Currency()) {
            if (TForm_FatCpr* f = telaFaturaContrato(tela, p, *receita)) {
                f->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
                f->exec();
            }
        }
    }
    if (ui_common::InstalacaoComCapas(p.perfil))
        ui_common::OfereceCapaFatura(p.perfil, receita->numdoc, p.selecionadas.back().setor, receita->cliente);
}

} // namespace lavrix::billing
