/*
 * Cancels an issued invoice by one of two routes, chosen by whether active linked receivables are
 * found. Both routes read the receivables, ask their questions and run the caller's hook, then
 * hand their writes as a lambda to emTransacao, which commits, or rolls back and shows the error
 * itself. A refusal met while writing travels as an exception, so that it undoes the writes before
 * it. Since the receivables are read before the transaction opens, a row count in the first update
 * detects changes made in between.
 */
#include "billing/rules/cancelamentofaturaficha.h"

#include "core/audit/audit.h"
#include "core/money/comissoes.h"
#include "core/money/faturamento.h"
#include "core/routines/contadores.h"
#include "core/services/boletos.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <exception>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// Shared by the check made before writing and by the row count made during it, so both refusals
// read alike.
const QString& mensagemBaixadas()
{
    static const QString m = s("Uma ou mais faturas já estão baixadas ou canceladas. Operação abortada.");
    return m;
}

// A refusal met while writing: its message is told after the rollback.
struct RecusaCancelamento {
    // The type has no std::exception base, so emTransacao needs a handler of its own for it; the
    // general one would let it through.
    QString mensagem;
};

// An empty list gives false, so the plain route gets past this check when no receivable was found.
bool algumaBaixada(const QList<ReceitaCancelamento>& receitas)
{
    for (const ReceitaCancelamento& r : receitas)
        if (r.status == 3 || r.status == 4 || r.status == 5) return true;
    return false;
}

// The client every query uses: the bound client wins over the typed one.
ChaveFatura chaveEfetiva(const PedidoCancelamentoFatura& p)
{
    // Works on a copy, so p keeps the number as typed. Code that needs the trimmed number or the
    // winning client must take them from this key and not from p.chave.
    ChaveFatura c = p.chave;
    c.numero = c.numero.trimmed();
    if (!p.clienteVinculado.isEmpty()) c.cliente = p.clienteVinculado;
    return c;
}

// Takes the time from the request and not from the clock, so the notes written by one cancellation
// all bear the same moment.
QString momentoCancelamento(const PedidoCancelamentoFatura& p) { return p.agora.toString(s("dd/MM/yyyy HH:mm:ss")); }

QString linhaReceita(const PedidoCancelamentoFatura& p)
{
    return s("\rFatura Cancelada em ") + momentoCancelamento(p) + s(" por ") + p.usuario;
}

QString linhaFixa(const PedidoCancelamentoFatura& p, const QString& numero)
{
    return s("\rFicha tempo desvinculada da CPR ") + numero + s(" em ") + momentoCancelamento(p) + s(" por ") + p.usuario;
}

// The slip question; the slip code to cancel (0: none), nullopt when declined.
std::optional<int> confirmaBoleto(db::Database& db, const ReceitaCancelamento& primeira, const QString& pergunta)
{
    // Only the first receivable's slip is looked at. The 0 returned here means "go on, no slip",
    // so callers must test the optional itself and not its value.
    if (primeira.codigoBoleto < 1 || !BoletoExiste(db, primeira.codigoBoleto)) return 0;
    if (!ui::confirm(pergunta)) return std::nullopt;
    return primeira.codigoBoleto;
}

void cancelaBoleto(db::Database& db, const PedidoCancelamentoFatura& p, int codigo)
{
    if (codigo <= 0) return;
    // The slip subsystem cancels its own slip when it is installed.
    if (core::service<core::ServicoBoletos>()) {
        // The throw makes emTransacao undo the receivable and time-sheet writes that came before
        // the slip.
        if (!core::CancelarBoleto(db, codigo)) throw RecusaCancelamento{s("O boleto ") + QString::number(codigo) + s(" não pode ser cancelado.")};
    }
    CancelaBoletoFatura(db, codigo);
    core::GravaSegNaConexao(db, p.usuario, s("BoletoFaturamento"), s("Cancela"), QString::number(codigo), {}, {});
}

// Status 5 on every receivable read; fewer rows changed means another user
// settled or cancelled one meanwhile.
void cancelaReceitasGuardado(db::Database& db, const PedidoCancelamentoFatura& p, const QList<int>& cprs)
{
    // With three receivables read and one settled meanwhile, the update changes two rows; 2
    // differs from 3, and the throw takes back those two as well.
    if (CancelaReceitas(db, cprs, linhaReceita(p)) != cprs.size()) throw RecusaCancelamento{mensagemBaixadas()};
}

