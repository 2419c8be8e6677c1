/*
 * Checks whether a payable/receivable may be deleted, deletes it with its dependents, or adds a
 * note to it. RecusaVinculosExclusaoCPR is a separate step: ApagaCPR does not call it, so the
 * caller must ask first and stop on a non-empty answer. ApagaCPR then works from the values in its
 * request, going through the dependents before the record itself.
 */
#include "payables/data/exclusaocpr.h"

#include "core/audit/audit.h"
#include "core/money/comissoes.h"
#include "core/money/faturamento.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

QString RecusaVinculosExclusaoCPR(db::Database& db, int cprIdent)
{
    const db::Params p{{s("c"), cprIdent}};
    // The invoice link is tested first, so a record with both kinds of link gets the invoice
    // message.
    if (db.scalar(s("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc WHERE Cpr_Ident = :c AND Status_Fatura = 'Ativo'"), p)
            .toInt() > 0)
        return QString::fromUtf8(MsgExclusaoFaturaVinculada);
    if (db.scalar(s("SELECT COUNT(*) FROM Rirod_FichaT WHERE Cpr_Ident_Fixa = :c"), p).toInt() > 0)
        return QString::fromUtf8(MsgExclusaoFichaRateada);
    return {};
}

void ApagaCPR(db::Database& db, const ExclusaoCPR& e)
{
    db::Transaction t(db);
    const db::Params chave{{s("c"), e.ident}};
    // The payments of this record only: instalments sharing its number keep theirs.
    struct Pagamento {
        int id;
        QString tipodoc, numdoc, cliente;
        Currency valor;
    };
    // The payments are read into memory before the first DELETE: the query is closed by then, and
    // the audit rows still have the values of rows already gone.
    QList<Pagamento> pagamentos;
    {
        db::Query q = db.select(s("SELECT B_Ident, Tipodoc, Numdoc, Cliente, Valor FROM Rirod_ContPrBx WHERE Ident_Cpr = :c"),
                                chave);
        while (q.next())
            pagamentos << Pagamento{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                                    q.value(3).toString(), Currency::fromVariant(q.value(4))};
    }
    for (const Pagamento& b : pagamentos) {
        db.exec(s("DELETE FROM Rirod_ContPrBx WHERE B_Ident = :b"), {{s("b"), b.id}});
        core::GravaSegNaConexao(db, e.usuario, s("Tbaixa"), s("Apagar"), b.tipodoc, b.numdoc, b.cliente, b.valor);
    }
    core::AlteraComissao(core::alteracaocomissao::Apaga, e.ident, 0, e.tipolan, e.tipo, e.agora);
    // The filter on cancelado = 0 keeps the date and user of rows cancelled earlier.
    db.exec(s("UPDATE Rirod_RateioCPRFT_Hist SET cancelado = 1, datacancelado = :d, usuariocancelado = :u "
              "WHERE cpr_ident = :c AND cancelado = 0"),
            {{s("c"), e.ident}, {s("d"), e.agora}, {s("u"), e.usuario}});
    if (e.modoCentral) {
        core::CancelaCentralFat(e.numdoc, s("X"));
        core::CancelaCentralFat(e.numdoc, s("P"));
    }
    db.exec(s("DELETE FROM Rirod_ContaPR WHERE Cpr_ident = :c"), chave);
    core::GravaSegNaConexao(db, e.usuario, s("TCpr"), s("Apagar"), e.tipodoc, e.numdoc, e.cliente, e.valor);
    t.commit();
}

void AcrescentaNotaCPR(db::Database& db, int cprIdent, const QString& linhaHistorico, const QString& texto)
{
    // COALESCE matters because NULL || text is NULL, which would lose the history line. For the
    // observation, "a" plus the note "b" gives "a", a carriage return and "b"; an empty one
    // becomes just "b".
    db.exec(s("UPDATE Rirod_ContaPR SET Historico = COALESCE(Historico, '') || :h, "
              "Obs = CASE WHEN Obs IS NULL OR Obs = '' THEN :t ELSE Obs || :cr || :t END WHERE Cpr_ident = :c"),
            {{s("c"), cprIdent}, {s("h"), linhaHistorico}, {s("t"), texto}, {s("cr"), s("\r")}});
}

} // namespace lavrix::payables
