/*
 * Finds a payment and its record, then deletes the payment and what hangs on it. The callers read
 * the record with LeCPRExclusaoBaixa and the payment by its key or as the record's last, and pass
 * both in the request to ApagaBaixaCPR. That method works from those values without reading them
 * again, and runs the smaller deletions and the status recompute in an order that matters, inside
 * its own transaction. Called alone, RemoveVinculoConciliacao and ApagaBaixaDireto open no
 * transaction.
 */
#include "payables/data/exclusaobaixacpr.h"

#include "core/audit/audit.h"
#include "payables/data/recalculastatuscpr.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace exclusaobaixa {

// Reads by column name, so the query must come from colunasBaixaExclusao, which supplies the alias
// `estorno` too. A reversal is exactly 1; NULL arrives as 0 and reads as false.
BaixaExclusao baixaDaLinha(db::Query& q)
{
    return {q.toInt(s("B_Ident")),        q.toInt(s("Ident_Cpr")),   q.toInt(s("estorno")) == 1,
            q.dateTime(s("Dt_baixa")),    q.money(s("Valor")),       q.text(s("Numdoc")),
            q.text(s("Tipolan")),         q.text(s("Portador")),     q.text(s("TipodocOr")),
            q.text(s("NumDocOr"))};
}

QString colunasBaixaExclusao()
{
    // Ends in a space with no condition: the caller appends its WHERE clause directly.
    return s("SELECT B_Ident, Ident_Cpr, COALESCE(estorno, 0) AS estorno, Dt_baixa, Valor, Numdoc, Tipolan, "
             "Portador, TipodocOr, NumDocOr FROM Rirod_ContPrBx ");
}

} // namespace exclusaobaixa

std::optional<CPRExclusaoBaixa> LeCPRExclusaoBaixa(db::Database& db, int cprIdent)
{
    db::Query q = db.select(s("SELECT Status, codigo_boleto, Valor, Tipo, Tipodoc, Numdoc, Cliente, Tipolan "
                              "FROM Rirod_ContaPR WHERE Cpr_ident = :k"),
                            {{s("k"), cprIdent}});
    if (!q.next()) return std::nullopt;
    return CPRExclusaoBaixa{cprIdent,           q.toInt(s("Status")),  q.toInt(s("codigo_boleto")),
                            q.money(s("Valor")), q.text(s("Tipo")),     q.text(s("Tipodoc")),
                            q.text(s("Numdoc")), q.text(s("Cliente")),  q.text(s("Tipolan"))};
}

std::optional<BaixaExclusao> LeBaixaExclusao(db::Database& db, int bIdent)
{
    db::Query q = db.select(exclusaobaixa::colunasBaixaExclusao() + s("WHERE B_Ident = :k"), {{s("k"), bIdent}});
    if (!q.next()) return std::nullopt;
    return exclusaobaixa::baixaDaLinha(q);
}

std::optional<BaixaExclusao> UltimaBaixaCPR(db::Database& db, int cprIdent)
{
    // Takes the first row of the descending order. The key breaks ties: of payments 7 and 9 on the
    // same date, 9 is the last.
    db::Query q = db.select(exclusaobaixa::colunasBaixaExclusao() +
                                s("WHERE Ident_Cpr = :k ORDER BY Dt_baixa DESC, B_Ident DESC"),
                            {{s("k"), cprIdent}});
    if (!q.next()) return std::nullopt;
    return exclusaobaixa::baixaDaLinha(q);
}

int RemoveVinculoConciliacao(db::Database& db, int bIdent, const CPRExclusaoBaixa& cpr, const QString& usuario)
{
    const int removidos =
        db.exec(s("DELETE FROM Rirod_ConciliacaoVinculo WHERE IDContPrBx = :k"), {{s("k"), bIdent}});
    if (removidos > 0)
        core::GravaSegNaConexao(db, usuario, s("TCpr"), s("CancConciliaçao"), s("ID Baixa: %1").arg(bIdent),
                                cpr.numdoc, cpr.cliente, cpr.valor);
    return removidos;
}

void ApagaBaixaDireto(db::Database& db, const BaixaExclusao& baixa)
{
    // Both keys must match, so a payment that belongs to another record is left alone.
    db.exec(s("DELETE FROM Rirod_ContPrBx WHERE B_Ident = :b AND Ident_Cpr = :k"),
            {{s("b"), baixa.bIdent}, {s("k"), baixa.identCpr}});
}

void ApagaBaixaCPR(db::Database& db, const PedidoExclusaoBaixaCPR& pedido)
{
    db::Transaction t(db);
    RemoveVinculoConciliacao(db, pedido.baixa.bIdent, pedido.cpr, pedido.usuario);
    if (!pedido.deletaDireto)
        core::GravaSegNaConexao(db, pedido.usuario, s("TBaixa"), s("Apagar"), pedido.cpr.tipodoc, pedido.baixa.numdoc,
                                pedido.cpr.cliente, pedido.baixa.valor);
    ApagaBaixaDireto(db, pedido.baixa);
    // Runs after the deletion so that the recompute finds the payments that remain. The row is
    // already gone, hence its reversal flag comes from the request.
    RecalculaStatusCPR(db, pedido.cpr.ident, pedido.multiplasMoedas, pedido.baixa.estorno, pedido.agora,
                       pedido.usuario);
    t.commit();
}

bool DeletaBaixaDireto(db::Database& db)
{
    return db.scalar(s("SELECT COALESCE(DELETA_BAIXA, 0) FROM Rirod_Default_")).toInt() != 0;
}

} // namespace lavrix::payables
