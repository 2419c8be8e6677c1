/*
 * Settles a payment against its payable/receivable. RegistraBaixaCPR opens the transaction,
 * inserts the payment and hands its key to GeracprBaixa, which reads it back, works out the paid
 * amount and status, saves the record and passes the payment on to the commissions. On the way
 * GeraRecorrencia may create the next record of a recurring entry type. PreparaBaixaCPR uses the
 * same calculation without writing. Failures travel as exceptions, and GeracprBaixa opens no
 * transaction of its own, so it counts on the caller's to undo its partial writes.
 */
#include "payables/data/geracprbaixa.h"

#include "core/audit/audit.h"
#include "core/clock.h"
#include "core/money/comissoes.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/registrocpr.h"
#include "payables/rules/conversaobaixa.h"
#include "payables/rules/retencaocpr.h"
#include "payables/rules/verificagravacaocpr.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

// The flag decides what RegistraBaixaCPR does after auditing the failure: a conflict becomes an
// empty result, anything else is thrown on to the caller.
BaixaNaoGravada::BaixaNaoGravada(bool conflito, const QString& mensagem)
    : std::runtime_error(mensagem.toStdString()), m_conflito(conflito)
{
}

// Built on std::runtime_error and not on BaixaNaoGravada, so RegistraBaixaCPR's handler does not
// catch it: the payment is undone without a "Baixa_ERGC" row and the error reaches the caller.
ErroRecorrencia::ErroRecorrencia(const QString& mensagem)
    : std::runtime_error((s("Erro ao gerar recorrência: ") + mensagem).toStdString())
{
}

namespace geracprbaixa {

// The columns of the record the payment reads.
struct CPRDaBaixa {
    int status = 0;
    // Both are as stored before this payment; valorPg does not include it yet.
    Currency valor, valorPg;
    QString moeda, tipo, tipolan, tipodoc, numdoc, cliente;
};

std::optional<CPRDaBaixa> leCPRDaBaixa(db::Database& db, int cprIdent, bool trava)
{
    // The row lock is asked for only on PostgreSQL and lasts until the transaction ends, so trava
    // is of use only inside one. The preview reads without it.
    const QString forUpdate = trava && db.engine() == db::Engine::PostgreSQL ? s(" FOR UPDATE") : QString();
    db::Query q = db.select(s("SELECT Status, Valor, Valor_pg, Moeda, Tipo, Tipolan, Tipodoc, Numdoc, Cliente "
                              "FROM Rirod_ContaPR WHERE Cpr_ident = :k") +
                                forUpdate,
                            {{s("k"), cprIdent}});
    if (!q.next()) return std::nullopt;
    return CPRDaBaixa{q.toInt(s("Status")),     q.money(s("Valor")),   q.money(s("Valor_pg")),
                      q.text(s("Moeda")),       q.text(s("Tipo")),     q.text(s("Tipolan")),
                      q.text(s("Tipodoc")),     q.text(s("Numdoc")),   q.text(s("Cliente"))};
}

// The payment and its interest in the record's currency.
Currency acrescimoDaBaixa(db::Database& db, const CPRDaBaixa& cpr, const Baixa& b, const CambioBaixaCPR& cambio,
                          bool multiplasMoedas)
{
    // A payment without a value counts as zero, so its interest alone can still add to the paid
    // amount.
    const Currency valor = b.valor.value_or(Currency());
    if (multiplasMoedas) {
        // The date chosen for this operation wins over the one stored with the payment.
        const QDateTime data = cambio.dataCambio.isValid() ? cambio.dataCambio : b.dataCambio;
        // The payment's own rate is passed on only when the request is based on it; otherwise the
        // conversion receives a zero rate.
        const Currency taxa = cambio.base == BaseCambioBaixa::ValorCambio ? b.valorCambio.value_or(Currency()) : Currency();
        return converteBaixa(db, {valor, b.moeda, data, taxa}, cpr.moeda) +
               converteBaixa(db, {b.juros, b.moeda, data, taxa}, cpr.moeda);
    }
    // With a single currency in use, the payment is divided by the given rate when the record is
    // not in R$. A payment of 100 with interest of 10 at a rate of 5 adds 22. Rates 0 and 1 mean
    // no conversion, which also avoids a division by zero.
    if (moedaNormalizada(cpr.moeda) != s("R$") && cambio.taxa != 0 && cambio.taxa != 1)
        return Currency::fromDouble((valor + b.juros).toDouble() / cambio.taxa);
    return valor + b.juros;
}

PreviaBaixaCPR previa(db::Database& db, const CPRDaBaixa& cpr, const Baixa& b, const CambioBaixaCPR& cambio,
                      bool multiplasMoedas)
{
    return {cpr.valor, cpr.valorPg, acrescimoDaBaixa(db, cpr, b, cambio, multiplasMoedas),
            multiplasMoedas ? moedaNormalizada(cpr.moeda) : s("R$")};
}

// Kind 2 under MultiplasMoedas: the discount on the record's newest payment,
// in that payment's currency.
void gravaDescontoUltimaBaixa(db::Database& db, int cprIdent, Currency diferenca, const QString& moedaCPR)
{
    // The newest payment is the one with the highest key, whatever its date. A record without
    // payments is left as it is.
    db::Query q = db.select(s("SELECT B_Ident, moeda, dataCambioBX, valorCambioBX FROM Rirod_ContPrBx "
                              "WHERE Ident_Cpr = :k ORDER BY B_Ident DESC"),
                            {{s("k"), cprIdent}});
    if (!q.next()) return;
    const int ultima = q.toInt(s("B_Ident"));
    const QString moedaBaixa = q.text(s("moeda"));
    // The difference is in the record's currency; the payment's own exchange date and rate bring
    // it to the payment's currency.
    const Currency desconto =
        converteBaixa(db, {diferenca, moedaCPR, q.dateTime(s("dataCambioBX")), q.money(s("valorCambioBX"))}, moedaBaixa);
    db.exec(s("UPDATE Rirod_ContPrBx SET Desconto = :d WHERE B_Ident = :k"),
            {{s("d"), desconto.toVariant()}, {s("k"), ultima}});
}

// An invalid date becomes a null value, so the column is written as NULL; a valid one is stored at
// midnight.
QVariant dataRecorrencia(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); }