void cancelaComissoes(const PedidoCancelamentoFatura& p, const QList<ReceitaCancelamento>& receitas)
{
    for (const ReceitaCancelamento& r : receitas)
        core::AlteraComissao(core::alteracaocomissao::Cancela, r.cprIdent, 0, r.tipoLan, r.tipo, p.agora);
}

// Runs the writes in one transaction; any failure rolls back and is told.
template <class F>
bool emTransacao(db::Database& db, F&& escreve)
{
    db::Transaction t(db);
    try {
        escreve();
        // The commit sits inside the try, so a failing commit is reported like a failing write and
        // also gives false.
        t.commit();
        return true;
    } catch (const RecusaCancelamento& r) {
        t.rollback();
        ui::error(r.mensagem);
    } catch (const ui::Abort&) {
        // No error box here, but the false returned below still makes CancelaFaturaFicha warn that
        // the invoice was not cancelled.
        t.rollback();
    } catch (const std::exception& e) {
        t.rollback();
        ui::error(s("Ocorreu um erro no cancelamento da fatura : ") + ui::exceptionText(e));
    }
    return false;
}

QList<int> identidades(const QList<ReceitaCancelamento>& receitas)
{
    QList<int> ids;
    for (const ReceitaCancelamento& r : receitas) ids << r.cprIdent;
    return ids;
}

} // namespace

bool ExisteAssociacaoAtivaFatura(db::Database& db, const ChaveFatura& chave, const QList<int>& listaCpr)
{
    // This is the same read that CancelaFaturaAssociada starts with, so the choice of route and
    // the rows it works on follow one rule. That function reads again, and returns false if the
    // rows have gone in the meantime.
    return !ReceitasAssociadasAtivas(db, chave, listaCpr).isEmpty();
}

int QtdClientesFatura(db::Database& db, const QString& numero, const QString& cliente)
{
    return ContaClientesFatura(db, numero.trimmed(), cliente);
}

bool CancelaFaturaAssociada(db::Database& db, const PedidoCancelamentoFatura& p)
{
    const ChaveFatura chave = chaveEfetiva(p);
    const QList<ReceitaCancelamento> receitas = ReceitasAssociadasAtivas(db, chave, p.listaCpr);
    if (receitas.isEmpty()) return false;
    if (algumaBaixada(receitas)) {
        ui::error(mensagemBaixadas());
        return false;
    }
    try {
        // An Abort from this check has to be caught here, because emTransacao is not running yet;
        // nothing has been written, so there is nothing to roll back.
        core::VerificaFechamentoCPR(receitas.front().cprIdent);
    } catch (const ui::Abort&) {
        return false;
    }
    const std::optional<int> boleto = confirmaBoleto(
        db, receitas.front(), s("Atenção, existe um boleto associado a esta CPR. \rO boleto será cancelado automaticamente, deseja continuar ?"));
    if (!boleto) return false;
    // Reached only once the slip question is settled, so the hook does not run for a declined
    // cancellation. The test matters because calling an empty std::function throws.
    if (p.aposLeitura) p.aposLeitura();

    const QList<int> cprs = identidades(receitas);
    return emTransacao(db, [&] {
        // The guarded update goes first, so a receivable changed by another user stops the work
        // before time sheets, commissions or links are touched.
        cancelaReceitasGuardado(db, p, cprs);
        LiberaFichasAssociadas(db, cprs, s("\rFatura ") + chave.numero + s(" Cancelada em ") + momentoCancelamento(p) + s(" por ") + p.usuario);
        cancelaComissoes(p, receitas);
        core::GravaSegNaConexao(db, p.usuario, s("Faturar"), s("Cancela"), s("FAT"), chave.numero, chave.cliente);
        CancelaHistoricoEAssociacoes(db, cprs, p.usuario, true);
        // After the links above: a time sheet stays invoiced only through another invoice.
        DesvinculaFichasFixas(db, cprs, linhaFixa(p, chave.numero));
        cancelaBoleto(db, p, *boleto);
        if (p.modoCentral) core::CancelaCentralFat(chave.numero, s("T"));
    });
}

