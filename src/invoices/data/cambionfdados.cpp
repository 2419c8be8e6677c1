/*
 * Proposes an exchange for receivables and writes the accepted conversions to an invoice's items.
 * Reading takes two passes: the query fills the rows and settles those with status 3 or 4 from
 * their payments, then a loop prices the others at today's rate.
 */
#include "invoices/data/cambionfdados.h"

#include "core/money/valormoeda.h"
#include "invoices/data/registronotaf.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <QHash>

namespace lavrix::invoices {

using text::s;

std::vector<LinhaCambioNF> LeCambioCPR(db::Database& db, const QList<qint64>& ids)
{
    const db::SqlCondition cond = CondicaoCPRs(s("C.Cpr_ident"), ids);
    const QDate hoje = QDate::currentDate();
    db::Params p = cond.params();
    p.insert(s("agora"), QDateTime(hoje, QTime(0, 0)));
    db::Query q = db.select(
        s("SELECT C.Cpr_ident, C.Numdoc, C.Moeda, C.Valor, C.Status, "
          "(SELECT AVG(COALESCE(B.Valor, 0)) FROM Rirod_ContPrBx B WHERE B.Ident_Cpr = C.Cpr_ident) AS media_valor, "
          "(SELECT AVG(COALESCE(B.valorCambioBX, 0)) FROM Rirod_ContPrBx B WHERE B.Ident_Cpr = C.Cpr_ident) AS media_cambio, "
          "(SELECT MAX(COALESCE(B.dataCambioBX, :agora)) FROM Rirod_ContPrBx B WHERE B.Ident_Cpr = C.Cpr_ident) AS ultima_data "
          "FROM Rirod_ContaPR C WHERE ") +
            cond.text(),
        p);
    std::vector<LinhaCambioNF> r;
    while (q.next()) {
        LinhaCambioNF l;
        l.cprIdent = q.toLongLong(s("Cpr_ident"));
        l.numDoc = q.text(s("Numdoc")).trimmed();
        l.moeda = q.text(s("Moeda")).trimmed();
        l.valor = q.money(s("Valor"));
        l.status = q.toInt(s("Status"));
        // The averages count a NULL as 0 and are not weighted: payments of 100 and 300 propose
        // 200, and rates of 5 and NULL propose 2.5.
        if (l.status == 3 || l.status == 4) {
            l.novoValor = q.money(s("media_valor"));
            l.taxa = q.money(s("media_cambio"));
            const QDateTime data = q.dateTime(s("ultima_data"));
            l.dataCambio = data.isValid() ? data.date() : hoje;
        }
        r.push_back(l);
    }
    // The current rates once the rows are read (one statement at a time on the connection).
    QHash<QString, Currency> taxas;
    for (LinhaCambioNF& l : r) {
        if (l.status == 3 || l.status == 4) continue;
        // One lookup per currency. A currency without a rate is kept as 0, so it is not looked up
        // again, and its rows get rate 0.
        if (!taxas.contains(l.moeda))
            taxas.insert(l.moeda, l.moeda == s("R$") ? Currency(1)  // the basic currency
                                                     : core::dbfunctions::DescobreValorMoeda(db, hoje, l.moeda).value_or(Currency()));
        l.taxa = taxas.value(l.moeda);
        l.novoValor = ConverteCambioNF(l.valor, l.taxa);
        l.dataCambio = hoje;
    }
    return r;
}

int AtualizaItensCambioNF(db::Database& db, const QString& numero, const TCambioNF& cambios, const QString& usuario)
{
    db::Transaction t(db);
    int n = 0;
    for (const CambioNF& c : cambios) {
        // An element already in reais needs no conversion, so its item keeps the stored values.
        if (c.moeda.trimmed() == s("R$")) continue;
        // The unit value and the total both take the converted value. The invoice number is part
        // of the key, so items of other invoices that bill the same receivable stay as they are. n
        // adds up the rows changed, not the elements.
        n += db.exec(s("UPDATE Rirod_NotaFDet SET Valor_Unit = :valor, Valor = :valor, moeda = :moeda, valorCambio = :taxa, "
                       "dataCambio = :data, usuario = :usuario WHERE Cpr_Ident = :cpr AND Numero = :numero"),
                     {{s("valor"), c.valor.toVariant()},
                      {s("moeda"), c.moeda},
                      {s("taxa"), c.taxa.toVariant()},
                      {s("data"), c.data},
                      {s("usuario"), usuario},
                      {s("cpr"), c.cprIdent},
                      {s("numero"), numero}});
    }
    t.commit();
    return n;
}

} // namespace lavrix::invoices