// DatasRecorrencia takes the business-day rule by address, and this gives it a function with one
// date parameter.
QDate proximoDiaUtilRecorrencia(const QDate& d) { return core::ProximoDiaUtil(d); }

// A user named in the request wins over the session's, and the same choice serves the success and
// failure audit rows.
QString usuarioDaBaixa(const PedidoBaixaCPR& p) { return p.usuario.isEmpty() ? core::session().userCode : p.usuario; }

} // namespace geracprbaixa

// Takes no lock and writes nothing, so the record may change before the payment is registered. A
// missing record throws.
PreviaBaixaCPR PreparaBaixaCPR(db::Database& db, int cprIdent, const Baixa& pagamento, const CambioBaixaCPR& cambio,
                               bool multiplasMoedas)
{
    const auto cpr = geracprbaixa::leCPRDaBaixa(db, cprIdent, false);
    if (!cpr) throw std::runtime_error(s("A CPR %1 não existe.").arg(cprIdent).toStdString());
    return geracprbaixa::previa(db, *cpr, pagamento, cambio, multiplasMoedas);
}

ResultadoBaixaCPR GeracprBaixa(db::Database& db, int bIdent, const PedidoBaixaCPR& pedido)
{
    using namespace geracprbaixa;
    const QDateTime agora = pedido.agora.isValid() ? pedido.agora : core::systemClock().now();
    const QString usuario = usuarioDaBaixa(pedido);
    // The payment is read back from the table, so it must already be inserted and visible on this
    // connection.
    const std::optional<Baixa> b = LeBaixa(db, bIdent);
    if (!b) throw BaixaNaoGravada(false, s("Não existe o lançamento de baixa"));
    // Locked before the amounts are read, so that on PostgreSQL a second payment waits and then
    // adds to the updated total. A record that has vanished is reported as changed by someone
    // else.
    const std::optional<CPRDaBaixa> cpr = leCPRDaBaixa(db, pedido.cprIdent, true);
    if (!cpr) throw BaixaNaoGravada(true, s(MsgBaixaAlteradaPorOutro));
    // The values the screen read, when given, are the basis for noticing another user's change.
    // Without them the record is read here, so changes made since the screen opened go unnoticed.
    const db::Params lidos = pedido.lidos.isEmpty() ? LeCPR(db, pedido.cprIdent) : pedido.lidos;

    // 1 and 2. The paid amount.
    const PreviaBaixaCPR p = previa(db, *cpr, *b, pedido.cambio, pedido.multiplasMoedas);
    ResultadoBaixaCPR r;
    r.bIdent = bIdent;
    r.statusAntes = cpr->status;
    r.valorPg = p.valorPg();
    // 4 to 6. The kind decided before the transaction.
    const int tipo = pedido.tipoBaixa == tipobaixa::Integral || pedido.tipoBaixa == tipobaixa::Desconto
                         ? pedido.tipoBaixa
                         : tipobaixa::Parcial;
    // A kind other than full or discount was taken as partial above, so an unexpected value gives
    // status 3 and does not close the record.
    r.status = tipo == tipobaixa::Parcial ? 3 : 4;
    db::Params novos{{s("Valor_pg"), r.valorPg.toVariant()},
                     {s("Status"), r.status},
                     {s("Dt_baixa"), b->dtBaixa.isValid() ? QVariant(b->dtBaixa) : QVariant()}};
    // A partial payment leaves Baixado out of the update, so the column keeps its value.
    if (tipo != tipobaixa::Parcial) novos.insert(s("Baixado"), 1);
    if (tipo == tipobaixa::Desconto && pedido.multiplasMoedas)
        gravaDescontoUltimaBaixa(db, pedido.cprIdent, p.diferenca(), cpr->moeda);

    // 7. The audit row and the record's save.
    core::GravaSegNaConexao(db, usuario, s("TCpr"), s("Baixa_FIM"), cpr->tipodoc, cpr->numdoc, cpr->cliente,
                            cpr->valor);
    ResultadoAtualizacao gravacao;
    try {
        // Only the columns in `novos` and the history line are handed over as changes; `lidos`
        // carries the earlier values.
        gravacao = AtualizaCPR(db, pedido.cprIdent, lidos, novos, LinhaHistoricoBaixa(tipo, p, agora, usuario));
    } catch (const db::DbError& e) {
        // A database error is turned into a non-conflict failure, so RegistraBaixaCPR audits it
        // and throws it on with the explanation in front.
        throw BaixaNaoGravada(false, s("Não foi possível gravar no CPR os dados da baixa.\r") +
                                         QString::fromStdString(e.what()));
    }
    // Throwing also takes back the "Baixa_FIM" row and any discount written above, as the caller's
    // transaction is never committed.
    if (gravacao == ResultadoAtualizacao::AlteradoPorOutro) throw BaixaNaoGravada(true, s(MsgBaixaAlteradaPorOutro));

    // 8. The next record of a recurring entry type.
    if (r.statusAntes == 2) {
        // The status before the payment is tested, not the new one. A first partial payment takes
        // the record from 2 to 3 and creates the next record; the second payment finds 3 and does
        // not create another.
        try {
            r.recorrencia = GeraRecorrencia(db, pedido.cprIdent, agora, pedido.calculaRetencao);
        } catch (const std::exception& e) {
            throw ErroRecorrencia(QString::fromStdString(e.what()));
        }
    }
    // 9. The commissions.
    core::AlteraComissao(core::alteracaocomissao::Libera, pedido.cprIdent,
                         ProporcaoComissaoBaixa(cpr->valor, b->valor.value_or(Currency())), cpr->tipolan, cpr->tipo,
                         agora);
    // Set after the last step, so it marks a payment that went through completely; the commit is
    // still the caller's.
    r.gravado = true;
    return r;
}

