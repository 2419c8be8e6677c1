/*
 * Cancels an issued reimbursement invoice, from the user's questions to the final message. Inside
 * the transaction each step turns its own error into a FalhaCancelamentoDeb, whose fields tell the
 * single handler what to show and record once the rollback is done. The handlers only set a flag;
 * the closing audit row, message and outcome follow after the transaction's scope has ended.
 */
#include "expenses/rules/cancelamentofaturadeb.h"

#include "core/audit/audit.h"
#include "core/money/faturamento.h"
#include "core/routines/contadores.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QScopeGuard>
#include <exception>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// A failure met while writing, told after the rollback.
struct FalhaCancelamentoDeb {
    // Empty when the user declined to go on: the rollback then happens without an error box of its
    // own.
    QString mensagem;
    bool comunica = false;  // the unexpected-situation dialog follows
    bool auditaStatus = false; // the "ERRCancStat" audit row follows
};

// Statuses that block the cancellation: a single receivable at 3, 4 or 5 stops the whole invoice.
bool baixadaDeb(const ReceitaCancelamentoDeb& r) { return r.status == 3 || r.status == 4 || r.status == 5; }

// The client every statement uses: the bound client wins over the typed one.
QString clienteEfetivo(const PedidoCancelamentoFaturaDeb& p)
{
    return p.clienteVinculado.isEmpty() ? p.chave.cliente.trimmed() : p.clienteVinculado;
}

} // namespace