DesfechoCancelamento CancelaFaturaSimples(db::Database& db, const PedidoCancelamentoFatura& p)
{
    const ChaveFatura chave = chaveEfetiva(p);
    const QList<ReceitaCancelamento> receitas = ReceitasFaturaSimples(db, chave, p.modoCentral);
    // Starts as a present 0 and not as nullopt: without receivables the slip question is skipped,
    // and the lambda below still dereferences this value.
    std::optional<int> boleto = 0;
    if (!receitas.isEmpty()) {
        try {
            core::VerificaFechamentoCPR(receitas.front().cprIdent);
        } catch (const ui::Abort&) {
            return DesfechoCancelamento::NaoCancelada;
        }
        boleto = confirmaBoleto(
            db, receitas.front(), s("Atenção, existe um boleto associado a esta CPR. \rO boleto será cancelado automático, deseja continuar ?"));
        if (!boleto) return DesfechoCancelamento::Interrompida;
    }
    // Status 2 on the first receivable is the case that needs no question. The empty test must
    // come first, since front() needs an element. A yes does not override the settled check below:
    // a first receivable with status 4 is asked about and then still refused.
    if ((receitas.isEmpty() || receitas.front().status != 2) &&
        !ui::confirm(s("Não foi encontrada fatura com este numero no CPR, a mesma foi alterada ou reaberta manualmente. "
                       "Deseja cancelar as fichas mesmo assim? (NÃO RECOMENDADO)")))
        return DesfechoCancelamento::Interrompida;
    if (algumaBaixada(receitas)) {
        ui::error(mensagemBaixadas());
        return DesfechoCancelamento::NaoCancelada;
    }
    if (p.aposLeitura) p.aposLeitura();

    const QList<int> cprs = identidades(receitas);
    const bool feito = emTransacao(db, [&] {
        // The list is empty when the user agreed to go on without a receivable. The audit row is
        // then still written and the listed time sheets released, and in central mode the central
        // is updated too.
        if (!cprs.isEmpty()) {
            cancelaReceitasGuardado(db, p, cprs);
            CancelaHistoricoEAssociacoes(db, cprs, p.usuario, false);
            DesvinculaFichasFixas(db, cprs, linhaFixa(p, chave.numero));
            cancelaComissoes(p, receitas);
        }
        core::GravaSegNaConexao(db, p.usuario, s("Faturar"), s("Cancela"), s("FAT"), chave.numero, p.clienteFicha);
        if (p.modoCentral) core::CancelaCentralFat(chave.numero, s("T"));
        LiberaFichasListadas(db, p.fichas, p.clienteVinculado, s(" Cancelada em ") + momentoCancelamento(p) + s(" por ") + p.usuario);
        cancelaBoleto(db, p, *boleto);
    });
    return feito ? DesfechoCancelamento::Cancelada : DesfechoCancelamento::NaoCancelada;
}

ResultadoCancelamentoFatura CancelaFaturaFicha(db::Database& db, const PedidoCancelamentoFatura& p)
{
    // The outcome starts as Interrompida, so the early returns for an empty list and for a
    // declined confirmation report it without setting it.
    ResultadoCancelamentoFatura r;
    if (p.fichas.isEmpty()) {
        ui::warning(s("Nenhuma fatura para cancelar !"));
        return r;
    }
    const ChaveFatura chave = chaveEfetiva(p);
    // A number is ambiguous only when neither a bound nor a typed client narrows it; with a client
    // present the count query is skipped.
    if (chave.cliente.isEmpty() && ContaClientesReceitasFatura(db, chave, p.modoCentral) > 1) {
        ui::error(s("Foi encontrada mais de uma fatura com o mesmo número para clientes diferentes. Favor informar o cliente."));
        r.desfecho = DesfechoCancelamento::InformeCliente;
        return r;
    }
    if (!ui::confirm(s("Confirma cancelamento da fatura?"))) return r;
    if (ExisteAssociacaoAtivaFatura(db, chave, p.listaCpr)) {
        r.rotaAssociada = true;
        // Takes p and not the key above, because each route derives the same key again through
        // chaveEfetiva.
        const bool cancelada = CancelaFaturaAssociada(db, p);
        if (cancelada) ui::information(s("Fatura cancelada com sucesso !"));
        else ui::warning(s("Fatura não cancelada !"));
        r.desfecho = cancelada ? DesfechoCancelamento::Cancelada : DesfechoCancelamento::NaoCancelada;
        return r;
    }
    r.desfecho = CancelaFaturaSimples(db, p);
    // Interrompida gets no warning, as the user stopped it by choice, and on this route a success
    // is returned without a message.
    if (r.desfecho == DesfechoCancelamento::NaoCancelada) ui::warning(s("Fatura não cancelada !"));
    return r;
}

} // namespace lavrix::billing