ResultadoBaixaCPR RegistraBaixaCPR(db::Database& db, const Baixa& pagamento, const PedidoBaixaCPR& pedido)
{
    const QString usuario = geracprbaixa::usuarioDaBaixa(pedido);
    try {
        // Lives inside the try block, so it is already rolled back when the handler runs, and the
        // "Baixa_ERGC" row is written outside it.
        db::Transaction t(db);
        Baixa b = pagamento;
        // The request's record key replaces whatever the payment carried, so the row inserted and
        // the record settled are the same pair.
        b.identCpr = pedido.cprIdent;
        const int chave = InsereBaixaTela(db, b, {usuario, s("Inserir")});
        ResultadoBaixaCPR r = GeracprBaixa(db, chave, pedido);
        t.commit();
        return r;
    } catch (const BaixaNaoGravada& e) {
        // The transaction is rolled back: the audit row of the failure stays.
        if (const auto cpr = geracprbaixa::leCPRDaBaixa(db, pedido.cprIdent, false))
            core::GravaSegNaConexao(db, usuario, s("TCpr"), s("Baixa_ERGC"), cpr->tipodoc, cpr->numdoc,
                                    cpr->cliente, cpr->valor);
        else
            core::GravaSegNaConexao(db, usuario, s("TCpr"), s("Baixa_ERGC"), QString(),
                                    QString::number(pedido.cprIdent), QString(), Currency());
        if (e.conflito()) return {};
        throw;
    }
}

