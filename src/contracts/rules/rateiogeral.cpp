/*
 * Spreads the payments of settled receivables over cost sectors, using one common set of sector
 * weights taken from all the sheets linked to those receivables. GeraRateioGeral does the work in
 * one transaction and turns failures into FalhaRateioGeral; GeraRateioProjeto builds a request
 * from a project and passes it on. Stamping receivables with a project is an independent second
 * step of the same transaction. ExcluiProjetoCPR has a transaction of its own.
 */
#include "contracts/rules/rateiogeral.h"

#include "contracts/data/rateiocpr.h"
#include "core/audit/audit.h"
#include "core/routines/numeros.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// Writes one payment's sector rows: share = weight × 100 / total, amount =
// value × share / 100 in cents; the last sector takes what is left.
void rateiaPagamentoGeral(db::Database& db, const PedidoRateioGeral& p, const PagamentoProjeto& pg,
                          const QList<QPair<QString, Currency>>& setores, Currency total)
{
    Currency soma;
    QList<Currency> valores;
    for (const auto& [setor, peso] : setores) {
        const Currency parte = mulDiv(peso, Currency(100), total);
        const Currency valor = core::ArredondaValorMoeda(2, mulDiv(pg.valor, parte, Currency(100)));
        soma += valor;
        valores << valor;
        core::GravaSegNaConexao(db, p.usuario, s("Rateio_Geral2"), s("Incluir"), QString::number(p.projeto), setor,
                                QString::number(pg.id), valor);
    }
    // Rounding to cents can leave a gap. A payment of 100.00 over three equal weights gives 33.33
    // each, 99.99 together, so the last sector becomes 33.34 and the rows add up to the payment.
    if (!valores.isEmpty() && soma != pg.valor) valores.last() += pg.valor - soma;
    for (int i = 0; i < setores.size(); ++i) insereRateioPagamento(db, pg.id, setores[i].first, valores[i]);
}

} // namespace

void GeraRateioGeral(db::Database& db, const PedidoRateioGeral& p)
{
    try {
        db::Transaction t(db);
        if (!p.baixadas.isEmpty()) {
            const QList<QPair<QString, Currency>> setores = setoresFichasLigadas(db, p.baixadas);
            Currency total;
            for (const auto& sp : setores) total += sp.second;
            // A zero total would be the divisor of the share calculation, so it is refused before
            // anything is deleted.
            if (!setores.isEmpty() && total == Currency{})
                throw FalhaRateioGeral("O valor total das fichas tempo vinculadas é zero.");
            const QList<PagamentoProjeto> pagamentos = pagamentosContas(db, p.baixadas);
            if (!pagamentos.isEmpty()) {
                // Old rows of all the payments are removed before new ones are inserted, so a
                // rerun does not add to the previous apportionment.
                for (const PagamentoProjeto& pg : pagamentos) apagaRateioPagamento(db, pg.id);
                if (!setores.isEmpty())
                    for (const PagamentoProjeto& pg : pagamentos) rateiaPagamentoGeral(db, p, pg, setores, total);
                const QString nota = s("- Rateio geral da baixa realizado em ") + p.agora.toString(s("dd/MM/yyyy hh:mm:ss"))
                                     + s(" por ") + p.usuario;
                for (int cpr : p.baixadas) {
                    marcaPagamentosRateados(db, cpr);
                    acrescentaHistoricoConta(db, cpr, nota);
                }
            }
        }
        if (!p.carimbar.isEmpty()) {
            for (int cpr : p.carimbar) carimbaProjetoConta(db, cpr, p.projeto);
            core::GravaSegNaConexao(db, p.usuario, s("Rateio_Geral"), s("GravaProj"), QString(), QString(), QString(),
                                    Currency(p.projeto));
        }
        t.commit();
    } catch (const FalhaRateioGeral&) {
        // Its text is already meant for the user and passes unchanged. Other exceptions are
        // wrapped below, so callers have one type to catch; the transaction has gone out of scope
        // by then.
        throw;
    } catch (const std::exception& e) {
        throw FalhaRateioGeral(e.what());
    }
}

void GeraRateioProjeto(db::Database& db, int idProjeto, int cpr, const QString& usuario, const QDateTime& agora)
{
    PedidoRateioGeral p;
    p.baixadas = contasBaixadasProjeto(db, idProjeto);
    // A receivable that is not among the project's settled ones empties the list, and the run then
    // changes nothing. With 12 and 15 settled, cpr 15 leaves {15} and cpr 20 leaves {}.
    if (cpr != 0) p.baixadas = p.baixadas.contains(cpr) ? QList<int>{cpr} : QList<int>{};
    p.projeto = idProjeto;
    p.usuario = usuario;
    p.agora = agora;
    GeraRateioGeral(db, p);
}

void ExcluiProjetoCPR(db::Database& db, int idProjeto)
{
    db::Transaction t(db);
    // Receivables are detached before the project row is deleted, so no step leaves them pointing
    // at a missing project.
    desvinculaContasProjeto(db, idProjeto);
    apagaProjetoCPR(db, idProjeto);
    t.commit();
}

} // namespace lavrix::contracts