ResultadoCancelamentoDeb CancelaFaturaDeb(db::Database& db, const PedidoCancelamentoFaturaDeb& p)
{
    // The outcome starts as Interrompida, so the early returns below need not set it.
    ResultadoCancelamentoDeb r;
    ChaveFaturaDeb chave = p.chave;
    chave.numero = chave.numero.trimmed();
    chave.cliente = clienteEfetivo(p);
    // The typed client is kept apart because the failure audit rows record it even when a bound
    // client replaced it in the key.
    const QString caixaCliente = p.chave.cliente.trimmed();
    if (!p.listaAberta) {
        ui::warning(s("Nenhuma fatura para cancelar !"));
        return r;
    }
    // Asked only when neither a bound nor a typed client narrows the key; two clients sharing a
    // number would otherwise be cancelled together.
    if (chave.cliente.isEmpty() && !p.ignorarClientes && ContaClientesReceitasDeb(db, chave) > 1) {
        ui::error(s("Foi encontrada mais de uma Fatura com o mesmo número para clientes diferentes. Favor informar o cliente."));
        r.desfecho = DesfechoCancelamentoDeb::InformeCliente;
        return r;
    }
    if (!ui::confirm(s("Confirma Cancelamento da Fatura?"))) return r;
    const QList<ReceitaCancelamentoDeb> receitas = ReceitasFaturaDeb(db, chave);
    int boleto = 0;
    // The first receivable stands for the invoice in the month check and in the search for a slip.
    if (!receitas.isEmpty()) {
        try {
            core::VerificaFechamentoCPR(receitas.front().cprIdent);
        } catch (const ui::Abort&) {
            return r;
        }
        const int codigo = receitas.front().codigoBoleto;
        // The code alone is not enough, the slip's row must exist too; otherwise boleto stays 0
        // and the slip step in the transaction is skipped.
        if (codigo > 0 && db.scalar(s("SELECT COUNT(*) FROM Rirod_Boleto WHERE codigo_boleto = :c"), {{s("c"), codigo}}).toInt() > 0) {
            if (!ui::confirm(s("Atenção, existe um boleto associado a esta CPR. \rO boleto será cancelado automático, deseja continuar ?")))
                return r;
            boleto = codigo;
        }
    }
    // Declining this question does not return at once as the earlier ones do: it passes through
    // the rollback path and ends as NaoCancelada.
    bool seguir = true;
    if (receitas.isEmpty() || receitas.front().status == 0)
        seguir = ui::confirm(s("Não foi encontrada Fatura com este numero no CPR ou a mesma foi alterada ou reaberta manualmente. "
                               "Deseja cancelar os debites mesmo assim? (NÃO RECOMENDADO)"));

    ui::MostraMensagem(s("AGUARDE, CANCELANDO A FATURA..."), 4);
    // Closes the wait message on whatever way out is taken, unless the failure handler has closed
    // it earlier and dismissed the guard.
    auto fecha = qScopeGuard([] { ui::FechaMensagem(s("Fechando....")); });
    const QString momento = p.agora.toString(s("dd/MM/yyyy HH:mm:ss"));
    const QString linha = s("\rFatura Cancelada em ") + momento + s(" por ") + p.usuario;
    bool falhou = false;
    {
        db::Transaction t(db);
        try {
            // An empty failure: no message, no flags, just the jump to the handler.
            if (!seguir) throw FalhaCancelamentoDeb{};
            if (p.aposAbrir) p.aposAbrir();
            // Checked before the first write; the row count below catches a receivable settled
            // between the reading and the update. With three read and two updated, the invoice is
            // refused.
            for (const ReceitaCancelamentoDeb& x : receitas)
                if (baixadaDeb(x))
                    throw FalhaCancelamentoDeb{s("Uma ou mais faturas já estão baixadas ou canceladas. Operação Abortada.")};
            QList<int> cprs;
            for (const ReceitaCancelamentoDeb& x : receitas) cprs << x.cprIdent;
            try {
                // Fewer rows than read: another user settled one meanwhile.
                if (CancelaReceitasDeb(db, cprs, linha) != cprs.size())
                    throw FalhaCancelamentoDeb{s("Uma ou mais faturas já estão baixadas ou canceladas. Operação Abortada.")};
            } catch (const FalhaCancelamentoDeb&) {
                throw;
            } catch (const std::exception& e) {
                // The one failure that sets comunica, so the caller receives erroComunicar and can
                // open its dialog.
                throw FalhaCancelamentoDeb{s("Ocorreu um erro no cancelamento da fatura : ") + ui::exceptionText(e), true};
            }
            try {
                CancelaVinculosDeb(db, cprs, p.usuario);
            } catch (const std::exception&) {
                throw FalhaCancelamentoDeb{s("Erro ao atualizar tabela Rirod_Faturamento_Assoc")};
            }
            // One audit row per receivable, written inside the transaction so that it stands or
            // falls with the cancellation.
            for (int i = 0; i < cprs.size(); ++i)
                core::GravaSegNaConexao(db, p.usuario, s("Faturadeb"), s("Cancela"), chave.tipoDoc, chave.numero, p.clienteDebite);
            if (p.modoCentral && !cprs.isEmpty()) core::CancelaCentralFat(chave.numero, s("D"));
            try {
                // Runs even with no receivables: after a yes to the "NÃO RECOMENDADO" question,
                // reopening the expenses is the work that remains.
                ReabreDebitesFatura(db, chave.numero, chave.cliente, linha);
            } catch (const std::exception&) {
                throw FalhaCancelamentoDeb{s("Impossível atualizar Debite. Operação cancelada"), false, true};
            }
            if (boleto > 0) {
                try {
                    CancelaBoletoFaturaDeb(db, boleto, p.usuario);
                } catch (const std::exception&) {
                    throw FalhaCancelamentoDeb{s("Impossível atualizar Boleto. Operação cancelada"), false, true};
                }
                core::GravaSegNaConexao(db, p.usuario, s("BoletoFatDeb"), s("Cancela"), QString::number(boleto), {}, {});
            }
            // Comes after the last write, so an exception in any step above leaves nothing
            // committed.
            t.commit();
        } catch (const FalhaCancelamentoDeb& f) {
            // Rolled back before any dialog, so the transaction is not held open while the user
            // reads. The audit rows of a failure are also written after this point, or the
            // rollback would take them along.
            t.rollback();
            falhou = true;
            if (!f.mensagem.isEmpty()) {
                // The wait message has to go before the error box appears; dismissing the guard
                // keeps it from being closed a second time.
                fecha.dismiss();
                ui::FechaMensagem(s("Fechando...."));
                ui::error(f.mensagem);
            }
            if (f.comunica) {
                r.erroComunicar = f.mensagem;
                r.detalheErro = s("Erro no cancelamento da fatura ( Debite ) de número ") + chave.numero +
                                s("\r Componente : TcprCanc");
            }
            if (f.auditaStatus) core::GravaSeg(s("FaturaDeb"), s("ERRCancStat"), chave.numero, caixaCliente, {});
        } catch (const std::exception& e) {
            // Reached by errors that no inner step has wrapped, such as one from the commit.
            t.rollback();
            falhou = true;
            ui::error(s("Ocorreu um erro no cancelamento da fatura : ") + ui::exceptionText(e));
        }
    }
    if (falhou) {
        core::GravaSeg(s("CancFatDeb"), s("Rollback"), chave.numero, caixaCliente, {});
        ui::showMessage(s("Erro no cancelamento de fatura. Fatura não foi cancelada!"));
        r.desfecho = DesfechoCancelamentoDeb::NaoCancelada;
        return r;
    }
    r.desfecho = DesfechoCancelamentoDeb::Cancelada;
    return r;
}

} // namespace lavrix::expenses