// Answers the new record's key, or 0 when the source does not exist or its entry type has no
// positive number of months. It opens no transaction: the number taken, the insert and the
// retention update rely on the caller's.
int GeraRecorrencia(db::Database& db, int cprIdent, const QDateTime& agora, const CalculoRetencaoCPR& calcula)
{
    using namespace geracprbaixa;
    // 1 and 2. The record (its row read once, the folder with it) and its
    // entry type's recurrence.
    const db::Params colunas = LeCPR(db, cprIdent);
    if (colunas.isEmpty()) return 0;
    const RegistroCPR r = RegistroDeColunas(colunas);
    const int meses =
        db.scalar(s("SELECT Recorrencia FROM Rirod_Tipolan WHERE Codigo = :c"), {{s("c"), r.tipolan}}).toInt();
    if (meses <= 0) return 0;
    // The discount is a percentage of the original value: 10 on 1000 gives 100.
    const Currency descontoComercial = r.valorOr * r.desconto / 100;
    const Currency totalRetido = r.retencoes.total();
    const QVariant codigoComp = ColunaCPR(colunas, "Codigo_Comp");

    // 3 and 4. The new record.
    const DatasRecorrenciaCPR datas = DatasRecorrencia(meses, r.dtAceite.date(), r.dtVencim.date(),
                                                       r.dtProgr.date(), &proximoDiaUtilRecorrencia);
    // The number comes from the invoice counter for "FAT" and from the general one for other
    // document types; the source's number survives only in the history line.
    const QString contador = r.tipodoc == s("FAT") ? s("FAT") : s("CPR");
    const QString numero = QString::number(core::ProximoNumero(db, contador));
    // Adds the retentions back, because they are worked out afresh on the copy: 950 net with 50
    // retained gives 1000.
    const Currency bruto = r.valor + totalRetido;
    // Empty texts are stored as NULL.
    const auto texto = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    // The copy starts with nothing paid and in status 2, the status that lets its own first
    // payment create the one after it.
    const int chave = InsereCPR(
        db, {{s("Tipodoc"), r.tipodoc},
             {s("Numdoc"), numero},
             {s("Cliente"), r.cliente},
             {s("Tipo"), r.tipo},
             {s("Centro"), r.centro},
             {s("Tipolan"), r.tipolan},
             {s("Obs"), texto(r.obs)},
             {s("Valor_Or"), r.valorOr.toVariant()},
             {s("Codigo_Comp"), codigoComp},
             {s("Unidade"), texto(r.unidade)},
             {s("Moeda"), r.moeda},
             {s("PRConta"), texto(r.prConta)},
             {s("Contrato"), texto(r.contrato)},
             {s("Desconto"), r.desconto.toVariant()},
             {s("Valor"), bruto.toVariant()},
             {s("Dt_aceite"), dataRecorrencia(datas.aceite)},
             {s("Dt_Vencim"), dataRecorrencia(datas.vencimento)},
             {s("Dt_Progr"), dataRecorrencia(datas.programacao)},
             {s("Valor_pg"), 0},
             {s("Baixado"), 0},
             {s("Status"), 2},
             {s("Dt_Digit"), agora},
             {s("Historico"), s("Conta inserida por recorrência (Origem: NumDoc = %1, Ident = %2)")
                                  .arg(r.numdoc)
                                  .arg(cprIdent)}});

    // 5. The retentions of the new record, by the key its insert returned.
    if (totalRetido > Currency()) {
        std::optional<RegistroCPR> novo = LeRegistroCPR(db, chave);
        // Without retentions the gross value inserted above stands. With them, the calculation
        // starts from that gross and changes this object in place; the UPDATE below then stores
        // the resulting value and taxes.
        novo->valor = bruto;
        novo->codigoBarras.clear();
        Calcula_retencao(*novo, false, descontoComercial, QString(), LeConfiguracaoGravacaoCPR(db).retencao, calcula);
        const core::ValoresRetencao& v = novo->retencoes;
        db.exec(s("UPDATE Rirod_ContaPR SET Valor = :valor, Irrf = :irrf, CSLL = :csll, COFINS = :cofins, "
                  "PIS = :pis, ISS = :iss, INSS = :inss WHERE Cpr_ident = :k"),
                {{s("valor"), novo->valor.toVariant()},
                 {s("irrf"), v.irrf.toVariant()},
                 {s("csll"), v.csll.toVariant()},
                 {s("cofins"), v.cofins.toVariant()},
                 {s("pis"), v.pis.toVariant()},
                 {s("iss"), v.iss.toVariant()},
                 {s("inss"), v.inss.toVariant()},
                 {s("k"), chave}});
    }
    return chave;
}

} // namespace lavrix::payables
