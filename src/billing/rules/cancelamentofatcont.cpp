/*
 * Refuses a request that names no receivable, or one whose receivable has status 3 or above, and
 * otherwise does all the writes of the cancellation in one transaction. The status is read inside
 * that transaction and decides before the first write. The result carries a flag and a message for
 * the caller to show, while a lost connection is rethrown.
 */
#include "billing/rules/cancelamentofatcont.h"

#include "billing/data/cancelamentofatcontdados.h"
#include "core/audit/audit.h"
#include "core/money/comissoes.h"
#include "core/money/faturamento.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"

namespace lavrix::billing {

using ::lavrix::text::s;

ResultadoCancelamentoFatCont CancelaFaturaContrato(db::Database& db, const PedidoCancelamentoFatCont& p)
{
    ResultadoCancelamentoFatCont r;
    // Zero passes this test; only negative identifiers, such as the default -1, mean that nothing
    // was chosen.
    if (p.cprIdent < 0) {
        r.mensagem = s("Não foi selecionada uma fatura para cancelamento.");
        return r;
    }
    db::Transaction t(db);
    try {
        const std::optional<dados::FaturaCancelavel> f = dados::LeFaturaCancelavel(db, p.cprIdent);
        // Thrown inside the try, so a missing row ends in the last handler, with a rollback and
        // the same message as a failed write.
        if (!f) throw std::runtime_error("receivable not found");
        // Settled (3, 4) or cancelled (5) receivables stay as they are.
        if (f->status >= 3) {
            t.rollback();
            r.mensagem = s("Uma ou mais faturas já estão baixadas ou canceladas. Operação abortada.");
            return r;
        }
        dados::CancelaReceitaFatura(db, p.cprIdent);
        core::AlteraComissao(core::alteracaocomissao::Cancela, p.cprIdent, 0, f->tipolan, s("R"));
        dados::DesmarcaMovimentosFatura(db, p.cprIdent, p.numero, f->cliente);
        dados::CancelaMesesFatMinimo(db, p.cprIdent);
        dados::CancelaVinculosFatura(db, p.cprIdent, p.usuario);
        core::GravaSegNaConexao(db, p.usuario, s("FatProc"), s("Cancela"), s("FAT"), p.numero, QString());
        if (p.modoCentral) core::CancelaCentralFat(p.numero, s("P"));
        t.commit();
    } catch (const db::DbError& e) {
        if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
        t.rollback();
        r.mensagem = s("Operação não pode ser realizada.");
        return r;
    } catch (const ui::Abort&) {
        // A question declined on the way: nothing is cancelled and nothing more is said.
        t.rollback();
        // The message stays empty while cancelada is false, which lets a caller tell a declined
        // question from a failure.
        return r;
    } catch (const std::exception&) {
        t.rollback();
        r.mensagem = s("Operação não pode ser realizada.");
        return r;
    }
    r.cancelada = true;
    r.mensagem = s("Operação Realizada com sucesso.");
    return r;
}

} // namespace lavrix::billing
