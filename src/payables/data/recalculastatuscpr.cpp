/*
 * Brings a payable or receivable back in line after one of its payments is deleted. ExcluiBaixa
 * reads the payment's record key and reversal flag, deletes the row and hands both to
 * RecalculaStatusCPR, which sums what is left through somaRestantes, lets decideStatusAposBaixa
 * choose the new state and writes it back. The payment row has to be gone before the recompute,
 * since the sums are taken from the table as it stands.
 */
#include "payables/data/recalculastatuscpr.h"

#include "core/clock.h"
#include "core/money/comissoes.h"
#include "core/services/boletos.h"
#include "core/session.h"
#include "payables/rules/conversaobaixa.h"
#include "payables/rules/historicocpr.h"
#include "payables/rules/statusaposbaixa.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace recalculostatus {

// The remaining payments of a record, in its currency.
BaixasRestantes somaRestantes(db::Database& db, int cprIdent, bool multiplasMoedas, const QString& moedaCPR)
{
    // Reversals go to their own total and touch neither the count nor the latest date: payments of
    // 100 and 50 with a reversal of 30 give somaBaixas 150, quantidadeBaixas 2 and somaEstornos
    // 30. With no payment left, ultimaBaixa stays invalid.
    BaixasRestantes r;
    db::Query q = db.select(s("SELECT Valor, moeda, dataCambioBX, valorCambioBX, Dt_baixa, "
                              "COALESCE(estorno, 0) AS estorno FROM Rirod_ContPrBx WHERE Ident_Cpr = :k"),
                            {{s("k"), cprIdent}});
    while (q.next()) {
        const BaixaEmMoeda baixa{q.money(s("Valor")), q.text(s("moeda")), q.dateTime(s("dataCambioBX")),
                                 q.money(s("valorCambioBX"))};
        // Without multiplasMoedas the amounts are added as stored, whatever their moeda.
        const Currency valor = multiplasMoedas ? converteBaixa(db, baixa, moedaCPR) : baixa.valor;
        if (q.toInt(s("estorno")) == 1) {
            r.somaEstornos += valor;
            continue;
        }
        r.somaBaixas += valor;
        ++r.quantidadeBaixas;
        const QDateTime data = q.dateTime(s("Dt_baixa"));
        if (!r.ultimaBaixa.isValid() || data > r.ultimaBaixa) r.ultimaBaixa = data;
    }
    return r;
}

} // namespace recalculostatus

// Shorthand that takes the application's database, clock and session user; ExcluiBaixa calls the
// other overload to stay on its own connection.
void RecalculaStatusCPR(int cprIdent, bool multiplasMoedas, bool excluidaEraEstorno)
{
    RecalculaStatusCPR(core::database(), cprIdent, multiplasMoedas, excluidaEraEstorno, core::systemClock().now(),
                       core::session().userCode);
}

void RecalculaStatusCPR(db::Database& db, int cprIdent, bool multiplasMoedas, bool excluidaEraEstorno,
                        const QDateTime& agora, const QString& usuario)
{
    db::Transaction t(db);
    // The row lock keeps a concurrent change to the record from slipping in between this read and
    // the UPDATE below.
    const QString trava = db.engine() == db::Engine::PostgreSQL ? s(" FOR UPDATE") : QString();
    db::Query cpr = db.select(s("SELECT Valor, Moeda, Tipo, Tipolan, codigo_boleto FROM Rirod_ContaPR "
                                "WHERE Cpr_ident = :k") + trava,
                              {{s("k"), cprIdent}});
    if (!cpr.next()) return;
    const int boleto = cpr.toInt(s("codigo_boleto"));
    const QString tipo = cpr.text(s("Tipo"));
    const QString tipolan = cpr.text(s("Tipolan"));
    const BaixasRestantes restantes =
        recalculostatus::somaRestantes(db, cprIdent, multiplasMoedas, cpr.text(s("Moeda")));
    const StatusAposBaixa novo = decideStatusAposBaixa(restantes, cpr.money(s("Valor")), excluidaEraEstorno);

    // The column enters the UPDATE only when the decision asks for the reset; otherwise its stored
    // value is kept.
    const QString pagfor = novo.zeraStatusPagfor ? s("status_envio_pagfor = 0, ") : QString();
    // An invalid settlement date is written as NULL. The linhaHistorico value is bound for the
    // fragment that acrescentaHistoricoSql adds.
    db.exec(s("UPDATE Rirod_ContaPR SET Status = :status, Baixado = :baixado, Dt_baixa = :dtBaixa, "
              "Valor_pg = :valorPg, ") +
                pagfor + acrescentaHistoricoSql() + s(" WHERE Cpr_ident = :k"),
            {{s("status"), novo.status},
             {s("baixado"), novo.baixado ? 1 : 0},
             {s("dtBaixa"), novo.dtBaixa.isValid() ? QVariant(novo.dtBaixa) : QVariant()},
             {s("valorPg"), novo.valorPg.toVariant()},
             {s("linhaHistorico"), linhaHistorico(s("- Baixa Cancelada em  "), agora, usuario)},
             {s("k"), cprIdent}});
    core::AlteraComissao(core::alteracaocomissao::Bloqueia, cprIdent, 0, tipolan, tipo, agora);
    if (boleto > 0) core::ReabreBoleto(boleto);
    t.commit();
}

void ExcluiBaixa(db::Database& db, int bIdent, bool multiplasMoedas)
{
    db::Transaction t(db);
    db::Query bx = db.select(s("SELECT Ident_Cpr, COALESCE(estorno, 0) AS estorno FROM Rirod_ContPrBx "
                               "WHERE B_Ident = :k"),
                             {{s("k"), bIdent}});
    if (!bx.next()) return;
    // Both values are taken before the DELETE, after which the row can no longer tell which record
    // it belonged to or whether it was a reversal.
    const int cpr = bx.toInt(s("Ident_Cpr"));
    const bool estorno = bx.toInt(s("estorno")) == 1;
    db.exec(s("DELETE FROM Rirod_ContPrBx WHERE B_Ident = :k"), {{s("k"), bIdent}});
    // A payment tied to no record (key 0 or NULL) is just deleted, with nothing to recompute.
    if (cpr > 0)
        RecalculaStatusCPR(db, cpr, multiplasMoedas, estorno, core::systemClock().now(), core::session().userCode);
    t.commit();
}

} // namespace lavrix::payables
