/*
 * Looks up an OS invoice by its number and cancels it with the payable, orders, links and expenses
 * that hang on it. The search only reads and fills a result for the screen; the cancellation reads
 * again for itself, refuses on the first obstacle, and writes in one transaction. Audit rows mark
 * the start and the step at which most attempts ended.
 */
#include "expenses/rules/cancelamentofaturaos.h"

#include "core/audit/audit.h"
#include "core/routines/contadores.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <algorithm>
#include <exception>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// Records in passo how far an attempt got, such as "Duplicada", "Erro" or "Fim".
void auditaCancelOS(const QString& numero, const QString& passo) { core::GravaSeg(s("FaturaOS"), s("Cancel"), numero, passo, {}); }

} // namespace

ResultadoBuscaFaturaOS BuscaFaturaOS(db::Database& db, const QString& numero)
{
    ResultadoBuscaFaturaOS r;
    const QString n = numero.trimmed();
    if (n.isEmpty()) {
        ui::information(s("Atenção! Você não informou o número da fatura para pesquisa. Verifique."));
        return r;
    }
    r.ordens = OrdensDaFaturaOS(db, n);
    if (r.ordens.empty()) {
        ui::information(s("Atenção! O Núm. Fatura informado não contém faturamento vínculado."));
        return r;
    }
    r.pagaveis = PagaveisDaFaturaOS(db, n);
    // The total is the first payable's value, not a sum. An invoice with orders but no payable
    // still counts as found, with the total left at its default.
    if (!r.pagaveis.empty()) r.total = r.pagaveis.front().valor;
    r.ok = true;
    return r;
}

DesfechoCancelamentoOS CancelaFaturaOS(db::Database& db, const PedidoCancelamentoFaturaOS& p)
{
    const QString numero = p.numero.trimmed();
    if (!ui::confirm(s("Confirma Cancelamento da Fatura?"))) return DesfechoCancelamentoOS::Recusada;
    // Written before the checks, so a later refusal still leaves a trace; declining the
    // confirmation above leaves none.
    core::GravaSeg(s("FaturaOS"), s("CancelIni"), p.numero, {}, {});
    // Exactly one payable must answer to the number: two or more are ambiguous and none means
    // nothing to cancel, and both end as Recusada.
    const QList<int> cprs = PagaveisComVinculoOS(db, numero);
    if (cprs.size() > 1) {
        ui::information(s("Foi encontrada mais de uma fatura de OS com essa mesma numeração. \rO sistema não conseguiu identificar "
                          "qual delas deve ser cancelada. \rFavor ajustar os números dessas faturas para que sejam únicos."));
        auditaCancelOS(p.numero, s("Duplicada"));
        return DesfechoCancelamentoOS::Recusada;
    }
    if (cprs.isEmpty()) {
        ui::information(s("Não foi encontrada uma Fatura de OS com essa numeração. "));
        auditaCancelOS(p.numero, s("NaoExiste"));
        return DesfechoCancelamentoOS::Recusada;
    }
    const int cpr = cprs.front();
    const std::vector<DebiteFaturaOS> debites = DebitesDoPagavelOS(db, cpr);
    // One expense at status 1 is enough to refuse, because cancelling the payable would also
    // cancel an expense already invoiced.
    if (std::any_of(debites.begin(), debites.end(), [](const DebiteFaturaOS& d) { return d.status == 1; })) {
        ui::information(s("Essa fatura de OS possui debites associados que já foram faturados. \rEssa fatura não poderá ser "
                          "cancelada, a não ser que o faturamento de seus debites também seja cancelado. "));
        auditaCancelOS(p.numero, s("DebFaturado"));
        return DesfechoCancelamentoOS::Recusada;
    }
    if (!debites.empty() &&
        !ui::confirm(s("Essa fatura de OS possui debites associados. Esses debites serão CANCELADOS. Deseja prosseguir?"))) {
        auditaCancelOS(p.numero, s("NaoCancelaDeb"));
        return DesfechoCancelamentoOS::Recusada;
    }
    // The closed-month check (it skips itself when CancFaturaSemVerificarBloqueio is on).
    if (!numero.isEmpty()) {
        const std::vector<PagavelFaturaOS> fat = PagaveisDaFaturaOS(db, numero);
        if (!fat.empty()) {
            // Abort here means a refusal, not an error: nothing has been written yet, so returning
            // is enough.
            try {
                core::VerificaFechamentoCPR(fat.front().cpr);
            } catch (const ui::Abort&) {
                return DesfechoCancelamentoOS::Recusada;
            }
        }
    }
    const QString momento = p.agora.toString(s("dd/MM/yyyy HH:mm:ss"));
    try {
        // Declared inside the try, so it has already gone out of scope when the handler shows its
        // error box.
        db::Transaction t(db);
        CancelaPagavelOS(db, cpr, s("Fatura Cancelada em ") + momento + s(" por ") + p.usuario);
        LiberaOrdensFaturaOS(db, numero);
        CancelaVinculosDeb(db, {cpr}, p.usuario);
        // The list read before the transaction decides whether this step runs; the update itself
        // goes by the payable, not by that list.
        if (!debites.empty()) {
            // Runs after the payable, orders and links are written but before the commit, so an
            // exception thrown here exercises the undoing of those writes.
            if (p.antesDebites) p.antesDebites();
            CancelaDebitesPagavelOS(db, cpr,
                                    s("Debite referente à fatura de OS ") + numero + s(" cancelada em ") + momento + s(" por ") +
                                        p.usuario);
            // Belongs to the transaction, unlike the "Erro" row, which is written after it has
            // ended.
            core::GravaSegNaConexao(db, p.usuario, s("FaturaOS"), s("Cancel"), p.numero, s("CancelaDeb"), {});
        }
        t.commit();
    } catch (const std::exception& e) {
        ui::error(s("Falha no cancelamento da Fatura. Erro: ") + ui::exceptionText(e));
        auditaCancelOS(p.numero, s("Erro"));
        return DesfechoCancelamentoOS::Falhou;
    }
    // Success is recorded and announced only after the commit; a failure before it has already
    // returned Falhou.
    auditaCancelOS(p.numero, s("Fim"));
    ui::information(s("Fatura número ") + numero + s(" cancelada com sucesso."));
    core::GravaSeg(s("FaturaOS"), s("Cancela"), s("FAT"), p.numero, p.advogado);
    return DesfechoCancelamentoOS::Cancelada;
}

} // namespace lavrix::expenses
