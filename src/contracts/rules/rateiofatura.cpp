/*
 * Spreads one invoice over cost sectors by the billable value of the ticked time sheets, and
 * undoes it. rateiaFatura releases sheets, weighs the sectors, hands the sector rows to
 * gravaRateioConta and then links the ticked sheets, in one transaction. excluiRateioFatura takes
 * the same data apart. Leaving either function before its commit keeps nothing.
 */
#include "contracts/rules/rateiofatura.h"

#include "platform/text/texthelpers.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

QString notaDesvinculo(const QString& numDoc, const QString& usuario, const QDateTime& agora)
{
    return s("Ficha tempo desvinculada da CPR ") + numDoc + s(" em ") + agora.toString(s("dd/MM/yyyy hh:mm:ss")) + s(" por ")
           + usuario;
}

} // namespace

QList<LinhaPercentualSetor> percentuaisSetores(db::Database& db, const QString& cliente, const QList<int>& marcadas)
{
    const QList<QPair<QString, Currency>> pesos = pesosSetoresFichas(db, cliente, marcadas);
    Currency total;
    for (const auto& p : pesos) total += p.second;
    QList<LinhaPercentualSetor> l;
    // Percentages are rounded one by one, so they need not add up to 100: three equal sectors show
    // 33.33 each, 99.99 together.
    for (const auto& [setor, valor] : pesos)
        l << LinhaPercentualSetor{setor, descricaoSetor(db, setor), valor, percentualSetor(valor, total)};
    return l;
}

bool rateiaFatura(db::Database& db, const PedidoRateioFatura& p)
{
    db::Transaction t(db);
    const std::optional<ContaRateio> conta = contaRateio(db, p.cprIdent);
    if (!conta) return false;
    // 3a: release the ticked sheets and the linked ones now left out.
    for (int n : p.marcadas) {
        // Ticked sheets are released as well, without a note, because they are linked afresh
        // below; the ones left out get a note saying who unlinked them and when.
        liberaFicha(db, n, conta->numDoc, QString());
        cancelaHistoricoFicha(db, n, p.usuario);
    }
    for (int n : p.vinculadasDesmarcadas) {
        liberaFicha(db, n, conta->numDoc, notaDesvinculo(conta->numDoc, p.usuario, p.agora));
        cancelaHistoricoFicha(db, n, p.usuario);
    }
    // 3b, 3c: the sectors by the billable values of the ticked sheets.
    QList<SetorRateio> setores;
    for (const auto& [setor, valor] : pesosSetoresFichas(db, conta->cliente, p.marcadas)) setores << SetorRateio{setor, valor};
    // 3d, 3e.
    OpcoesGravacaoRateio o;
    o.ratearBaixada = p.ratearBaixada;
    // Earlier sector rows go before the new ones are written, so running the invoice again
    // replaces its apportionment.
    o.apagaAnteriores = true;
    o.cancelaHistorico = true;
    // Changes the wording of the history note only; the weights passed in are already values.
    o.porValores = true;
    o.usuario = p.usuario;
    o.agora = p.agora;
    bool alterou = gravaRateioConta(db, *conta, setores, o);
    // 3f, 3g: link the ticked sheets of the client.
    const QString nota = s("Valor dessa FT rateado na fatura ") + conta->numDoc + s(" por ") + p.usuario + s(" em ")
                         + p.agora.toString(s("dd/MM/yyyy hh:mm:ss"));
    for (int n : p.marcadas) {
        // A ticked sheet of another client is not linked to this receivable.
        if (!fichaDoCliente(db, n, conta->cliente)) continue;
        vinculaFicha(db, n, conta->id, std::nullopt, nota);
        registraVinculoFicha(db, conta->id, n, p.usuario);
        alterou = true;
    }
    t.commit();
    return alterou;
}

void excluiRateioFatura(db::Database& db, int cprIdent, const QString& usuario, const QDateTime& agora)
{
    db::Transaction t(db);
    const std::optional<ContaRateio> conta = contaRateio(db, cprIdent);
    if (!conta) return;
    for (const PagamentoConta& pg : pagamentosConta(db, cprIdent)) apagaRateioPagamento(db, pg.id);
    apagaRateioConta(db, cprIdent);
    cancelaHistoricoConta(db, cprIdent, usuario);
    // gravaRateioConta deletes earlier rows only where the mark is 1, so the mark has to be
    // cleared together with the rows.
    marcaContaRateada(db, cprIdent, 0);
    const QString nota = notaDesvinculo(conta->numDoc, usuario, agora);
    // The list of linked sheets is fetched once, before the first release, so releasing them does
    // not disturb the loop.
    for (int n : fichasDaConta(db, cprIdent)) liberaFicha(db, n, conta->numDoc, nota);
    t.commit();
}

} // namespace lavrix::contracts
